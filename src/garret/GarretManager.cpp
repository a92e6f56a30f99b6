#include "garret/GarretManager.h"

#include "frame/GameManager.h"
#include "items/ItemManager.h"

namespace game {

GarretManager::GarretManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void GarretManager::GarretRoomCatReturnVisitTimeStartCheck() {
  if (!garretOpenBool) return;
  int away = scene().gameManager->timeAfterLastPlay();
  for (std::size_t id = 0; id < returnVisitTime.size() && id < static_cast<std::size_t>(kGarretCats); ++id) {
    if (returnVisitTime[id] > 0) returnVisitTime[id] -= static_cast<float>(away);
  }
}

void GarretManager::QuestProgress() {}

void GarretManager::GarretRoomCatCome() {}

void GarretManager::GarretWarningUIExit() {
  garretWarningSet.SetActive(false);
  scene().itemManager->fadeBlack.SetActive(false);
}

void GarretManager::GarretCatDictionaryUIExit() {
  platform::Vec3 p = garretCatDictionaryContent.localPosition();
  garretCatDictionaryContent.SetLocalPosition({p.x, 0.0f, p.z});
  catExclamationMarkImg.SetActive(false);
  garretMoveExImg.SetActive(false);
  for (const auto& mark : garretCatDiaryExclamImg) {
    if (mark.activeSelf()) {
      catExclamationMarkImg.SetActive(true);
      garretMoveExImg.SetActive(true);
      break;
    }
  }
  for (auto& portrait : gCatDictionaryCatImg) portrait.SetInteractable(true);
  garretCatDictionarySet.SetActive(false);
  scene().itemManager->fadeBlack.SetActive(false);
}

}  // namespace game
