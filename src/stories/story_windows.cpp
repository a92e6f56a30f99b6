// The cat stories' windows. A story's reward waits to be taken.
#include <span>

#include "scene/SceneContext.h"
#include "scene/room_parts.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kCatStoryWindows[] = {
    {[](S s) { return s.catStoryManager->catQuestSet; }, SharedDim, "CatQuestExitBtn"},
    {[](S s) { return s.catStoryManager->catQuestDescPopUpSet; },
     [](S s) { return s.catStoryManager->catQuestDescFadeBlack; }, "CatQuestDescExitBtn"},
    {[](S s) { return s.catStoryManager->questRewardSet; }, [](S s) { return s.catStoryManager->questRewardFadeBlack; },
     ""},
};

}  // namespace

std::span<const WindowRow> CatStoryManager::Windows() const { return kCatStoryWindows; }

}  // namespace game
