// The kitchen's doors: what a restored save shows in the kitchen.
#include "cafe/KitchenManager.h"
#include "cafe/kitchen_slots.h"

namespace game {

void KitchenManager::OnRestored() {
  for (size_t t = 0; t < kSlotTiers; ++t) ShowSavedTier(*this, KitchenSlots(), t, false);
}

}  // namespace game
