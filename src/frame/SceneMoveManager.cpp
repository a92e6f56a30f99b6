#include "frame/SceneMoveManager.h"

#include <memory>
#include <string>

#include "frame/LoadingManager.h"
#include "frame/shell_tables.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace game {

namespace {

constexpr int kGameScene = 1;

}  // namespace

SceneMoveManager::SceneMoveManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void SceneMoveManager::SceneMove() { StartCoroutine(LoadingSceneCorutine(kGameScene)); }

void SceneMoveManager::ShowProgress(float progress) {
  if (platform::Slider* slider = sliderUI.GetSlider()) slider->SetValue(progress);
  loadingSliderTxt.SetText(LoadBarPercent(progress));
}

platform::Routine SceneMoveManager::LoadingSceneCorutine(int sceneIndex) {
  miniGameLoadingSet.SetActive(true);
  dummyTime = services().random->Range(dummyTimeRange_Min, dummyTimeRange_Max);
  LoadBarRun run;
  run.scheduler = &services().engine->scheduler;
  run.dummyTime = dummyTime;
  run.load = [this](int index) { return loadSceneAsync(index); };  // the loader as it is when the load starts
  run.sceneIndex = sceneIndex;
  run.show = [this](float progress) { ShowProgress(progress); };
  run.onFull = [this] {
    loadingTxt.SetText(shell_tables::kSceneMoveLabel);
    toPlayButton = true;
  };
  run.mayActivate = [this] { return toPlayButton; };
  return LoadBarCorutine(std::move(run));
}

}  // namespace game
