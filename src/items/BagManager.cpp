#include "items/BagManager.h"

#include "cafe/BookCafeManager.h"
#include "items/ItemManager.h"
#include "platform/kv_store.h"

namespace game {

namespace {
constexpr int kCatNipArrivals = 6;
constexpr int kStoryCatCount = 32;
}  // namespace

BagManager::BagManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

int BagManager::CatNipTutoTalkIndex() const { return services().store->GetInt("CatNipTutoTalkIndex", 0); }

void BagManager::SetCatNipTutoTalkIndex(int value) {
  services().store->SetInt("CatNipTutoTalkIndex", value);
}

void BagManager::CatNipUse(int catIndex) {
  // The cafe draws its guests by story-cat index; anything else (a garret cat) cannot be lured.
  if (catIndex < 0 || catIndex >= kStoryCatCount) return;
  catNipUseImg.SetActive(true);
  if (catNip > 0) catNip -= 1;
  bagSet.SetActive(false);
  scene().bookCafeManager->catNipUseCat = catIndex;
  scene().bookCafeManager->catNipUseCnt = kCatNipArrivals;
  scene().bookCafeManager->catNipUseBool = true;
  catNipUseCntTxt.SetText(std::to_string(kCatNipArrivals));
}

void BagManager::BagItemUse() {}

void BagManager::BagSetUIExit() {
  bagSet.SetActive(false);
  scene().itemManager->fadeBlack.SetActive(false);
}

void BagManager::QuestProgress() {}
void BagManager::SilverVineWaterPlus() {}

}  // namespace game
