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
  float elapsed = 0;
  float progress = 0;
  while (elapsed <= dummyTime) {
    elapsed += services().engine->scheduler.DeltaTime();
    progress = LoadBarProgress(0.0f, elapsed, dummyTime);
    ShowProgress(progress);
    co_await platform::NextFrame();
  }
  std::shared_ptr<platform::SceneLoadOperation> load = loadSceneAsync(sceneIndex);
  while (!load->isDone) {
    progress = LoadBarProgress(load->progress, elapsed, dummyTime);
    ShowProgress(progress);
    if (LoadBarPercent(progress) == "100%") {
      loadingTxt.SetText(shell_tables::kSceneMoveLabel);
      toPlayButton = true;
    }
    if (toPlayButton) load->allowSceneActivation = true;
    co_await platform::NextFrame();
  }
}

}  // namespace game
