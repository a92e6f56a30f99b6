#include "garret/SilverVineManager.h"

#include "items/BagManager.h"

namespace game {

SilverVineManager::SilverVineManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

void SilverVineManager::QuestProgress() {}

void SilverVineManager::SilverVineWaterCorutineStop() {
  if (silverVineWaterCorutine.Valid()) StopCoroutine(silverVineWaterCorutine);
}

void SilverVineManager::SilverVineWaterCorutineStart() {
  if (silverVineWaterCorutine.Valid()) StartCoroutine(silverVineWaterCorutine);
}

void SilverVineManager::SilverVineWater(const std::string& kind) { (void)kind; }

void SilverVineManager::SilverVineFruitGet(bool adBool) {
  if (!bagManager) return;
  int* fruits[kPlants] = {&bagManager->silverVineFruit0, &bagManager->silverVineFruit1,
                          &bagManager->silverVineFruit2, &bagManager->silverVineFruit3,
                          &bagManager->silverVineFruit4, &bagManager->silverVineFruit5,
                          &bagManager->silverVineFruit6};
  if (silverVineFruitSelect < 0 || silverVineFruitSelect >= kPlants) return;
  *fruits[silverVineFruitSelect] += adBool ? 2 : 1;
}

}  // namespace game
