#include "items/ItemManager.h"

#include "items/BagManager.h"
#include "items/ItemCatalogue.h"
#include "missions/MissionManager.h"
#include "platform/tween.h"

namespace game {

namespace {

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
  RegisterRoutine("WarningSetPanelPopUp",
                  [this](const platform::RoutineArg& a) { return WarningSetPanelPopUp(a.AsInt()); });
  RegisterUpgradeRoutines();
}

void ItemManager::Awake() {
  MakeItemGenerate();
  KitchenConditionRecipe();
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
  PadOwnership(bookBuyBool, ItemOwnershipSize::bookBuyBool);
  PadOwnership(recipeItemBuyBool, ItemOwnershipSize::recipeItemBuyBool);
  PadOwnership(recipeBuyBool, ItemOwnershipSize::recipeBuyBool);
  PadOwnership(comicBookRoomItemBuyBool, ItemOwnershipSize::comicBookRoomItemBuyBool);
}

void ItemManager::SelectKitchenItemPopUp(int /*itemId*/) {}
void ItemManager::SelectBookCafeItemPopUp(int /*itemId*/) {}
void ItemManager::SelectComicBookItemPopUp(int /*itemId*/) {}
void ItemManager::SelectRecipeItemPopUp(int /*itemId*/) {}
void ItemManager::SelectComicBookRoomItemPopUp(int /*itemId*/) {}

void ItemManager::ItemBuyPriceTxtVisible() {
  HideOwnedPriceTags(bookCafeItemBuyBool, bookCafePriceImg);
  HideOwnedPriceTags(kitchenItemBuyBool, kitchenPriceImg);
  HideOwnedPriceTags(comicBookItemBuyBool, comicBookPriceImg);
  HideOwnedPriceTags(recipeItemBuyBool, recipePriceImg);
  HideOwnedPriceTags(comicBookRoomItemBuyBool, comicBookRoomPriceImg);
}

void ItemManager::CommonUpgradePopUpExit() { commonUpgradePopUp.SetActive(false); }

void ItemManager::ItemPopUpExit() {
  buyPopUpSet.SetActive(false);
  buyPopupFadeBlack.SetActive(false);
  services().tweens->DOScale(specialBuyPopUpSet, 0.0f, 0.2f);
}

void ItemManager::FadeBlickExit() {
  CommonUpgradePopUpExit();
  scene().bagManager->BagSetUIExit();
  scene().missionManager->MissionUIPopUpExit();
  fadeBlack.SetActive(false);
}


}  // namespace game
