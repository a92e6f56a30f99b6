// The room's twelve furniture slots: showing a tier, and the buy effect that plays where it stands.
#include <array>
#include <cstddef>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "missions/QuestManager.h"

namespace game {

namespace {

void SetActiveAt(std::vector<platform::GameObject>& objects, std::size_t i, bool on) {
  if (i < objects.size()) objects[i].SetActive(on);
}

// The tutorial steps that wait for a purchase in the shop.
bool PurchaseStep(int step) { return step == 3 || step == 6 || step == 9; }

}  // namespace

struct ComicBookManager::TierSlot {
  int firstId;
  int effectNumber;
  std::vector<bool>* flags;
  std::vector<platform::GameObject>* objects;
  std::vector<platform::GameObject>* marks;
  bool gate;
};

void ComicBookManager::ShowTier(const TierSlot& slot, int positionId) {
  const int tier = positionId - slot.firstId;
  if (tier < 0 || tier > 3) return;  // another slot's item: this slot and its effect stay as they are
  std::vector<platform::GameObject>& marks = *slot.marks;
  if (slot.flags->size() < kTierListSize) slot.flags->resize(kTierListSize, false);
  for (auto& object : *slot.objects) object.SetActive(false);
  for (std::size_t k = 0; k < 4; ++k) (*slot.flags)[k] = false;
  for (auto& mark : marks) mark.SetActive(false);
  StartCoroutine("BuyEffectCorutine", slot.effectNumber);
  const bool librarian = slot.firstId == 6601;
  if (librarian && !ceoCat.activeSelf()) ceoCat.SetActive(true);

  if (slot.gate) {
    for (int i : comic_tables::kGatePieces[static_cast<std::size_t>(tier)]) {
      if (i >= 0) SetActiveAt(*slot.objects, static_cast<std::size_t>(i), true);
    }
  } else {
    SetActiveAt(*slot.objects, static_cast<std::size_t>(tier), true);
  }
  (*slot.flags)[static_cast<std::size_t>(tier)] = true;
  SetActiveAt(marks, static_cast<std::size_t>(tier), true);
  if (librarian && tier == 0) {
    StartTipLoop();
    tipBtn.SetActive(true);
  }
}

void ComicBookManager::NOneBookSelfBuyUpgrade(int id) { ShowTier({6001, 0, &nOneBookSelfBool, &nOneBookSelf, &nOneBookSelfUseImg, false}, id); }
void ComicBookManager::NTwoBookSelfBuyUpgrade(int id) { ShowTier({6101, 1, &nTwoBookSelfBool, &nTwoBookSelf, &nTwoBookSelfUseImg, false}, id); }
void ComicBookManager::NThreeBookSelfBuyUpgrade(int id) {
  ShowTier({6201, 2, &nThreeBookSelfBool, &nThreeBookSelf, &nThreeBookSelfUseImg, false}, id);
}
void ComicBookManager::NFourBookSelfBuyUpgrade(int id) {
  ShowTier({6301, 3, &nFourBookSelfBool, &nFourBookSelf, &nFourBookSelfUseImg, false}, id);
}
void ComicBookManager::NFiveBookSelfBuyUpgrade(int id) {
  ShowTier({6401, 4, &nFiveBookSelfBool, &nFiveBookSelf, &nFiveBookSelfUseImg, false}, id);
}
void ComicBookManager::NSixBookSelfBuyUpgrade(int id) { ShowTier({6501, 5, &nSixBookSelfBool, &nSixBookSelf, &nSixBookSelfUseImg, false}, id); }
void ComicBookManager::LibrarianTableBuyUpgrade(int id) {
  ShowTier({6601, 6, &librarianTableBool, &librarianTable, &librarianTableUseImg, false}, id);
}
void ComicBookManager::ReturnBookBuyUpgrade(int id) { ShowTier({6701, 7, &returnBookBool, &returnBook, &returnBookUseImg, false}, id); }
void ComicBookManager::GateBuyUpgrade(int id) { ShowTier({6801, 8, &gateBool, &gate, &gateUseImg, true}, id); }
void ComicBookManager::TreeBuyUpgrade(int id) { ShowTier({6901, 9, &treeBool, &tree, &treeUseImg, false}, id); }
void ComicBookManager::LadderBuyUpgrade(int id) { ShowTier({6051, 10, &ladderBool, &ladder, &ladderUseImg, false}, id); }
void ComicBookManager::WallBookBuyUpgrade(int id) { ShowTier({6151, 11, &wallBookBool, &wallBook, &wallBookUseImg, false}, id); }

void ComicBookManager::StartTipLoop() {
  // Showing the first table again (the shop's use, a second purchase) keeps the loop that runs.
  if (comicBookAutoMoneyCorutine.Valid() && !comicBookAutoMoneyCorutine.Finished()) return;
  comicBookAutoMoneyCorutine = StartCoroutine("ComicBookAutoMoneyCorutine");
}

platform::Routine ComicBookManager::BuyEffectCorutine(int itemNum) {
  ++buyEffectsStarted;
  QuestManager& quest = *scene().questManager;
  // The step this purchase answers; it advances once, even when two effects overlap.
  const int step = ComicBookQuestIndex();
  const bool tutorialBuy = PurchaseStep(step);
  auto menuButton = [this](bool on) {
    if (!bottomMenuSet.empty()) bottomMenuSet[0].SetInteractable(on);
  };
  if (tutorialBuy) {
    quest.pointer.Hide(quest.questPoint);
    quest.pointer.Hide(comicBookFadeWhite);
    menuButton(false);
  }
  platform::GameObject effect =
      itemNum >= 0 && static_cast<std::size_t>(itemNum) < buyEffect.size() ? buyEffect[static_cast<std::size_t>(itemNum)]
                                                                          : platform::GameObject{};
  effect.SetActive(true);
  co_await platform::Wait(0.5f);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", false);
  effect.SetActive(false);
  co_await platform::Wait(0.1f);
  if (tutorialBuy && ComicBookQuestIndex() == step) {
    menuButton(true);
    NextQuestIndex();
    QuestProgress();
  }
}

}  // namespace game
