#include "workers/ArbeitManager.h"

#include "platform/kv_store.h"

namespace game {

ArbeitManager::ArbeitManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

int ArbeitManager::ArrbeitCatTalkIndex() const { return services().store->GetInt("ArrbeitCatTalkIndex", 0); }

void ArbeitManager::SetArrbeitCatTalkIndex(int value) {
  services().store->SetInt("ArrbeitCatTalkIndex", value);
}

void ArbeitManager::ArbeitCatQuestGenerate() {}
void ArbeitManager::ArbeitCatTalkStart() {}
void ArbeitManager::QuestProgress() {}
void ArbeitManager::DayMissionOpenPopUpUIInit() {}
platform::Routine ArbeitManager::ArbeitCatEmploymentLevelUpCorutine() { co_return; }
void ArbeitManager::InvokeBookCafeArbeitCatMove() {}
void ArbeitManager::InvokeBookCafeArbeitStrawCatMove() {}
void ArbeitManager::InvokeKitchenCafeArbeitToriCatMove() {}
void ArbeitManager::InvokeKitchenCafeArbeitRatteCatMove() {}
platform::Routine ArbeitManager::BookCafeArbeitHoduWorkCorutine() { co_return; }
platform::Routine ArbeitManager::BookCafeArbeitStrawWorkCorutine() { co_return; }
platform::Routine ArbeitManager::KitchenArbeitRatteCatMoveWorkCorutine() { co_return; }
void ArbeitManager::ArbeitCatSleepWakeUp() {}
void ArbeitManager::ArbeitCatSleepWakeUpAd() {}
void ArbeitManager::ArbeitCatSleepWakeUpVitaNang() {}

void ArbeitManager::ArbeitRecruitPopUpExit() { arbeitPopUp.SetActive(false); }

void ArbeitManager::ArbeitCatSleepWakePopUpExit() {
  arbeitCatWakeUpPopUp.SetActive(false);
  arbeitCatSleepFadeBlack.SetActive(false);
}

}  // namespace game
