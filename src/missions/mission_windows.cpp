// The missions' window.
#include <span>

#include "missions/MissionManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kMissionWindows[] = {
    {[](S s) { return s.missionManager->missionPopUpSet; }, SharedDim, "MissionPopUpExitBtn"},
};

}  // namespace

std::span<const WindowRow> MissionManager::Windows() const { return kMissionWindows; }

}  // namespace game
