// The workers' door: a restored save shows the hired workers on the floor.
#include "workers/ArbeitManager.h"

namespace game {

void ArbeitManager::OnRestored() {
  for (size_t j = 0; j < arbeitCatEmployBool.size(); ++j) {
    if (arbeitCatEmployBool[j] && j < bookCafeArbeitCat.size()) bookCafeArbeitCat[j].SetActive(true);
  }
}

}  // namespace game
