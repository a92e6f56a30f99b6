/*
 * Loads scene 1 behind the mini-game loading panel, leaving the progress bar to the base class.
 */
#include "frame/SceneMoveManager.h"

#include <string>

#include "frame/LoadingManager.h"
#include "frame/shell_tables.h"

namespace game {

namespace {

constexpr int kGameScene = 1;

}  // namespace

SceneMoveManager::SceneMoveManager(platform::Scheduler* scheduler) : LoadBarManager(scheduler) {}

void SceneMoveManager::SceneMove() { StartCoroutine(LoadingSceneCorutine(kGameScene)); }

// Not a coroutine itself: the panel is shown at the call, before StartCoroutine gets the routine.
platform::Routine SceneMoveManager::LoadingSceneCorutine(int sceneIndex) {
  miniGameLoadingSet.SetActive(true);
  return LoadWithBar(sceneIndex, [this] { loadingTxt.SetText(shell_tables::kSceneMoveLabel); });
}

}  // namespace game
