/*
 * Prepares the shop's data when the scene is created and puts its windows away when they close.
 * The constructor sizes the ownership lists, then Awake fills the catalogue and pads those lists
 * again in case a save has replaced them. The exits reset the shared pop-up and, during the
 * tutorial, move the pointing hand back to where the player must tap next. Throughout, a list
 * index ties together a catalogue row, its ownership flag and its price tag.
 */
#include "items/ItemManager.h"

#include <iterator>

#include "items/ItemCatalogue.h"
#include "items/popup_tables.h"
#include "frame/TalkManager.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// Only hides: a tag put away here does not come back if its flag is later cleared. There may be
// more tags than flags, as IsOwned answers false past the end.
void HideOwnedPriceTags(const std::vector<bool>& owned, std::vector<platform::GameObject>& priceTags) {
  for (size_t i = 0; i < priceTags.size(); ++i) {
    if (IsOwned(owned, i)) priceTags[i].SetActive(false);
  }
}

}  // namespace

ItemManager::ItemManager(platform::Scheduler* scheduler)
    : Manager(scheduler),
      // A new game owns nothing; a restored save replaces these whole.
      kitchenItemBuyBool(ItemOwnershipSize::kitchenItemBuyBool),
      bookCafeItemBuyBool(ItemOwnershipSize::bookCafeItemBuyBool),
      groupRoomItemBuyBool(ItemOwnershipSize::groupRoomItemBuyBool),
      comicBookItemBuyBool(ItemOwnershipSize::comicBookItemBuyBool),
      bookBuyBool(ItemOwnershipSize::bookBuyBool),
      recipeItemBuyBool(ItemOwnershipSize::recipeItemBuyBool),
      recipeBuyBool(ItemOwnershipSize::recipeBuyBool),
      comicBookRoomItemBuyBool(ItemOwnershipSize::comicBookRoomItemBuyBool) {
  // Started by name, the routine receives a generic argument, which is turned here into the table
  // number it expects.
  RegisterRoutine("WarningSetPanelPopUp",
                  [this](const platform::RoutineArg& a) { return WarningSetPanelPopUp(a.AsInt()); });
  RegisterUpgradeRoutines();
}

void ItemManager::Awake() {
  // The lists must be filled first, because ItemUIInit writes the price and name of every list
  // entry.
  MakeItemGenerate();
  KitchenConditionRecipe();
  ItemUIInit();
}

void ItemManager::MakeItemGenerate() {
  KitchenItemGenerate(kitchenItemList);
  BookCafeItemGenerate(bookCafeItemList);
  GroupRoomItemGenerate(groupRoomItemList);
  ComicBookItemGenerate(comicBookItemList);
  RecipeItemGenerate(recipeItemList);
  ComicBookRoomGenerate(comicBookRoomItemList);
  // A save restored before this point may hold shorter lists.
  PadOwnership(kitchenItemBuyBool, ItemOwnershipSize::kitchenItemBuyBool);
  PadOwnership(bookCafeItemBuyBool, ItemOwnershipSize::bookCafeItemBuyBool);
  PadOwnership(groupRoomItemBuyBool, ItemOwnershipSize::groupRoomItemBuyBool);
  PadOwnership(comicBookItemBuyBool, ItemOwnershipSize::comicBookItemBuyBool);
  // The twin of comicBookItemBuyBool, padded separately, as are the two recipe lists below; both
  // of a pair need the same length.
  PadOwnership(bookBuyBool, ItemOwnershipSize::bookBuyBool);
  PadOwnership(recipeItemBuyBool, ItemOwnershipSize::recipeItemBuyBool);
  PadOwnership(recipeBuyBool, ItemOwnershipSize::recipeBuyBool);
  PadOwnership(comicBookRoomItemBuyBool, ItemOwnershipSize::comicBookRoomItemBuyBool);
}

void ItemManager::ItemBuyPriceTxtVisible() {
  HideOwnedPriceTags(bookCafeItemBuyBool, bookCafePriceImg);
  HideOwnedPriceTags(kitchenItemBuyBool, kitchenPriceImg);
  HideOwnedPriceTags(comicBookItemBuyBool, comicBookPriceImg);
  HideOwnedPriceTags(recipeItemBuyBool, recipePriceImg);
  HideOwnedPriceTags(comicBookRoomItemBuyBool, comicBookRoomPriceImg);
}

void ItemManager::CommonUpgradePopUpExit() {
  // Stops tweens still running on the lists, so that none goes on moving them once the window is
  // hidden.
  for (platform::GameObject content : scrollViewContent) services().tweens->Kill(content, false);
  commonUpgradePopUp.SetActive(false);
  // A tutorial purchase left unmade (the shop shut by its X, the back key or a tap beside it): the hand
  // goes back to the shop button, the way into the step again.
  QuestManager& quest = *scene().questManager;
  const int questID = quest.nextQuest.questID;
  // The hand goes back only if the tutorial is still running, the step has a shop entry, that
  // entry is not bought and no talk is showing. On the counter step, for example, book cafe flag 0
  // being true leaves the hand alone.
  if (!quest.tutorialClearBool && QuestShopEntry(questID).IsValid() && !QuestShopEntryOwned(questID) &&
      !scene().talkManager->talkSet.activeSelf())
    quest.PointBackAtTheShop();
}

// The numbers are list indices, not item ids: the cushion is book cafe row 44, the wooden table
// row 4. A step that buys nothing also gives false, so callers must check that QuestShopEntry is
// valid before reading false as "still to buy".
bool ItemManager::QuestShopEntryOwned(int questID) const {
  switch (questID) {
    case quest_steps::kBuyCounter: return platform::FlagAt(bookCafeItemBuyBool, 0);
    case quest_steps::kBuyCushion: return platform::FlagAt(bookCafeItemBuyBool, 44);
    case quest_steps::kBuyWoodenTable: return platform::FlagAt(bookCafeItemBuyBool, 4);
    case quest_steps::kBuyCoffeeMachine: return platform::FlagAt(kitchenItemBuyBool, 0);
    case quest_steps::kBuyFirstRecipe: return platform::FlagAt(recipeBuyBool, 0);
    case quest_steps::kBuyFirstComicBook: return platform::FlagAt(bookBuyBool, 0);
    default: return false;
  }
}

// One pop-up serves several kinds of item, so the parts only some of them show are hidden, and the
// buy text, popularity label and popularity picture are put back for the next opening.
void ItemManager::ItemPopUpExit() {
  servingPriceUpBtn.SetActive(false);
  servingSet.SetActive(false);
  lifeConditionSet.SetActive(false);
  buyPopUpBuyTxt.SetActive(true);
  // If Pick finds no text for the current language, the label keeps what it last showed.
  if (const std::string* label = platform::Pick(popup_tables::PopularityLabel(), services().localization->CurrentLanguage()))
    poplutyRecipeTimeTxt.SetText(*label);
  buyPopUpPoplutyImg.SetActive(true);
  scene().Advert(AdvertAsk::BannerHidden);
  QuestManager& quest = *scene().questManager;
  // Back on the list, the tutorial's shop hand returns to the entry the step is about.
  if (quest.shopPopUpPoint.activeSelf()) {
    // When the step has no valid entry, the hand stays where it is.
    if (platform::GameObject entry = QuestShopEntry(quest.nextQuest.questID)) PointShopEntry(entry);
  }
  quest.pointer.Hide(quest.buyPopUpBlackWhite[1]);
  quest.buyPopUpBlackWhite[0].SetActive(false);
  // The pop-ups are shrunk over 0.2 s, not deactivated, so their buttons can still be there for a
  // moment after closing. Every pop-up is shrunk, since nothing here records which one was open.
  services().tweens->DOScale(buyPopUpSet, 0.0f, 0.2f);
  for (const UpgradePageRow& room : scene().UpgradePages()) {
    // A room's page row may have no buy pop-up of its own; the test keeps an empty entry from
    // being called.
    if (room.buyPopUp) services().tweens->DOScale(room.buyPopUp(scene()), 0.0f, 0.2f);
  }
  services().tweens->DOScale(specialBuyPopUpSet, 0.0f, 0.2f);
  // The dimming goes at once, without waiting for the 0.2 s shrink.
  buyPopupFadeBlack.SetActive(false);
  kitchenConditionSet.SetActive(false);
}

// The close-all behind the shared dimming panel: every room closes its windows, in the scene's order.
void ItemManager::FadeBlickExit() { scene().DimTapped(); }

}  // namespace game
