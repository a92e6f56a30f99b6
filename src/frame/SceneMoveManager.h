#pragma once
// The second loader: the progress load of the game scene behind a button.
#include "frame/LoadingManager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class SceneMoveManager : public LoadBarManager {
 public:
  explicit SceneMoveManager(platform::Scheduler* scheduler = nullptr);

  // Loads the game scene again behind the mini-game loading panel.
  void SceneMove();

  platform::GameObject miniGameLoadingSet;

 private:
  platform::Routine LoadingSceneCorutine(int sceneIndex);
};

}  // namespace game
