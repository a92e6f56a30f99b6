// The room's twelve furniture slots: showing a tier, and the buy effect that plays where it stands.
#include <array>
#include <cstddef>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_room_slots.h"
#include "comic_room/comic_tables.h"
#include "missions/QuestManager.h"

namespace game {

namespace {

using platform::SetActiveAt;

}  // namespace

// Finds the slot from the list pointer and the id, switches off what the slot showed before, then
// switches on one tier. The flag, the object and the mark change together here, so they name the
// same tier afterwards.
void ComicBookManager::ShowTier(std::vector<bool> ComicBookManager::*inUse, int positionId) {
  const RoomSlot<ComicBookManager>* slot = SlotOf(ComicRoomSlots(), inUse, positionId);
  if (!slot) return;  // another slot's item: this slot and its effect stay as they are
  const int tier = slot->TierOf(positionId);
  std::vector<bool>& flags = this->*inUse;
  std::vector<platform::GameObject>& objects = this->*(slot->tiers);
  std::vector<platform::GameObject>& marks = this->*(slot->useMarks);
  // The saved list is empty until the slot's first purchase, so it is grown before flags are
  // written by index.
  if (flags.size() < kTierListSize) flags.resize(kTierListSize, false);
  for (auto& object : objects) object.SetActive(false);
  // Tiers run from 0 to 3, so only these four entries are cleared; the rest of the list is left as
  // it is.
  for (std::size_t k = 0; k < 4; ++k) flags[k] = false;
  for (auto& mark : marks) mark.SetActive(false);
  StartCoroutine("BuyEffectCorutine", slot->effect[static_cast<std::size_t>(tier)]);
  const bool librarian = inUse == &ComicBookManager::librarianTableBool;
  if (librarian && !ceoCat.activeSelf()) ceoCat.SetActive(true);

  // The gate's objects are not numbered by tier: a table row gives the object numbers for the
  // tier, and a negative entry is an empty place. Every other slot uses the tier itself as the
  // object index.
  if (inUse == &ComicBookManager::gateBool) {
    for (int i : comic_tables::kGatePieces[static_cast<std::size_t>(tier)]) {
      if (i >= 0) SetActiveAt(objects, static_cast<std::size_t>(i), true);
    }
  } else {
    SetActiveAt(objects, static_cast<std::size_t>(tier), true);
  }
  flags[static_cast<std::size_t>(tier)] = true;
  SetActiveAt(marks, static_cast<std::size_t>(tier), true);
  // Only the first librarian table starts the tips and brings up their button; a higher tier
  // leaves both as they are.
  if (librarian && tier == 0) {
    StartTipLoop();
    tipBtn.SetActive(true);
  }
}

// These twelve calls differ only in the tier list they pass, and that list tells ShowTier which
// slot is meant.
void ComicBookManager::NOneBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nOneBookSelfBool, id); }
void ComicBookManager::NTwoBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nTwoBookSelfBool, id); }
void ComicBookManager::NThreeBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nThreeBookSelfBool, id); }
void ComicBookManager::NFourBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nFourBookSelfBool, id); }
void ComicBookManager::NFiveBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nFiveBookSelfBool, id); }
void ComicBookManager::NSixBookSelfBuyUpgrade(int id) { ShowTier(&ComicBookManager::nSixBookSelfBool, id); }
void ComicBookManager::LibrarianTableBuyUpgrade(int id) { ShowTier(&ComicBookManager::librarianTableBool, id); }
void ComicBookManager::ReturnBookBuyUpgrade(int id) { ShowTier(&ComicBookManager::returnBookBool, id); }
void ComicBookManager::GateBuyUpgrade(int id) { ShowTier(&ComicBookManager::gateBool, id); }
void ComicBookManager::TreeBuyUpgrade(int id) { ShowTier(&ComicBookManager::treeBool, id); }
void ComicBookManager::LadderBuyUpgrade(int id) { ShowTier(&ComicBookManager::ladderBool, id); }
void ComicBookManager::WallBookBuyUpgrade(int id) { ShowTier(&ComicBookManager::wallBookBool, id); }

void ComicBookManager::StartTipLoop() {
  // Showing the first table again (the shop's use, a second purchase) keeps the loop that runs.
  if (comicBookAutoMoneyCorutine.Valid() && !comicBookAutoMoneyCorutine.Finished()) return;
  // The handle is kept because the test above reads it to see whether a loop still runs.
  comicBookAutoMoneyCorutine = StartCoroutine("ComicBookAutoMoneyCorutine");
}

// Plays one effect for 1.4 s in all: shown for 0.5 s, animated for 0.8 s, then hidden for 0.1 s
// before the tutorial may go on.
platform::Routine ComicBookManager::BuyEffectCorutine(int itemNum) {
  ++buyEffectsStarted;
  QuestManager& quest = *scene().questManager;
  // The step this purchase answers; it advances once, even when two effects overlap.
  const int step = ComicBookQuestIndex();
  const bool tutorialBuy = TutorialPurchaseStep(step);
  auto menuButton = [this](bool on) {
    if (!bottomMenuSet.empty()) bottomMenuSet[0].SetInteractable(on);
  };
  // A purchase the tutorial waits for takes the pointers away and locks the shop button until the
  // effect is over.
  if (tutorialBuy) {
    quest.pointer.Hide(quest.questPoint);
    quest.pointer.Hide(comicBookFadeWhite);
    menuButton(false);
  }
  // A number outside the list gives an empty object instead of a read past the end, and the
  // routine still runs on to the tutorial step.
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
  // The stored step is read again after the waits. If two effects began at step 5 and the first
  // moved the tutorial to 6, the second finds 6 instead of 5 and advances nothing.
  if (tutorialBuy && ComicBookQuestIndex() == step) {
    menuButton(true);
    NextQuestIndex();
    QuestProgress();
  }
}

}  // namespace game
