#include "frame/window_tables.h"

#include <string>

#include "catalogue/GuestCatManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "scene/SceneContext.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"

namespace game::window_tables {

namespace {

using platform::GameObject;
using S = const SceneContext&;

// The window (a child of the canvas) that holds the object.
GameObject WindowOf(GameObject o) {
  while (o.parent().IsValid() && o.parent().parent().IsValid()) o = o.parent();
  return o;
}

GameObject Shared(S s) { return s.fadeBlack; }

// The windows of the rooms, and the cash shop and the check-in board that the top bar opens in any place.
// The garden's harvest and a story's reward wait to be taken.
constexpr WindowRow kWindows[] = {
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
    {[](S s) { return s.groupRoomManager->groupRoomBuyPopUp; }, Shared, "GroupRoomBuyPopUpExitBtn"},
    {[](S s) { return s.groupRoomManager->catQuestShotCut; },
     [](S s) { return s.groupRoomManager->catQuestShotCutFadeBlack; }, "CatQuestShotCutExitBtn"},

    {[](S s) { return s.cashShopManager->cashShopSet; }, Shared, "CashShopExitBtn"},
    {[](S s) { return s.cashShopManager->itemDescPopup; }, [](S s) { return s.cashShopManager->itemDescPopupFadeBlack; },
     "CashItemDescExitBtn"},
    {[](S s) { return s.cashShopManager->itemBuySucessPopup; },
     [](S s) { return s.cashShopManager->itemBuySucessFadeBlack; }, "ItemBuySucessBtn"},
    {[](S s) { return s.dayCheckManager->dayCheckSet; }, Shared, "DayCheckExitBtn"},

    {[](S s) { return s.garretManager->garretOpenSet; }, Shared, "GarretOpenExitBtn"},
    {[](S s) { return s.garretManager->garretWarningSet; }, Shared, "GarretWarningOkBtn"},
    {[](S s) { return s.garretManager->garretLockOpenSet; }, [](S s) { return s.garretManager->garretLockOpenSetFadeBlack; },
     "GarretLockOpenExitBtn"},
    {[](S s) { return s.garretManager->garretCatDictionarySet; }, Shared, "GarretCatDictionaryExitBtn"},
    {[](S s) { return s.garretManager->GarretCatDictionaryDesc; },
     [](S s) { return s.garretManager->GarretCatDictionaryDescFadeBlack; }, "GarretCatDictionaryDescExitBtn"},
    {[](S s) { return s.garretManager->reservationPopUpSet; },
     [](S s) { return s.garretManager->reservationPopUpSetFadeBlack; }, "ReservationPopUpOkBtn"},

    {[](S s) { return s.silverVineManager->silverVineOpenSet; },
     [](S s) { return s.silverVineManager->silverVineOpenSetFadeBlack; }, "SilverVineOpenExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineLockOpenSet; },
     [](S s) { return s.silverVineManager->silverVineLockOpenSetFadeBlack; }, "SilverVineBuyExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineWaterSet; },
     [](S s) { return s.silverVineManager->silverVineWaterFadeBlackSet; }, "SilverVineWaterExitBtn"},
    {[](S s) { return s.silverVineManager->silverVineGet; }, [](S s) { return s.silverVineManager->silverVineGetFadeBlack; },
     ""},
    {[](S s) { return s.silverVineManager->silverVineRestTimeSet; },
     [](S s) { return s.silverVineManager->silverVineRestTimeFadeBlackSet; }, "SilverVineRestTimeExitBtn"},
    {[](S s) { return s.silverVineManager->arbeitWakeUpSet; },
     [](S s) { return s.silverVineManager->arbeitWakeUpSetFadeBlack; }, "SilverVineSubmarinePromptExitBtn"},

    {[](S s) { return s.catStoryManager->catQuestSet; }, Shared, "CatQuestExitBtn"},
    {[](S s) { return s.catStoryManager->catQuestDescPopUpSet; },
     [](S s) { return s.catStoryManager->catQuestDescFadeBlack; }, "CatQuestDescExitBtn"},
    {[](S s) { return s.catStoryManager->questRewardSet; }, [](S s) { return s.catStoryManager->questRewardFadeBlack; },
     ""},

    // The guest cat dictionary: the window that holds its grid.
    {[](S s) { return WindowOf(s.guestCatManager->scrollViewContent); }, Shared, "CatDictionaryExitBtn"},
    {[](S s) { return s.guestCatManager->descPopUpSet; }, [](S s) { return s.guestCatManager->descPopupFadeBlack; },
     "DescPopUpExitBtn"},
    {[](S s) { return s.guestCatManager->medalDescSet; }, [](S s) { return s.guestCatManager->medalDescFadeBlack; },
     "MedalDescExitBtn"},
    {[](S s) { return s.guestCatManager->catStoryQuestList; },
     [](S s) { return s.guestCatManager->catStoryQuestListFadeBlack; }, "CatStoryQuestListExitBtn"},
    {[](S s) { return s.guestCatManager->pictureDiarySet; },
     [](S s) { return s.guestCatManager->pictureDiarySetFadeBlack; }, "PictureDiaryExitBtn"},
};

}  // namespace

std::span<const WindowRow> Windows() { return kWindows; }

GameObject Inside(GameObject window, std::string_view name) {
  for (int i = 0; i < window.childCount(); ++i) {
    const GameObject child = window.GetChild(i);
    if (child.name() == name) return child;
    if (const GameObject deeper = Inside(child, name); deeper.IsValid()) return deeper;
  }
  return {};
}

}  // namespace game::window_tables
