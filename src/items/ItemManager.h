#pragma once
// The upgrade shop: the six catalogue lists and what the player owns of them, the item pop-ups and the
// purchase, the special backgrounds, the shared dimming panel and the game-wide close-all.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "items/ItemVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class ItemManager : public Manager {
 public:
  explicit ItemManager(platform::Scheduler* scheduler = nullptr);

  // Scene creation: the catalogue tables.
  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const ItemFamilyRow> ItemFamilies() const override;  // the comic books and the recipes
  // Starts the serving-level watcher.
  void Start() override;
  void OnRestored() override;
  void OnLanguageChanged() override;
  void OnDimTapped() override;

  // Builds the six catalogue lists (run at scene creation; running it again rebuilds the same rows)
  // and brings every ownership list to its table's size.
  void MakeItemGenerate();

  // ---- the shop lists and the item pop-ups (ItemManagerPopUps.cpp) ----
  // Icons, prices and the books' and recipes' names of every list entry; again on a language change.
  void ItemUIInit();
  // A room's owned pop-up's use button, by its slot's in-use flags.
  void UseItemSelect();
  // Buy pop-ups of the row at that list index.
  void SelectKitchenItemPopUp(int itemId);
  void SelectBookCafeItemPopUp(int itemId);
  void SelectComicBookItemPopUp(int itemId);
  void SelectRecipeItemPopUp(int itemId);
  void SelectComicBookRoomItemPopUp(int itemId);
  void SelectGroupRoomItemPopUp(int itemId);
  // Owned pop-ups of the row at that list index.
  void SelectKitchenItemConFirmPopUp(int itemId);
  void SelectBookCafeItemConfirmPopUp(int itemId);
  void SelectComicBookRoomItemConFirmPopUp(int itemId);
  void SelectComicBookItemConFirmPopUp(int itemId);
  void SelectRecipeItemConFirmPopUp(int itemId);
  // ---- buying and owning (ItemManagerBuy.cpp) ----
  // Buys the selected row: pays, owns it, shows its tier, applies its lasting effects, counts it, moves
  // the quest markers on and closes the pop-ups. A row already owned or dearer than the money in hand
  // is left alone, so a second tap while the pop-up closes buys nothing.
  void ItemBuy();
  // Puts the selected owned tier back on show; no value changes.
  void ItemUse();
  // Redraws the shop lists' owned marks, use marks and tap targets from the ownership lists.
  void BuyConFirmImgInit();
  // Whether the row of that id is owned; false for an id of no row.
  bool ItemOwned(int itemId) const;
  // The kitchen pop-ups' effect line and use button for the selected kitchen row.
  void KitchenRecipeTimeDecrease();
  // The recipe buy pop-up's machine requirement, its colour and the buy button; then the money test.
  void RecipeItemkitchenItem();
  void KitchenConditionRecipe();
  // The rental-time cut is not saved: it is summed again from the comic room rows owned.
  void ComicBookTimeDecreaseRecount();
  // Hides the price tag of every owned entry (group room tags are left alone).
  void ItemBuyPriceTxtVisible();
  void CommonUpgradePopUpCall(const std::string& Place);
  void CommonUpgradePopUpExit();
  void ItemPopUpExit();
  // The top tabs (0 interior, 1 recipes, 2 comic books, 3 backgrounds): shows the tab's panel and sends
  // the lists back to their tops.
  void TopTabChange(int Position);
  void InteriorBottomTabChange(const std::string& type);
  // The close-all behind the shared dimming panel: every room closes its windows (their OnDimTapped).
  void FadeBlickExit();
  void SpecialItemBackUse(int index);
  void SpecialItemBuy();
  // Serving levels: every 0.1 s marks the books and recipes whose count reaches their level's scope;
  // the owned pop-up's price-up button raises the open item's level by one.
  platform::Routine RecipeComicBookServingCorutine();
  void RecipeComicBookPriceUp();
  // The line a tap on the waiting price-up button shows: the servings still to go, or that it is at the top.
  void SayWhyNoPriceUp();
  // "WarningSetPanelPopUp", started by name with the number of the table to buy first.
  platform::Routine WarningSetPanelPopUp(int positionParam);


  // Catalogue lists, built when the scene is created; a row's list index is its position. The id
  // families are in items/ItemCatalogue.h.
  std::vector<ItemVO> kitchenItemList;
  std::vector<ItemVO> bookCafeItemList;
  std::vector<ItemVO> groupRoomItemList;
  std::vector<ItemVO> comicBookItemList;
  std::vector<ItemVO> recipeItemList;
  std::vector<ItemVO> comicBookRoomItemList;

  // Ownership by list index; the comic book and recipe flags come in twins set together.
  std::vector<bool> kitchenItemBuyBool;
  std::vector<bool> bookCafeItemBuyBool;
  std::vector<bool> groupRoomItemBuyBool;
  std::vector<bool> comicBookItemBuyBool;
  std::vector<bool> bookBuyBool;
  std::vector<bool> recipeItemBuyBool;
  std::vector<bool> recipeBuyBool;
  std::vector<bool> comicBookRoomItemBuyBool;

  float recipeTimeDecrease = 0.0f;     // percent off every recipe's cooking time; saved
  float comicBookTimeDecrease = 0.0f;  // percent off new comic rentals; not saved
  float RentalCut() const { return comicBookTimeDecrease; }
  float CookCut() const { return recipeTimeDecrease; }
  void AddCookCut(float percent) { recipeTimeDecrease += percent; }
  static constexpr float recipeComicBookServingWait = 0.1f;
  platform::RoutineHandle recipeComicBookServingCorutine;
  // Serving-level marks: on each book's and recipe's shop entry (by list index), on the shop's bottom
  // buttons and on the two tabs; and the owned pop-up's serving panel.
  std::vector<platform::GameObject> comicBookServingExImg = std::vector<platform::GameObject>(45);
  std::vector<platform::GameObject> recipeServingExImg = std::vector<platform::GameObject>(62);
  std::vector<platform::GameObject> bottomShopExImg;
  platform::GameObject comicBookTabExImg;
  platform::GameObject recipeTabExImg;
  int comicBookRecipeItemId = 0;  // list index of the owned pop-up's item
  platform::GameObject servingSlider;
  platform::GameObject servingSliderTxt;
  platform::GameObject servingPriceUpTxt;
  platform::GameObject servingPriceUpBtn;
  platform::GameObject buyPopUpItemAbility_1;

  // The selected row that buying and using act on.
  int selectItemId = 0;
  int selectItemPrice = 0;
  float selectItemItemAbility_0 = 0.0f;
  int selectItemItemAbility_1 = 0;
  int selectItemLiftCondition = 0;

  // Shop lists by list index: price tags and item buttons.
  std::vector<platform::GameObject> groupRoomPriceImg;
  std::vector<platform::GameObject> groupRoomItemImg;
  // Owned marks (through which an owned entry's pop-up opens) and the books' and recipes' use marks.
  std::vector<platform::GameObject> kitchenBuyConFirmImg;
  std::vector<platform::GameObject> bookCafeBuyConFirmImg;
  std::vector<platform::GameObject> groupRoomBuyConFirmImg;
  std::vector<platform::GameObject> comicBookBuyConFirmImg;
  std::vector<platform::GameObject> recipeBuyConFirmImg;
  std::vector<platform::GameObject> comicBookRoomBuyConFirmImg;
  std::vector<platform::GameObject> comicBookBuyUseImg;
  std::vector<platform::GameObject> recipeBuyUseImg;
  // Shop list entries by list index: price labels and the books' and recipes' names.
  std::vector<platform::GameObject> kitchenItemPriceTxt;
  std::vector<platform::GameObject> bookCafeItemPriceTxt;
  std::vector<platform::GameObject> groupRoomItemPriceTxt;
  std::vector<platform::GameObject> comicBookItemPriceTxt;
  std::vector<platform::GameObject> recipeItemPriceTxt;
  std::vector<platform::GameObject> comicBookRoomItemPriceTxt;
  std::vector<platform::GameObject> comicBookNameTxt;
  std::vector<platform::GameObject> recipeNameTxt;
  std::vector<platform::GameObject> kitchenNameTxt;  // the machines' names, which recipes ask for
  // The shared item pop-up.
  platform::GameObject buyPopUpItemImg;
  platform::GameObject buyPopUpItemName;
  platform::GameObject buyPopUpItemDesc;
  platform::GameObject poplutyRecipeTimeTxt;
  platform::GameObject buyPopUpItemAbility_0;
  platform::GameObject buyPopUpPoplutyImg;
  platform::GameObject itemMaxDescTxt;
  platform::GameObject lifeConditionSet;
  platform::GameObject buyPopUpItemPrice;
  platform::GameObject buyPopUpBuyTxt;
  platform::GameObject servingSet;
  platform::GameObject servingPriceUpBtnTxt;
  // Where the tutorial pointer and its highlight went last.
  platform::Vec3 shopPopupDescPointXy;
  platform::Vec2 shopPopupWhiteSize;
  platform::Vec3 shopPopupWhitePosition;
  // The item pop-up's parts that the buying rules write.
  platform::GameObject buyConFirmBtn;
  platform::GameObject useConFirmBtn;
  platform::GameObject useConFirmTxt;
  platform::GameObject buyPopUpItemLiftCondition;
  platform::GameObject moneyWarningTxt;
  platform::GameObject popularityWarningTxt;
  platform::GameObject itemBuyPopUpAblityTxt;
  platform::GameObject kitchenConditionSet;
  platform::GameObject kitchenConditionTxt;
  std::vector<std::string> kitchenConditionRecipe;  // rebuilt at every start
  std::vector<platform::GameObject> kitchenPriceImg;
  std::vector<platform::GameObject> bookCafePriceImg;
  std::vector<platform::GameObject> comicBookPriceImg;
  std::vector<platform::GameObject> recipePriceImg;
  std::vector<platform::GameObject> comicBookRoomPriceImg;
  std::vector<platform::GameObject> kitchenItemImg;
  std::vector<platform::GameObject> bookCafeItemImg;
  std::vector<platform::GameObject> comicBookItemImg;
  std::vector<platform::GameObject> recipeItemImg;
  std::vector<platform::GameObject> comicBookRoomItemImg;
  std::vector<platform::GameObject> scrollViewContent = std::vector<platform::GameObject>(7);
  // The top tabs' panels, the interior tab's lower tabs, and per tab [0] the unselected and [1] the selected look.
  platform::GameObject KitchenInteriorSet;
  platform::GameObject RecipeSet;
  platform::GameObject BookSet;
  platform::GameObject backGroundSet;
  platform::GameObject leftTabSet;
  std::vector<platform::GameObject> interiorTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> recipeTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> comicBookTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> backGroundTab = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> groupComicBookLeftTabSet = std::vector<platform::GameObject>(2);
  platform::GameObject buyAfterExit;  // toggle: close the window after using an owned item
  platform::GameObject buyAfterExitTxt;

  platform::GameObject buyPopupFadeBlack;
  platform::GameObject buyPopUpSet;
  platform::GameObject commonUpgradePopUp;
  platform::GameObject warningSetPanel;
  platform::GameObject warningText;

  // Special backgrounds, one entry per place: 0 book cafe, 1 kitchen, 2 group room, 3 comic book room.
  std::vector<bool> specialBuyBool = std::vector<bool>(4);
  std::vector<bool> specialUseBool;
  std::vector<platform::GameObject> specialItemConfirmImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> bgImg = std::vector<platform::GameObject>(4);
  std::vector<std::string> specialSprite = std::vector<std::string>(4);
  std::vector<std::string> basicSprite = std::vector<std::string>(4);
  platform::GameObject specialBuyPopUpSet;

  // ---- The upgrade window's lower tabs, its tutorial locks, help panel and warnings ----
  // (ItemManagerUpgrade.cpp; the backgrounds in ItemManagerSpecial.cpp)
  // "KitchenItemInterCorutine", started by name: every kitchen item locked, then only item 0 usable.
  platform::Routine KitchenItemInterCorutine();
  void QuestionSetUICall();
  void QuestionSetUIExit();
  // "WarningSetPanelStairsPopUp": asks for the second-floor garret first.
  platform::Routine WarningSetPanelStairsPopUp();
  // Special backgrounds: the pop-up of one, its preview (a countdown from 5), its 2-s shake.
  void SelectSpecialItemPopup(int itemIndex);
  void LookAheadCashItemBackGround();
  platform::Routine LookAheadCashItemBackGroundCorutine();
  platform::Routine SpecialItemBuyEffect();

  // Lower-tab pages and their tab buttons (element 0 the selected look, element 1 the one tapped).
  platform::GameObject kitchenInteriorSet;
  platform::GameObject bookCafeInteriorSet;
  platform::GameObject groupRoomInteriorSet;
  platform::GameObject specialInteriorSet;
  platform::GameObject comicBookInteriorSet;
  std::vector<platform::GameObject> kitchenBottomBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> bookCafeBottomBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> groupRoomBottomBtn = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> comicBookBottomBtn = std::vector<platform::GameObject>(2);
  platform::GameObject groupRoomWorkImg;  // the group room page at its last level
  platform::GameObject questionSet;
  platform::GameObject questionSetFadeBlack;
  // The background pop-up.
  platform::GameObject specialDescPopupImg;
  platform::GameObject specialDescPopupTitleTxt;
  platform::GameObject specialDescPopupDescTxt;
  platform::GameObject specialBuyPriceTxt;
  platform::GameObject specialBuyBtn;
  platform::GameObject specialBuyBtnTxt;
  std::vector<platform::GameObject> specialBackBtn = std::vector<platform::GameObject>(2);  // 0 basic, 1 special
  platform::GameObject specialItemCondition;
  platform::GameObject lookAheadBtn;
  platform::GameObject lookAheadCountTxt;
  std::vector<platform::GameObject> RoomSet = std::vector<platform::GameObject>(4);  // shaken after a change

  void SayWhyNoBuy();  // a tap on the locked buy button: the machine, the fish or the popularity missing

  // For a room's lesson in the window: the tutorial's shop hand on a list entry (scrolled into view), and
  // every tab locked but that lower tab.
  void PointShopEntry(platform::GameObject entry);
  void LockTabsBut(std::vector<platform::GameObject>& lowerTab);

 private:
  // Shows one lower-tab page ("Kitchen", "BookCafe", "GroupRoom", "ComicBook" or "Special") and hides
  // the others, with the tab looks to match.
  void ShowInteriorPage(const std::string& page);
  // A room's page, with the room's own part of it.
  void ShowRoomPage(const UpgradePageRow& room);
  // Whether a room's lesson asks that (a member of its page row) now.
  bool RoomLessonHolds(bool (*UpgradePageRow::*ask)(const SceneContext&)) const;
  platform::GameObject QuestShopEntry(int questID) const;
  bool QuestShopEntryOwned(int questID) const;  // the row a tutorial step buys is bought
  void LockTabsFor(std::vector<platform::GameObject>& lowerTab);
  void CommonUpgradeQuestLocks(int questID);
  // The slot holding a furniture id and whether its tier is in use, by the id's family.
  const FurnitureSlot* FurnitureSlotOf(int itemId) const;
  bool TierInUse(int itemId) const;
  void ShowBackground(int index, bool special);
  void RegisterUpgradeRoutines();
  int specailItemIndex = 0;
  enum class Member { Kitchen, BookCafe, ComicBookRoom, GroupRoom, ComicBook, Recipe };
  void OpenBuyPopUp(Member member, const std::vector<ItemVO>& list, int listIndex);
  void OpenOwnedPopUp(Member member, const std::vector<ItemVO>& list, int listIndex);
  void SelectRow(const ItemVO& row);
  void ShowRowTexts(const ItemVO& row);
  void PointBuyButton();  // the shop hand and the pop-up's frame on the buy button
  void FillServingPanel(bool book, const ItemVO& row, int listIndex);
  void OpenPopUp();

 public:
  // One serving list as the watcher last looked at it: the same counts, levels and scopes qualify the
  // same items, so a look that finds them unchanged only puts those items' marks back.
  struct ServingLook {
    bool known = false;
    std::vector<int> count;
    std::vector<int> level;
    std::array<int, 6> scope{};
    std::vector<std::size_t> qualifying;  // list indices, in order
  };

 private:
  ServingLook bookServingLook_;
  ServingLook recipeServingLook_;
};

}  // namespace game
