// The group room's windows: the list, the refresh offer, the hourglass bag, the warning, the opening, the buy
// window and the story shortcut.
#include <span>

#include "group_rooms/GroupRoomManager.h"
#include "items/ItemManager.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using S = const SceneContext&;

constexpr WindowRow kGroupRoomWindows[] = {
    {[](S s) { return s.groupRoomManager->reservationPopUp; }, nullptr, "ReservationPopUpExitBtn"},
    {[](S s) { return s.groupRoomManager->reservationRefeashSet; },
     [](S s) { return s.groupRoomManager->reservationRefeashFadeBlack; }, "ReservationRefeashExitBtn"},
    {[](S s) { return s.groupRoomManager->sendTimeBagSet; }, [](S s) { return s.groupRoomManager->sendTimeBagFadeBlack; },
     "SendTimeBagExitBtn"},
    {[](S s) { return s.groupRoomManager->sendTimeBagDescSet; },
     [](S s) { return s.groupRoomManager->sendTimeBagDescFadeBlack; }, "SendTimeBagDescExitBtn"},
    {[](S s) { return s.groupRoomManager->warningSet; }, nullptr, "GroupRoomWarningOkBtn"},
    {[](S s) { return s.groupRoomManager->groupRoomOpenSet; },
     [](S s) { return s.groupRoomManager->groupRoomOpenSetFadeBlack; }, "GroupRoomOpenExitBtn"},
    // The level's buy window opens over the shop on the buy windows' own dim, as the shop's buy windows do.
    {[](S s) { return s.groupRoomManager->groupRoomBuyPopUp; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "GroupRoomBuyPopUpExitBtn"},
    {[](S s) { return s.groupRoomManager->catQuestShotCut; },
     [](S s) { return s.groupRoomManager->catQuestShotCutFadeBlack; }, "CatQuestShotCutExitBtn"},
};

}  // namespace

std::span<const WindowRow> GroupRoomManager::Windows() const { return kGroupRoomWindows; }

// The new-mark on the cafe's move button to the group room.
std::span<const PlaceMarkRow> GroupRoomManager::PlaceMarks() const {
  static constexpr PlaceMarkRow kMarks[] = {{[](SceneContext& s) { return &s.groupRoomManager->groupRoomMoveExImg; }, 1}};
  return kMarks;
}

}  // namespace game
