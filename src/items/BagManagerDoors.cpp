// The bag's door: the catnip lesson holds the screen.
#include "items/BagManager.h"

namespace game {

bool BagManager::HoldsOffPopUps() const { return catNipTutorialBool; }

}  // namespace game
