// Opening the room, buying its four levels and showing each level's bought pieces.
#include "group_rooms/GroupRoomManager.h"

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "group_rooms/group_room_slots.h"
#include "group_rooms/group_tables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/shop_tables.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::At;

// ---- Opening and levels ----

bool GroupRoomManager::OpeningAllowed() const {
  // True only before the first opening (talk step 0), with enough popularity and money, and while
  // no tour, quest or first cat visit is in progress.
  const GameManager& game = *scene().gameManager;
  return game.Popularity() >= group_tables::kOpenPopularity && game.Money() >= group_tables::kOpenPrice &&
         !reservationTutorialBool && ReservationTalkIndex() == 0 && !scene().comicBookManager->comicbookQuestTutoBool &&
         !scene().bookCafeManager->firstCatVisitBool && !scene().catStoryManager->catQuestBool;
}

// Tests popularity first and money second, so a player short of both hears about popularity. What
// remains is a tour, quest or visit in the way, which gets the general line.
void GroupRoomManager::SayWhyNotOpen() {
  static const group_tables::Texts kOpensAt = {"단체방은 인기도 {n}부터 열 수 있어요.", "The group room opens at {n} popularity.",
                                               "団体部屋は人気度{n}から開けます。", "团体房间在人气度达到{n}后开放。",
                                               "團體房間在人氣度達到{n}後開放。"};
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  if (game.Popularity() < group_tables::kOpenPopularity) return ui.SayWhy(kOpensAt, group_tables::kOpenPopularity);
  if (game.Money() < group_tables::kOpenPrice) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  ui.SayWhyNotNow();
}

// Never ends; it looks again every half second. The button can therefore lag behind the real state
// for that long, which is why GroupRoomOpenStart() makes its own checks.
platform::Routine GroupRoomManager::ReservationTutorialCheck() {
  while (true) {
    groupRoomOpenBtn.SetInteractable(OpeningAllowed());
    co_await platform::Wait(0.5f);
  }
}

void GroupRoomManager::GroupRoomOpenUICall() {
  services().sound->PostEvent("Click");
  groupRoomOpenSet.SetActive(true);
  groupRoomOpenSetFadeBlack.SetActive(true);
}

void GroupRoomManager::GroupRoomOpenUIExit() {
  groupRoomOpenSet.SetActive(false);
  groupRoomOpenSetFadeBlack.SetActive(false);
}

// SpendMoney() comes last among the tests because it takes the price; a refusal before it, or by
// it, changes nothing. Talk step 0 means the room was never opened, so an opened room is not
// charged again.
void GroupRoomManager::GroupRoomOpenStart() {
  GameManager& game = *scene().gameManager;
  if (game.Popularity() < group_tables::kOpenPopularity || ReservationTalkIndex() != 0) return;
  if (!game.SpendMoney(group_tables::kOpenPrice)) return;
  // The tab list may be empty, and indexing it then would be undefined behaviour.
  if (!scene().itemManager->groupComicBookLeftTabSet.empty()) scene().itemManager->groupComicBookLeftTabSet[0].SetActive(true);
  GroupRoomOpenUIExit();
  // The tour's flag is raised before QuestProgress() and WatchTheTour(), so both run with the tour
  // already marked as running.
  reservationTutorialBool = true;
  QuestProgress();
  WatchTheTour();
}

void GroupRoomManager::GroupRoomBuyItemPopUp() {
  services().sound->PostEvent("Click");
  scene().fadeBlack.SetActive(true);
  scene().itemManager->CommonUpgradePopUpCall("GroupRoom");
}

// Fills the purchase pop-up for one level and grows it from nothing to full size in 0.3 seconds.
// The level is remembered in buyPopUpLevel, which GroupRoomBuyUpgrade() and SayWhyNoLevel() work
// from, so it has to be set before the pop-up can be answered.
void GroupRoomManager::GroupRoomBuyUpgradePopUp(int level) {
  platform::Tweens& tweens = *services().tweens;
  groupRoomBuyPopUp.SetActive(true);
  groupRoomBuyPopUp.SetLocalScale(0.0f);
  tweens.DOScale(groupRoomBuyPopUp, 1.0f, 0.3f);
  scene().itemManager->buyPopupFadeBlack.SetActive(true);
  warningTxt.SetActive(false);
  buyPopUpLevel = level;
  // At talk step 4 the tour's hand points at the buy button.
  if (ReservationTalkIndex() == 4) PointAt(groupRoomPopUpPoint, itemPopUpBuyBtn, -1);
  const group_tables::Level* l = group_tables::LevelOf(level);
  if (!l) return;
  const int language = services().localization->CurrentIndex();
  // Levels count from 1 and sprites from 0, and the null check above keeps unknown levels away
  // from this index.
  itemImg.SetSprite(itemSprite[static_cast<size_t>(level - 1)]);
  if (language >= 0) {
    const size_t li = static_cast<size_t>(language);
    ItemNameTxt.SetText(l->name[li]);
    ItemNameDesc.SetText(l->desc[li]);
    itemLiftConditionTxt.SetText(l->condition[li]);
  }
  ItemAbility0Txt.SetText(platform::ToText(l->gain));
  ItemAbility1Txt.SetText(platform::ToText(l->gain));
  itemPriceTxt.SetText(platform::FormatN0(l->price));
  const GameManager& game = *scene().gameManager;
  // Level 1 is exempt: it is the purchase that makes the room usable, so no group can be inside
  // yet.
  const bool groupInside = level >= 2 && reservationTime[static_cast<size_t>(reservationIdSave)] > 0;
  warningTxt.SetActive(groupInside);
  platform::ui::ShowLive(itemPopUpBuyBtn, game.Money() >= l->price && game.Popularity() >= l->popularity && !groupInside);
}

// Gives the first reason that applies: unknown level, group inside, money, then popularity. Keep
// these conditions in step with those in GroupRoomBuyUpgrade(), or the player is told the wrong
// reason.
void GroupRoomManager::SayWhyNoLevel() {
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  const group_tables::Level* l = group_tables::LevelOf(buyPopUpLevel);
  if (!l) return ui.SayWhyNotNow();
  if (buyPopUpLevel >= 2 && AnyVisitRunning()) return ui.SayWhy(group_tables::GroupInsideLine());
  if (game.Money() < l->price) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  if (game.Popularity() < l->popularity) return ui.SayWhy(shop_tables::NotEnoughPopularityLine());
  ui.SayWhyNotNow();
}

// Levels are bought strictly one after another: with level 1 owned only level 2 passes. A repeated
// tap fails the same test, because groupRoomBuyLevel has already moved on.
void GroupRoomManager::GroupRoomBuyUpgrade() {
  const group_tables::Level* l = group_tables::LevelOf(buyPopUpLevel);
  // The level's conditions are checked here as well as on the button: a refused buy changes nothing.
  if (!l || buyPopUpLevel != groupRoomBuyLevel + 1) return;
  GameManager& game = *scene().gameManager;
  if (game.Popularity() < l->popularity) return;
  if (buyPopUpLevel >= 2 && AnyVisitRunning()) return;
  // Paying is the last test, so no later refusal can follow a spent price. A level priced 0 skips
  // SpendMoney() altogether.
  if (l->price > 0 && !game.SpendMoney(l->price)) return;
  scene().uIManager->MovePlace("GroupRoom");
  game.SetPopularity(game.Popularity() + l->gain);
  ShowLevelLook(buyPopUpLevel, true);
  groupRoomBuyLevel = buyPopUpLevel;
  // Only the first level turns the locked room into a usable one: the cover goes, the reservation
  // table appears and the tour moves on one step. The talk is started while the stored step is
  // still the old one.
  if (buyPopUpLevel == 1) {
    groupRoomBuyBack.SetActive(false);
    reservationTableBtn.SetActive(true);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  ItemManager& items = *scene().itemManager;
  items.ItemPopUpExit();
  items.CommonUpgradePopUpExit();
  items.FadeBlickExit();
  // Runs after groupRoomBuyLevel is stored, so the refresh sees the new level.
  ReservationListRefresh();
}

// Puts the room into the look of one level. For each kind it hides the tiers below the level's
// count and then shows at most one; tiers from the level upward are not hidden. Other levels than
// 1-4 do nothing.
void GroupRoomManager::ShowLevelLook(int level, bool fade) {
  if (level < 1 || level > 4) return;
  struct Kind {
    std::vector<platform::GameObject>* tiers;
    std::array<int, 4> shown;  // the tier shown at each level, -1 none
    bool fades;
  };
  // The tier usually equals level - 1. The exceptions are the table at level 3 and the flower pot
  // at level 4, which show none.
  const Kind kinds[] = {
      {&groupRoomExTend, {0, 1, 2, 3}, true},          {&groupRoomTable, {0, 1, -1, 3}, true},
      {&groupRoomSittingCushion, {0, 1, 2, 3}, false}, {&groupRoomFlowerPot, {0, 1, 2, -1}, false},
      {&groupRoomMassageChair, {0, 1, 2, 3}, false},   {&groupRoomFootHold, {0, 1, 2, 3}, true},
      {&groupRoomWatch, {0, 1, 2, 3}, true},
  };
  for (const Kind& kind : kinds) {
    const int shown = kind.shown[static_cast<size_t>(level - 1)];
    // Hiding comes before the -1 test, so a kind without a piece ends up empty: at level 3 the
    // table's tiers 0, 1 and 2 all go dark.
    for (int t = 0; t < level; ++t) At(*kind.tiers, t).SetActive(false);
    if (shown < 0) continue;
    platform::GameObject piece = At(*kind.tiers, shown);
    piece.SetActive(true);
    if (fade && kind.fades) FadeIn(piece, 1.5f);
  }
}

// The member pointer names the list of pieces to change, and the slot found for the item must own
// that same list. Lower tiers are hidden and the item's own is shown; a higher tier already
// visible stays.
void GroupRoomManager::ShowTier(std::vector<platform::GameObject> GroupRoomManager::*pieces, int itemId, bool fade) {
  const RoomSlot<GroupRoomManager>* slot = SlotOf(GroupRoomSlots(), itemId);
  if (!slot || slot->tiers != pieces) return;  // another slot's item
  std::vector<platform::GameObject>& tiers = this->*pieces;
  const int tier = slot->TierOf(itemId);
  for (int k = 0; k < tier && static_cast<std::size_t>(k) < tiers.size(); ++k) tiers[static_cast<size_t>(k)].SetActive(false);
  // A tier without an object in the scene shows nothing, though the lower tiers are hidden by
  // then.
  if (static_cast<std::size_t>(tier) >= tiers.size()) return;
  platform::GameObject shown = tiers[static_cast<size_t>(tier)];
  shown.SetActive(true);
  if (fade && slot->fadeIn) FadeIn(shown, 1.5f);
}

void GroupRoomManager::ShowBoughtPieces() {
  // The single pieces bought in the shop, over the level's look, without fades.
  const std::vector<bool>& bought = scene().itemManager->groupRoomItemBuyBool;
  for (const RoomSlot<GroupRoomManager>& slot : GroupRoomSlots()) {
    // Tiers go upward so that the highest owned one wins: with tiers 0 and 2 bought, tier 0 is
    // shown first, then hidden again when tier 2 appears.
    for (int t = 0; t < int{kSlotTiers}; ++t) {
      const int id = slot.shop.firstId + t;
      // Purchase flags start at 0 for the room's first item, hence the subtraction.
      if (IsOwned(bought, static_cast<size_t>(id - kGroupRoomFirstItem))) ShowTier(slot.tiers, id, false);
    }
  }
}

// This and the methods below each pass their own list, so an item id from another slot is ignored
// by ShowTier().
void GroupRoomManager::GroupRoomExTendBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomExTend, itemId); }
void GroupRoomManager::GroupRoomTableBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomTable, itemId); }
void GroupRoomManager::GroupRoomSittingCushionBuyUpgrade(int itemId) {
  ShowTier(&GroupRoomManager::groupRoomSittingCushion, itemId);
}
void GroupRoomManager::GroupRoomFlowerPotBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFlowerPot, itemId); }
void GroupRoomManager::MassageChairBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomMassageChair, itemId); }
void GroupRoomManager::GroupRoomFootHoldBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFootHold, itemId); }

}  // namespace game
