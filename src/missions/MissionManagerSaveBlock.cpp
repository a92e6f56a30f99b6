// The save block of MissionManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "missions/MissionManager.h"

namespace game {

// Builds the save block that ties MissionManager's lasting state to SaveData, one chained row per
// field, and Block() at the end of the chain yields the result. Each row joins a name, a SaveData
// member and the manager's side of the same value. Stored counters and levels have no field in the
// manager, so their rows pass a getter and a setter; the per-kind visits, daily twins, garden
// waterings and claim lists are plain fields and pass a member pointer. The window's objects, the
// list-pass memos and dayCheckPopUpWaitBool have no row, so this block does not carry them.
SaveBlock MissionManagerSaveBlock(MissionManager& m) {
  // Rows follow the file's order, not a grouping by meaning: WakeUpArbeitCatLevel comes before
  // WakeUpArbeitCatCnt, and GroupRoomUseCnt comes after DayMissionExitDate, so don't sort them. In
  // each row the name and both members must denote the same field, since several neighbours share
  // a type and a swapped pair would still compile. A counter and its level can need different row
  // kinds: silverVineWaterCnt is a field and uses Assigned, while SilverVineWaterCntLevel lives in
  // the key-value store and uses Property. The manager's type doesn't settle the kind either:
  // CatKindVisitCnt and CatKindVisitLevel are both vectors, yet one is a List and the other an
  // Array.
  return SaveTable<MissionManager>("MissionManager", m)
      .Property("MoneyRamassageCnt", &SaveData::MoneyRamassageCnt, &MissionManager::MoneyRamassageCnt, &MissionManager::SetMoneyRamassageCnt)
      .Property("NewCatVisitCnt", &SaveData::NewCatVisitCnt, &MissionManager::NewCatVisitCnt, &MissionManager::SetNewCatVisitCnt)
      .Property("DishWashingCnt", &SaveData::DishWashingCnt, &MissionManager::DishWashingCnt, &MissionManager::SetDishWashingCnt)
      .Property("TotalCatVisitCnt", &SaveData::TotalCatVisitCnt, &MissionManager::TotalCatVisitCnt, &MissionManager::SetTotalCatVisitCnt)
      .Property("ComicBookShowCnt", &SaveData::ComicBookShowCnt, &MissionManager::ComicBookShowCnt, &MissionManager::SetComicBookShowCnt)
      .Property("CookOrderCnt", &SaveData::CookOrderCnt, &MissionManager::CookOrderCnt, &MissionManager::SetCookOrderCnt)
      .List("CatKindVisitCnt", &SaveData::CatKindVisitCnt, &MissionManager::CatKindVisitCnt)
      .Property("NewBookBuyCnt", &SaveData::NewBookBuyCnt, &MissionManager::NewBookBuyCnt, &MissionManager::SetNewBookBuyCnt)
      .Property("NewRecipeBuyCnt", &SaveData::NewRecipeBuyCnt, &MissionManager::NewRecipeBuyCnt, &MissionManager::SetNewRecipeBuyCnt)
      .Property("MoneyRamassageLevel", &SaveData::MoneyRamassageLevel, &MissionManager::MoneyRamassageLevel, &MissionManager::SetMoneyRamassageLevel)
      .Property("NewCatVisitLevel", &SaveData::NewCatVisitLevel, &MissionManager::NewCatVisitLevel, &MissionManager::SetNewCatVisitLevel)
      .Property("DishWashingLevel", &SaveData::DishWashingLevel, &MissionManager::DishWashingLevel, &MissionManager::SetDishWashingLevel)
      .Property("TotalCatVisitLevel", &SaveData::TotalCatVisitLevel, &MissionManager::TotalCatVisitLevel, &MissionManager::SetTotalCatVisitLevel)
      .Property("ComicBookShowLevel", &SaveData::ComicBookShowLevel, &MissionManager::ComicBookShowLevel, &MissionManager::SetComicBookShowLevel)
      .Property("CookOrderLevel", &SaveData::CookOrderLevel, &MissionManager::CookOrderLevel, &MissionManager::SetCookOrderLevel)
      .Array("CatKindVisitLevel", &SaveData::CatKindVisitLevel, &MissionManager::CatKindVisitLevel)
      .Property("NewBookBuyLevel", &SaveData::NewBookBuyLevel, &MissionManager::NewBookBuyLevel, &MissionManager::SetNewBookBuyLevel)
      .Property("NewRecipeBuyLevel", &SaveData::NewRecipeBuyLevel, &MissionManager::NewRecipeBuyLevel, &MissionManager::SetNewRecipeBuyLevel)
      .Property("WakeUpArbeitCatLevel", &SaveData::WakeUpArbeitCatLevel, &MissionManager::WakeUpArbeitCatLevel, &MissionManager::SetWakeUpArbeitCatLevel)
      .Property("AdViewCntLevel", &SaveData::AdViewCntLevel, &MissionManager::AdViewCntLevel, &MissionManager::SetAdViewCntLevel)
      .Property("WakeUpArbeitCatCnt", &SaveData::WakeUpArbeitCatCnt, &MissionManager::WakeUpArbeitCatCnt, &MissionManager::SetWakeUpArbeitCatCnt)
      .Property("AdViewCnt", &SaveData::AdViewCnt, &MissionManager::AdViewCnt, &MissionManager::SetAdViewCnt)
      .Assigned("DayMoneyRamassageCnt", &SaveData::DayMoneyRamassageCnt, &MissionManager::DayMoneyRamassageCnt)
      .Assigned("DayDishWashingCnt", &SaveData::DayDishWashingCnt, &MissionManager::DayDishWashingCnt)
      .Assigned("DayComicBookShowCnt", &SaveData::DayComicBookShowCnt, &MissionManager::DayComicBookShowCnt)
      .Assigned("DayCookOrderCnt", &SaveData::DayCookOrderCnt, &MissionManager::DayCookOrderCnt)
      .Assigned("DayTotalCatVisitCnt", &SaveData::DayTotalCatVisitCnt, &MissionManager::DayTotalCatVisitCnt)
      .Assigned("DayAdViewCnt", &SaveData::DayAdViewCnt, &MissionManager::DayAdViewCnt)
      .Assigned("DayGroupRoomUseCnt", &SaveData::DayGroupRoomUseCnt, &MissionManager::DayGroupRoomUseCnt)
      .Assigned("DayComicBookRentalCnt", &SaveData::DayComicBookRentalCnt, &MissionManager::DayComicBookRentalCnt)
      .Assigned("DayMoneyRamassageBool", &SaveData::DayMoneyRamassageBool, &MissionManager::DayMoneyRamassageBool)
      .Assigned("DayDishWashingBool", &SaveData::DayDishWashingBool, &MissionManager::DayDishWashingBool)
      .Assigned("DayComicBookShowBool", &SaveData::DayComicBookShowBool, &MissionManager::DayComicBookShowBool)
      .Assigned("DayCookOrderBool", &SaveData::DayCookOrderBool, &MissionManager::DayCookOrderBool)
      .Assigned("DayTotalCatVisitBool", &SaveData::DayTotalCatVisitBool, &MissionManager::DayTotalCatVisitBool)
      .Assigned("DayAdViewBool", &SaveData::DayAdViewBool, &MissionManager::DayAdViewBool)
      .Assigned("DayGroupRoomUseBool", &SaveData::DayGroupRoomUseBool, &MissionManager::DayGroupRoomUseBool)
      .Assigned("DayComicBookRentalBool", &SaveData::DayComicBookRentalBool, &MissionManager::DayComicBookRentalBool)
      .Assigned("DayMissionCompleteBool", &SaveData::DayMissionCompleteBool, &MissionManager::DayMissionCompleteBool)
      .Assigned("DayMissionExitDate", &SaveData::DayMissionExitDate, &MissionManager::DayMissionExitDate)
      .Property("GroupRoomUseCnt", &SaveData::GroupRoomUseCnt, &MissionManager::GroupRoomUseCnt, &MissionManager::SetGroupRoomUseCnt)
      .Property("GroupRoomUseLevel", &SaveData::GroupRoomUseLevel, &MissionManager::GroupRoomUseLevel, &MissionManager::SetGroupRoomUseLevel)
      .Assigned("dayMissionGroupRoomOpenBool", &SaveData::dayMissionGroupRoomOpenBool, &MissionManager::dayMissionGroupRoomOpenBool)
      .Assigned("dayMissionComicBookRoomOpenBool", &SaveData::dayMissionComicBookRoomOpenBool, &MissionManager::dayMissionComicBookRoomOpenBool)
      .List("newCatMissionRewardBool", &SaveData::newCatMissionRewardBool, &MissionManager::newCatMissionRewardBool)
      .Assigned("silverVineWaterCnt", &SaveData::silverVineWaterCnt, &MissionManager::silverVineWaterCnt)
      .Property("SilverVineWaterCntLevel", &SaveData::SilverVineWaterCntLevel, &MissionManager::SilverVineWaterCntLevel, &MissionManager::SetSilverVineWaterCntLevel)
      .LaterProperty("ComicBookRentalCnt", &SaveData::ComicBookRentalCnt, &MissionManager::ComicBookRentalCnt, &MissionManager::SetComicBookRentalCnt)
      .LaterProperty("ComicBookRentalLevel", &SaveData::ComicBookRentalLevel, &MissionManager::ComicBookRentalLevel, &MissionManager::SetComicBookRentalLevel)
      .LaterProperty("ComicBookCleanCnt", &SaveData::ComicBookCleanCnt, &MissionManager::ComicBookCleanCnt, &MissionManager::SetComicBookCleanCnt)
      .LaterProperty("ComicBookCleanLevel", &SaveData::ComicBookCleanLevel, &MissionManager::ComicBookCleanLevel, &MissionManager::SetComicBookCleanLevel)
      .LaterProperty("QuizRightAnswerCnt", &SaveData::QuizRightAnswerCnt, &MissionManager::QuizRightAnswerCnt, &MissionManager::SetQuizRightAnswerCnt)
      .LaterProperty("QuizRightAnswerLevel", &SaveData::QuizRightAnswerLevel, &MissionManager::QuizRightAnswerLevel, &MissionManager::SetQuizRightAnswerLevel)
      .Block();
}

}  // namespace game
