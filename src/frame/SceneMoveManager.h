#pragma once
// The second loader: the progress load of the game scene behind a button.
#include "platform/object.h"
#include "platform/scene_load.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class SceneMoveManager : public Manager {
 public:
  explicit SceneMoveManager(platform::Scheduler* scheduler = nullptr);

  // Loads the game scene again behind the mini-game loading panel.
  void SceneMove();

  platform::GameObject sliderUI;
  platform::GameObject loadingSliderTxt;
  platform::GameObject loadingTxt;
  platform::GameObject miniGameLoadingSet;

  // The scene sets the range; the loading scene's 0.8 to 1.5 s until it does.
  float dummyTimeRange_Min = 0.8f;
  float dummyTimeRange_Max = 1.5f;
  float dummyTime = 0.0f;
  bool toPlayButton = false;

  // Set with the scene: loads a scene in the background (the session starts the game afresh).
  platform::SceneLoader loadSceneAsync;

 private:
  platform::Routine LoadingSceneCorutine(int sceneIndex);
  void ShowProgress(float progress);
};

}  // namespace game
