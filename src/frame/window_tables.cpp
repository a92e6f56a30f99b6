#include "frame/window_tables.h"

#include <string>

#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/CloudSaveManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "missions/MissionManager.h"
#include "scene/SceneContext.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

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

    // The shell's windows: the options, the cloud save dialog, its waiting text and its result (a restore's
    // result waits for its OK, which ends the game).
    {[](S s) { return s.uIManager->optionSet; }, Shared, "OptionExitBtn"},
    {[](S s) { return s.uIManager->cloudUISet; }, Shared, "CloudExitBtn"},
    {[](S s) { return s.cloudSaveManager->saveIngTxt; }, nullptr, ""},
    {[](S s) { return s.cloudSaveManager->cloudCompleteSet; }, [](S s) { return s.cloudSaveManager->cloudCompleteFadeBlack; },
     "CloudCompleteSaveBtn"},
    {[](S s) { return s.uIManager->localizationSet; }, [](S s) { return s.uIManager->localizationSetFadeBlack; },
     "LocalizationExitBtn"},
    {[](S s) { return s.gameManager->autoMoneySet; }, Shared, "AutoMoneyExitBtn"},

    // The bag, the shop with its buy window, the missions and the workers.
    {[](S s) { return s.bagManager->bagSet; }, Shared, "BagSetExitBtn"},
    {[](S s) { return s.itemManager->commonUpgradePopUp; }, Shared, "CommonUpgradePopUpExitBtn"},
    {[](S s) { return s.itemManager->buyPopUpSet; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "BuyPopUpExitBtn"},
    {[](S s) { return s.itemManager->specialBuyPopUpSet; }, [](S s) { return s.itemManager->buyPopupFadeBlack; },
     "SpecialBuyPopUpExitBtn"},
    {[](S s) { return s.itemManager->questionSet; }, [](S s) { return s.itemManager->questionSetFadeBlack; },
     "QuestionSetExitBtn"},
    {[](S s) { return s.bagManager->silverVineWaterPlusSet; },
     [](S s) { return s.bagManager->silverVineWaterPlusFadeBlackSet; }, "SilverVineWaterPlusExitBtn"},
    {[](S s) { return s.bagManager->catNipUsePopup; }, [](S s) { return s.bagManager->catNipUseFadeBlack; },
     "CatNipUsePopupExitBtn"},
    {[](S s) { return s.missionManager->missionPopUpSet; }, Shared, "MissionPopUpExitBtn"},
    // A new daily row's announcement: its confirm pays the reward.
    {[](S s) { return s.missionManager->dayMissionOpenPopup; }, Shared, "DayMissionOpenConfirmBtn"},
    {[](S s) { return s.arbeitManager->arbeitPopUp; }, Shared, "ArbeitPopUpExitBtn"},
    {[](S s) { return s.arbeitManager->arbeitCatShopDescPopUp; }, [](S s) { return s.arbeitManager->arbeitCatFadeBlack; },
     "ArbeitCatDescExitBtn"},
    {[](S s) { return s.arbeitManager->arbeitCatWakeUpPopUp; },
     [](S s) { return s.arbeitManager->arbeitCatSleepFadeBlack; }, "WakeUpExitBtn"},

    // The comic room's windows.
    {[](S s) { return s.comicBookManager->comicBookRoomOpenSet; },
     [](S s) { return s.comicBookManager->comicBookRoomOpenSetFadeBlack; }, "ComicBookRoomOpenExitBtn"},
    {[](S s) { return s.comicBookManager->comicBookRentalReturnSet; }, Shared, "ComicBookRentalReturnExitBtn"},
    {[](S s) { return s.comicBookManager->bookRentalDescPopup; }, nullptr, "BookRentalDescExitBtn"},
    {[](S s) { return s.comicBookManager->bookDictionarySet; }, Shared, "BookDictionaryExitBtn"},
    {[](S s) { return s.comicBookManager->comicBookIndexSet; },
     [](S s) { return s.comicBookManager->comicBookIndexFadeBlack; }, "ComicBookIndexExitBtn"},
    {[](S s) { return s.comicBookManager->sendTimeBagSet; }, [](S s) { return s.comicBookManager->sendTimeBagFadeBlack; },
     "SendTimeBagExitBtn"},
    {[](S s) { return s.comicBookManager->sendTimeBagDescSet; },
     [](S s) { return s.comicBookManager->sendTimeBagDescFadeBlack; }, "SendTimeDescExitBtn"},
    {[](S s) { return s.comicBookManager->warningSet; }, nullptr, "ComicRoomWarningOkBtn"},
    {[](S s) { return s.comicBookManager->comicBookTipSet; }, Shared, "ComicBookTipExitBtn"},
    {[](S s) { return s.comicBookManager->ceoQuestSet; }, Shared, "CeoQuestExitBtn"},

    // The mini games: the hub's unlock dialog, the games' windows, their skill shops and heart refills.
    {[](S s) { return s.miniGameManager->miniGameOpenUISet; },
     [](S s) { return s.miniGameManager->miniGameOpenUIFadeBlack; }, "MiniGameOpenUIExitBtn"},
    {[](S s) { return s.miniGameManager->ddongGameSet; }, nullptr, "DdongExitBtn"},
    {[](S s) { return WindowOf(s.fishGameManager->startResultBtn[0]); }, nullptr, "FishGameExitBtn"},
    {[](S s) { return s.fishGameManager->skillShop; }, [](S s) { return s.fishGameManager->skillShopFadeBlack; },
     "FishSkillShopExitBtn"},
    {[](S s) { return WindowOf(s.moleGameManager->startResultBtn[0]); }, nullptr, "MoleGameExitBtn"},
    {[](S s) { return WindowOf(s.miniGameManager->launderetteGameSet[3]); }, nullptr, "LaunderExitBtn"},
    {[](S s) { return s.miniGameManager->skillShipSet; }, [](S s) { return s.miniGameManager->skillShipFadeBlack; },
     "LaunderSkillShopExitBtn"},
    {[](S s) { return s.miniGameManager->launderHeartPlusSet; },
     [](S s) { return s.miniGameManager->launderHeartPlusFadeBlack; }, "LaunderHeartPlusExitBtn"},
    {[](S s) { return s.ddongVoidManager->heartPlusSet; }, [](S s) { return s.ddongVoidManager->heartPlusFadeBlack; },
     "DdongHeartPlusExitBtn"},
    {[](S s) { return s.fishGameManager->heartPlusSet; }, [](S s) { return s.fishGameManager->heartPlusFadeBlack; },
     "FishHeartPlusExitBtn"},
    {[](S s) { return s.moleGameManager->heartPlusSet; }, [](S s) { return s.moleGameManager->heartPlusFadeBlack; },
     "MoleHeartPlusExitBtn"},
    // The submarine's window (its X only between races), its heart refill and its prizes.
    {[](S s) { return s.flatBirdManager->flatBirdBack; }, nullptr, "FlatBirdExitBtn"},
    {[](S s) { return s.flatBirdManager->heartPlusSet; }, [](S s) { return s.flatBirdManager->heartPlusFadeBlackSet; },
     "HeartPlusExitBtn"},
    {[](S s) { return s.flatBirdManager->heartPlusConFirm; },
     [](S s) { return s.flatBirdManager->heartPlusConFirmFadeBlack; }, "HeartPlusConFirmBtn"},
    {[](S s) { return s.flatBirdManager->presentListSet; }, [](S s) { return s.flatBirdManager->presentListFadeBlack; },
     "PresentListExitBtn"},
    {[](S s) { return s.flatBirdManager->presentGetSet; }, [](S s) { return s.flatBirdManager->presentGetFadeBlackSet; },
     "PresentGetExitBtn"},
    {[](S s) { return s.flatBirdManager->presentGetSuccessSet; },
     [](S s) { return s.flatBirdManager->presentGetSuccessFadeBlackSet; }, "PresentGetSucessBtn"},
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
