// The cafe's furniture tiers: the show-tier operation of every slot, the cushion look and the buy effect.
#include "cafe/buy_effect.h"
#include "cafe/BookCafeManager.h"
#include "cafe/cafe_slots.h"
#include "cafe/cafe_tables.h"
#include "cafe/furniture_tables.h"
#include "missions/QuestManager.h"
#include "platform/tween.h"
#include "workers/ArbeitManager.h"

namespace game {

namespace {

using platform::GameObject;

// The first tiers of a slot a switch touches: the four tier objects, flags and marks.
constexpr size_t kTiers = 4;

void EnsureTiers(std::vector<bool>& inUse) {
  if (inUse.size() < kTiers) inUse.resize(kTiers, false);
}

// Fades a shown picture in from transparent to the colour it has at rest. A fade still running
// is finished first, so a replay starts from the picture's real colour.
void FadeIn(platform::Tweens& tweens, GameObject picture) {
  tweens.Kill(picture, true);
  platform::Image* image = picture.GetImage();
  if (!image) return;
  const platform::Color rest = image->color;
  image->color.a = 0;
  tweens.DOColor(picture, rest, furniture_tables::kFadeSeconds);
}

// The switch every slot but the cushions shares: effect, hide all, show tier k with its flag and mark.
// Returns k, or -1 for an id outside the slot that keeps its flags in `inUseList`.
int SwitchTier(BookCafeManager& cafe, platform::Tweens& tweens, std::vector<bool> BookCafeManager::*inUseList,
               int itemId) {
  const RoomSlot<BookCafeManager>* row = SlotOf(CafeSlots(), inUseList, itemId);
  if (!row) return -1;
  std::vector<GameObject>& tiers = cafe.*(row->tiers);
  std::vector<bool>& inUse = cafe.*(row->inUse);
  std::vector<GameObject>& marks = cafe.*(row->useMarks);
  const int k = row->TierOf(itemId);
  const int effect = row->effect[static_cast<size_t>(k)];
  if (effect != kNoEffect) cafe.StartCoroutine("BuyEffectCorutine", effect);
  EnsureTiers(inUse);
  for (size_t i = 0; i < kTiers; ++i) {
    if (i < tiers.size()) tiers[i].SetActive(false);
    inUse[i] = false;
    if (i < marks.size()) marks[i].SetActive(false);
  }
  const size_t t = static_cast<size_t>(k);
  if (t < tiers.size()) {
    tiers[t].SetActive(true);
    if (row->fadeIn) FadeIn(tweens, tiers[t]);
  }
  inUse[t] = true;
  if (t < marks.size()) marks[t].SetActive(true);
  return k;
}

}  // namespace

void BookCafeManager::ShowTier(int itemId) {
  if (const RoomSlot<BookCafeManager>* row = CafeSlotOf(itemId)) row->shop.showTier(scene(), itemId);
}

void BookCafeManager::CounterBuyUpgrade(int counterId) {
  for (GameObject sign : {electronic, groupRoomElectronic, hanokElectronic, groupRoomHanokElectronic}) sign.SetActive(false);
  const int k = SwitchTier(*this, *services().tweens, &BookCafeManager::countBool, counterId);
  if (k < 0) return;
  for (GameObject o : groupRoomCounter) o.SetActive(false);
  groupRoomCounter[static_cast<size_t>(k)].SetActive(true);
  if (k == 2) {
    electronic.SetActive(true);
    FadeIn(*services().tweens, electronic);
    groupRoomElectronic.SetActive(true);
  } else if (k == 3) {
    hanokElectronic.SetActive(true);
    FadeIn(*services().tweens, hanokElectronic);
    groupRoomHanokElectronic.SetActive(true);
  }
}

// Table N opens its seat: the cushion that stands for the seat shows (fading in from table 2 on).
void BookCafeManager::NOneTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nOneTableBool, counterId) < 0) return;
  TableSeatShow(0);
}
void BookCafeManager::NTwoTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nTwoTableBool, counterId) < 0) return;
  TableSeatShow(1);
}
void BookCafeManager::NThreeTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nThreeTableBool, counterId) < 0)
    return;
  TableSeatShow(2);
}
void BookCafeManager::NFourTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nFourTableBool, counterId) < 0)
    return;
  TableSeatShow(3);
}
void BookCafeManager::NFiveTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nFiveTableBool, counterId) < 0)
    return;
  TableSeatShow(4);
}
void BookCafeManager::NSixTableBuyUpgrade(int counterId) {
  if (SwitchTier(*this, *services().tweens, &BookCafeManager::nSixTableBool, counterId) < 0) return;
  TableSeatShow(5);
  if (CafeSlotOf(counterId)->TierOf(counterId) != 0) return;
  // The sixth table's first tier brings the worker tutorial, once.
  scene().questManager->questCompleteSpeachBtn.SetActive(false);
  ArbeitManager& arbeit = *scene().arbeitManager;
  if (arbeit.ArrbeitCatTalkIndex() == 0) {
    arbeit.arbeitCatTutoBool = true;
    arbeit.ArbeitCatQuestGenerate();
    arbeit.ArbeitCatTalkStart();
  }
}

void BookCafeManager::TableSeatShow(int seat) {
  const size_t s = static_cast<size_t>(seat);
  if (sittingCushionBool.size() <= s) sittingCushionBool.resize(s + 1, false);
  sittingCushionBool[s] = true;
  if (s >= sittingCushion.size()) return;
  sittingCushion[s].SetActive(true);
  if (seat > 0) FadeIn(*services().tweens, sittingCushion[s]);
}

void BookCafeManager::AirConditionerBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::airConditionerBool, counterId);
}
void BookCafeManager::FootHoldBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::footHoldBool, counterId);
}
void BookCafeManager::SnackBarBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::snackBarBool, counterId);
  ShowSnackBarMoneyBox();
}

// The snack bar's money box stands on the floor once a snack bar does.
void BookCafeManager::ShowSnackBarMoneyBox() {
  guestCatTableMoneyBox[static_cast<size_t>(cafe_tables::kSeats)].SetActive(SnackBarShown());
}
void BookCafeManager::StairsBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::stairsBool, counterId);
}
void BookCafeManager::WallBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::wallBool, counterId);
}
void BookCafeManager::WindowBuyUpgrade(int counterId) {
  SwitchTier(*this, *services().tweens, &BookCafeManager::bookcafeWindowBool, counterId);
}

// One cushion set for the six seats: the tier changes the pictures, the tables decide which seats show.
void BookCafeManager::SittingCushionBuyUpgrade(int counterId) {
  const RoomSlot<BookCafeManager>* row = SlotOf(CafeSlots(), &BookCafeManager::sittingCushionLevelBool, counterId);
  if (!row) return;
  const int tier = row->TierOf(counterId) + 1;
  if (sittingCushionLevelBool.size() < kTiers) sittingCushionLevelBool.resize(kTiers, false);
  for (size_t i = 0; i < sittingCushionLevelBool.size(); ++i) sittingCushionLevelBool[i] = false;
  for (GameObject mark : sittingCushionUseImg) mark.SetActive(false);
  if (tier == 1) {
    StartCoroutine("BuyEffectCorutine", 1);
    sittingCushion[0].SetActive(true);
    FadeIn(*services().tweens, sittingCushion[0]);
  } else {
    for (int e = furniture_tables::kCushionEffectFirst; e <= furniture_tables::kCushionEffectLast; ++e)
      StartCoroutine("BuyEffectCorutine", e);
  }
  sittingCushionLevelBool[static_cast<size_t>(tier - 1)] = true;
  CushionSprites(tier);
  sittingCushionUseImg[static_cast<size_t>(tier - 1)].SetActive(true);
}

void BookCafeManager::SittingCushionImgSprite() {
  for (GameObject mark : sittingCushionUseImg) mark.SetActive(false);
  for (size_t t = 0; t < kTiers && t < sittingCushionLevelBool.size(); ++t) {
    if (!sittingCushionLevelBool[t]) continue;
    CushionSprites(static_cast<int>(t) + 1);
    sittingCushionUseImg[t].SetActive(true);
    return;
  }
}

void BookCafeManager::CushionSprites(int tier) {
  const furniture_tables::CushionLook look = furniture_tables::CushionLookOf(tier);
  for (size_t i = 0; i < sittingCushion.size(); ++i) {
    const size_t sprite = static_cast<size_t>(i % 2 == 0 ? look.even : look.odd);
    if (sprite < sittingCushionSprite.size() && !sittingCushionSprite[sprite].empty())
      sittingCushion[i].SetSprite(sittingCushionSprite[sprite]);
  }
}

bool BookCafeManager::TierInUse(int itemId) const { return game::TierInUse(*this, CafeSlots(), itemId); }

platform::Routine BookCafeManager::BuyEffectCorutine(int itemNum) {
  if (itemNum < 0 || static_cast<size_t>(itemNum) >= buyEffect.size()) return platform::Routine();
  return BuyEffectRoutine(buyEffect[static_cast<size_t>(itemNum)], 0.3f);
}

}  // namespace game
