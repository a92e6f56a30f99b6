// The workers' doors: a restored save shows the hired workers on the floor; the first visit and the lesson
// hold the screen.
#include "workers/ArbeitManager.h"

namespace game {

void ArbeitManager::OnRestored() {
  for (size_t j = 0; j < arbeitCatEmployBool.size(); ++j) {
    if (arbeitCatEmployBool[j] && j < bookCafeArbeitCat.size()) bookCafeArbeitCat[j].SetActive(true);
  }
}

// The first worker's visit and the workers' lesson hold the screen.
bool ArbeitManager::HoldsOffPopUps() const { return servArbeitCatFirstVisitBool || arbeitCatTutoBool; }

// So do they for the day's check-in board.
bool ArbeitManager::HoldsOffCheckIn() const { return arbeitCatTutoBool || servArbeitCatFirstVisitBool; }

// A tap on the shared dim closes this room's windows.
void ArbeitManager::OnDimTapped() {
  ArbeitRecruitPopUpExit();
  ArbeitCatSleepWakePopUpExit();
}

}  // namespace game
