#include "garret/SilverVineManager.h"

#include "items/BagManager.h"

namespace game {

SilverVineManager::SilverVineManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void SilverVineManager::QuestProgress() {}

void SilverVineManager::SilverVineWaterCorutineStop() {
  if (silverVineWaterCorutine.Valid()) StopCoroutine(silverVineWaterCorutine);
}

void SilverVineManager::SilverVineWaterCorutineStart() {
  if (silverVineWaterCorutine.Valid()) StartCoroutine(silverVineWaterCorutine);
}

void SilverVineManager::SilverVineWater(const std::string& kind) { (void)kind; }

void SilverVineManager::SilverVineFruitGet(bool adBool) {
  int* fruits[kPlants] = {&scene().bagManager->silverVineFruit0, &scene().bagManager->silverVineFruit1,
                          &scene().bagManager->silverVineFruit2, &scene().bagManager->silverVineFruit3,
                          &scene().bagManager->silverVineFruit4, &scene().bagManager->silverVineFruit5,
                          &scene().bagManager->silverVineFruit6};
  if (silverVineFruitSelect < 0 || silverVineFruitSelect >= kPlants) return;
  *fruits[silverVineFruitSelect] += adBool ? 2 : 1;
}

}  // namespace game
