#include "missions/MissionManager.h"

#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "platform/kv_store.h"

namespace game {

MissionManager::MissionManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("SandItemRewardMove", [this](const platform::RoutineArg&) { return SandItemRewardMove(); });
}

void MissionManager::DayMissionOpenPopUpExit() { StartCoroutine("SandItemRewardMove"); }

platform::Routine MissionManager::SandItemRewardMove() {
  co_await platform::Wait(1.0f);
  for (platform::GameObject icon : dayMissionOpenRewardImg) icon.SetActive(false);
  BagManager& bag = *scene().bagManager;
  if (dayMissionOpenRewardKind == 1) {
    bag.sandWatch5Min += 1;
    bag.sandWatch10Min += 1;
    bag.sandWatch30Min += 1;
    bag.sandWatch1Hour += 1;
  } else {
    bag.vitaNang += 3;
  }
  scene().itemManager->fadeBlack.SetActive(false);
  if (platform::Button* dim = scene().itemManager->fadeBlack.GetButton()) dim->interactable = true;
  dayMissionOpenPopup.SetActive(false);
}

int MissionManager::ReadCount(const char* key) const { return services().store->GetInt(key, 0); }

void MissionManager::WriteCount(const char* key, int value) {
  services().store->SetInt(key, value);
}

float MissionManager::ReadLevel(const char* key) const { return services().store->GetFloat(key, 1.0f); }

void MissionManager::WriteLevel(const char* key, float value) {
  services().store->SetFloat(key, value);
}

int MissionManager::MoneyRamassageCnt() const { return ReadCount("MoneyRamassageCnt"); }
void MissionManager::SetMoneyRamassageCnt(int value) { WriteCount("MoneyRamassageCnt", value); }

int MissionManager::NewCatVisitCnt() const { return ReadCount("NewCatVisitCnt"); }
void MissionManager::SetNewCatVisitCnt(int value) { WriteCount("NewCatVisitCnt", value); }

int MissionManager::DishWashingCnt() const { return ReadCount("DishWashingCnt"); }
void MissionManager::SetDishWashingCnt(int value) { WriteCount("DishWashingCnt", value); }

int MissionManager::TotalCatVisitCnt() const { return ReadCount("TotalCatVisitCnt"); }
void MissionManager::SetTotalCatVisitCnt(int value) { WriteCount("TotalCatVisitCnt", value); }

int MissionManager::ComicBookShowCnt() const { return ReadCount("ComicBookShowCnt"); }
void MissionManager::SetComicBookShowCnt(int value) { WriteCount("ComicBookShowCnt", value); }

int MissionManager::CookOrderCnt() const { return ReadCount("CookOrderCnt"); }
void MissionManager::SetCookOrderCnt(int value) { WriteCount("CookOrderCnt", value); }

int MissionManager::NewBookBuyCnt() const { return ReadCount("NewBookBuyCnt"); }
void MissionManager::SetNewBookBuyCnt(int value) { WriteCount("NewBookBuyCnt", value); }

int MissionManager::NewRecipeBuyCnt() const { return ReadCount("NewRecipeBuyCnt"); }
void MissionManager::SetNewRecipeBuyCnt(int value) { WriteCount("NewRecipeBuyCnt", value); }

int MissionManager::WakeUpArbeitCatCnt() const { return ReadCount("WakeUpArbeitCatCnt"); }
void MissionManager::SetWakeUpArbeitCatCnt(int value) { WriteCount("WakeUpArbeitCatCnt", value); }

int MissionManager::AdViewCnt() const { return ReadCount("AdViewCnt"); }
void MissionManager::SetAdViewCnt(int value) { WriteCount("AdViewCnt", value); }

int MissionManager::ComicBookCleanCnt() const { return ReadCount("ComicBookCleanCnt"); }
void MissionManager::SetComicBookCleanCnt(int value) { WriteCount("ComicBookCleanCnt", value); }

int MissionManager::QuizRightAnswerCnt() const { return ReadCount("QuizRightAnswerCnt"); }
void MissionManager::SetQuizRightAnswerCnt(int value) { WriteCount("QuizRightAnswerCnt", value); }

int MissionManager::GroupRoomUseCnt() const { return ReadCount("GroupRoomUseCnt"); }
void MissionManager::SetGroupRoomUseCnt(int value) { WriteCount("GroupRoomUseCnt", value); }

int MissionManager::ComicBookRentalCnt() const { return ReadCount("ComicBookRentalCnt"); }
void MissionManager::SetComicBookRentalCnt(int value) { WriteCount("ComicBookRentalCnt", value); }

float MissionManager::MoneyRamassageLevel() const { return ReadLevel("MoneyRamassageLevel"); }
void MissionManager::SetMoneyRamassageLevel(float value) { WriteLevel("MoneyRamassageLevel", value); }

float MissionManager::NewCatVisitLevel() const { return ReadLevel("NewCatVisitLevel"); }
void MissionManager::SetNewCatVisitLevel(float value) { WriteLevel("NewCatVisitLevel", value); }

float MissionManager::DishWashingLevel() const { return ReadLevel("DishWashingLevel"); }
void MissionManager::SetDishWashingLevel(float value) { WriteLevel("DishWashingLevel", value); }

float MissionManager::TotalCatVisitLevel() const { return ReadLevel("TotalCatVisitLevel"); }
void MissionManager::SetTotalCatVisitLevel(float value) { WriteLevel("TotalCatVisitLevel", value); }

float MissionManager::ComicBookShowLevel() const { return ReadLevel("ComicBookShowLevel"); }
void MissionManager::SetComicBookShowLevel(float value) { WriteLevel("ComicBookShowLevel", value); }

float MissionManager::CookOrderLevel() const { return ReadLevel("CookOrderLevel"); }
void MissionManager::SetCookOrderLevel(float value) { WriteLevel("CookOrderLevel", value); }

float MissionManager::NewBookBuyLevel() const { return ReadLevel("NewBookBuyLevel"); }
void MissionManager::SetNewBookBuyLevel(float value) { WriteLevel("NewBookBuyLevel", value); }

float MissionManager::NewRecipeBuyLevel() const { return ReadLevel("NewRecipeBuyLevel"); }
void MissionManager::SetNewRecipeBuyLevel(float value) { WriteLevel("NewRecipeBuyLevel", value); }

float MissionManager::WakeUpArbeitCatLevel() const { return ReadLevel("WakeUpArbeitCatLevel"); }
void MissionManager::SetWakeUpArbeitCatLevel(float value) { WriteLevel("WakeUpArbeitCatLevel", value); }

float MissionManager::AdViewCntLevel() const { return ReadLevel("AdViewCntLevel"); }
void MissionManager::SetAdViewCntLevel(float value) { WriteLevel("AdViewCntLevel", value); }

float MissionManager::SilverVineWaterCntLevel() const { return ReadLevel("SilverVineWaterCntLevel"); }
void MissionManager::SetSilverVineWaterCntLevel(float value) { WriteLevel("SilverVineWaterCntLevel", value); }

float MissionManager::GroupRoomUseLevel() const { return ReadLevel("GroupRoomUseLevel"); }
void MissionManager::SetGroupRoomUseLevel(float value) { WriteLevel("GroupRoomUseLevel", value); }

float MissionManager::ComicBookRentalLevel() const { return ReadLevel("ComicBookRentalLevel"); }
void MissionManager::SetComicBookRentalLevel(float value) { WriteLevel("ComicBookRentalLevel", value); }

float MissionManager::ComicBookCleanLevel() const { return ReadLevel("ComicBookCleanLevel"); }
void MissionManager::SetComicBookCleanLevel(float value) { WriteLevel("ComicBookCleanLevel", value); }

float MissionManager::QuizRightAnswerLevel() const { return ReadLevel("QuizRightAnswerLevel"); }
void MissionManager::SetQuizRightAnswerLevel(float value) { WriteLevel("QuizRightAnswerLevel", value); }

void MissionManager::DayMission24Check() {}
platform::Routine MissionManager::DayMission24CheckCorutine() { co_return; }
void MissionManager::MissionCorutineStop() {}
void MissionManager::MissionCorutineStart() {}
void MissionManager::MissionUIPopUpExit() { missionPopUpSet.SetActive(false); }
void MissionManager::DayMissionLockOpen(int /*index*/) {}
void MissionManager::MissionRewardCharge(int /*missionKind*/) {}

}  // namespace game
