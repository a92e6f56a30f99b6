// The missions' window and a new daily row's announcement.
#include <span>

#include "missions/MissionManager.h"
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

}  // namespace

std::span<const WindowRow> MissionManager::Windows() const { return kMissionWindows; }

}  // namespace game
