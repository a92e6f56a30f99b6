#include "stories/CatStoryManager.h"

#include "catalogue/GuestCatManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "platform/format.h"
#include "platform/tween.h"
#include "shop/AdManager.h"

namespace game {

namespace {

// Story-cat index 0-31 -> guest cat index 0-38 (the seven garret cats 16-22 have no story).
int GuestCatIndexOfQuest(int catQuestIndex) {
  int storyCat = catQuestIndex % 32;
  return storyCat < 16 ? storyCat : storyCat + 7;
}

template <class T>
void FillWhenShort(std::vector<T>& list, std::size_t size, T value) {
  if (list.size() < size) list.resize(size, value);
}

void ShowAt(std::vector<platform::GameObject>& objects, int index, bool on) {
  if (index >= 0 && static_cast<std::size_t>(index) < objects.size()) objects[index].SetActive(on);
}

}  // namespace

CatStoryManager::CatStoryManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void CatStoryManager::Awake() {
  ObjectInit();
  GuestCatGenerate();
}

void CatStoryManager::ObjectInit() {
  FillWhenShort(catQuestCompltedBool, kQuestListSize, false);
  FillWhenShort(catQuestAcceptBool, kQuestListSize, false);
  FillWhenShort(catQuestProgressOneCnt, kQuestListSize, 0);
  FillWhenShort(catQuestProgressTwoCnt, kQuestListSize, 0);
  FillWhenShort(catQuestProgressThreeCnt, kQuestListSize, 0);
  FillWhenShort(catQuestReadyBool, kQuestListSize, false);
}

void CatStoryManager::GuestCatGenerate() { questCatList.clear(); }

bool CatStoryManager::ValidQuest(int catQuestIndex) const {
  return catQuestIndex >= 0 && catQuestIndex < kQuestCount &&
         static_cast<std::size_t>(catQuestIndex) < catQuestAcceptBool.size();
}

void CatStoryManager::SetResourceButtonsInteractable(bool on) {
  for (auto& button : resourceBtns) button.SetInteractable(on);
}

void CatStoryManager::CatQuestAccept(int catIndex) {
  if (!ValidQuest(catIndex)) return;
  catStoryIndex = catIndex;
  SetResourceButtonsInteractable(false);
  scene().itemManager->FadeBlickExit();
  scene().uIManager->MovePlace("BookCafe");
  catStoryFadeBlack.SetActive(true);
  catQuestBool = true;
  catQuestAcceptBool[catIndex] = true;
  if (catIndex >= 32 && catIndex < 64) {
    CatQuestStop();  // part two has no scene
    return;
  }
  QuestCatTalk(catIndex, 0);
}

void CatStoryManager::CatQuestStop() {
  ShowAt(questCatIconExImg, catStoryIndex, true);
  catStoryFadeBlack.SetActive(false);
  catQuestBool = false;
  SetResourceButtonsInteractable(true);
}

void CatStoryManager::QuestCatTalk(int catQuestIndex, int catTalkIndex) {
  (void)catTalkIndex;
  // No dialogue lines are loaded for any quest yet: a scene with nothing to say ends at once
  // instead of leaving the whole game held off behind its backdrop.
  if (catQuestBool && catQuestIndex == catStoryIndex) CatQuestStop();
}

void CatStoryManager::CatStoryIllustration(int catStoryIndex) { (void)catStoryIndex; }

void CatStoryManager::QuestProgress() {
  if (CatStoryTutorialTalkIndex > 26) return;
  ++CatStoryTutorialTalkIndex;
}

void CatStoryManager::CatQuestUiCallExit() {
  scene().adManager->ToggleAd(false);
  catQuestSet.SetActive(false);
  for (const auto& mark : questCatIconExImg) {
    if (mark.activeSelf()) {
      questCatExImg.SetActive(true);
      break;
    }
  }
}

void CatStoryManager::QuestDescPopUpExit() {
  services().tweens->DOScale(catQuestDescPopUpSet, 0.0f, 0.2f);
  catQuestDescFadeBlack.SetActive(false);
}

void CatStoryManager::CatQuestRewardUiCall() {
  int q = selectQuestIndex;
  if (!ValidQuest(q) || static_cast<std::size_t>(q) >= catQuestCompltedBool.size()) return;
  catQuestCompltedBool[q] = true;
  int guestCat = GuestCatIndexOfQuest(q);
  auto& grades = scene().guestCatManager->catMedalGrade;
  if (static_cast<std::size_t>(guestCat) >= grades.size()) grades.resize(guestCat + 1, 0);
  grades[guestCat] += 1;
  if (static_cast<std::size_t>(guestCat) >= catDiaryDescExImgBool.size()) {
    catDiaryDescExImgBool.resize(guestCat + 1, false);
  }
  catDiaryDescExImgBool[guestCat] = true;
  catDiaryDescExImg.SetActive(true);
  ShowAt(catDiaryUIExImg, guestCat, true);
  for (auto& badge : bottomCatDiaryExImg) badge.SetActive(true);
  if (q < 32) catStoryMarkImg[0].SetActive(true);
  if (q >= 64) catStoryMarkImg[1].SetActive(true);
}

void CatStoryManager::BottomDictionryExImg() {
  for (auto& badge : scene().guestCatManager->bottomDictionryExImg) badge.SetActive(true);
}

void CatStoryManager::RaiseFirstCounterBelowTarget(size_t catQuestIndex, int64_t amount) {
  const bool tracked = catQuestAcceptBool.size() > catQuestIndex && catQuestCompltedBool.size() > catQuestIndex &&
                       catQuestProgressOneCnt.size() > catQuestIndex && questCatList.size() > catQuestIndex &&
                       !questCatList[catQuestIndex].catQuestCompleteCnt.empty();
  if (!tracked || !catQuestAcceptBool[catQuestIndex] || catQuestCompltedBool[catQuestIndex]) return;
  int32_t& counter = catQuestProgressOneCnt[catQuestIndex];
  if (counter < questCatList[catQuestIndex].catQuestCompleteCnt[0])
    counter = platform::SaturateToInt32(int64_t{counter} + amount);
}

}  // namespace game
