// The bag's door: the catnip lesson holds the screen.
#include "items/BagManager.h"

namespace game {

bool BagManager::HoldsOffPopUps() const { return catNipTutorialBool; }

// A tap on the shared dim closes this room's windows.
void BagManager::OnDimTapped() {
  BagSetUIExit();
}

}  // namespace game
