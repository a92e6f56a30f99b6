#pragma once
// A scene loading in the background, as a loader polls it each frame. While activation is held back the
// progress runs from 0 to 0.9; once the scene is allowed to activate and has, it is done (progress 1).
#include <functional>
#include <memory>

namespace platform {

struct SceneLoadOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = false;
};

// Starts loading the scene of the given index; the composition root that owns the scenes answers.
using SceneLoader = std::function<std::shared_ptr<SceneLoadOperation>(int sceneIndex)>;

}  // namespace platform
