// The missions' window, a new daily row's announcement and the quest scroll.
#include <span>

#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kMissionWindows[] = {
    {[](S s) { return s.missionManager->missionPopUpSet; }, SharedDim, "MissionPopUpExitBtn"},
    // A new daily row's announcement: its confirm pays the reward.
    {[](S s) { return s.missionManager->dayMissionOpenPopup; }, SharedDim, "DayMissionOpenConfirmBtn"},
};

// The quest scroll (its X is hidden while a tutorial step waits on its accept) and the tutorial's skip
// question, which the back key answers no.
constexpr WindowRow kQuestWindows[] = {
    {[](S s) { return s.questManager->questSet; }, SharedDim, "QuestSetExitBtn"},
    {[](S s) { return s.questManager->tutorialSkipUISet; }, nullptr, "TutorialSkipNoBtn"},
};

}  // namespace

std::span<const WindowRow> MissionManager::Windows() const { return kMissionWindows; }
std::span<const WindowRow> QuestManager::Windows() const { return kQuestWindows; }

}  // namespace game
