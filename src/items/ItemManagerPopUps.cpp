// The shop lists' entries and the shared item pop-up: six buy pop-ups that decide whether the buy
// button opens and say why not, five owned pop-ups with the use button or the serving panel.
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "items/ItemManager.h"
#include "items/popup_tables.h"
#include "items/shop_tables.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "missions/quest_steps.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using shop_tables::Texts;

// Fills the shop lists and runs one pop-up whose widgets are shared by goods for sale and goods
// already owned. The Select methods only choose a list and pass a row position to OpenBuyPopUp or
// OpenOwnedPopUp. Both reset the shared widgets, write the texts, copy the row into the selectItem
// fields through SelectRow, then call helpers that read those fields, so that order must hold. The
// buy path works out whether the buy button opens; the owned path offers a use button or, for
// books and recipes, the serving panel. The same selection is what ItemBuy and ItemUse act on
// later.
constexpr platform::Color kConditionMet{108 / 255.0f, 108 / 255.0f, 108 / 255.0f, 1};
constexpr platform::Color kConditionShort{250 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

std::string In(const Texts& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : std::string();
}

// The five captions are picked by position: Korean, English, Japanese, Simplified Chinese,
// Traditional Chinese. A changed caption must keep that order.
const Texts kCloseAfterUse{"사용 후 창 닫기", "Close after use", "使用後に閉じる", "使用后关闭", "使用後關閉"};

std::string Icon(const ItemVO& row) { return row.itemIcon.empty() ? "ItemIcon/" + std::to_string(row.itemID) : row.itemIcon; }

void SetAt(std::vector<platform::GameObject>& slots, size_t i, const std::string& text) {
  if (i < slots.size()) slots[i].SetText(text);
}

// A shortfall as a plain number, a blank and the short label.
std::string Shortage(int64_t shortBy, const std::string& language) {
  return std::to_string(shortBy) + " " + In(shop_tables::ShortLabel(), language);
}

}  // namespace

// Also called on a language change, so it rewrites captions, icons and prices in place and can run
// repeatedly.
void ItemManager::ItemUIInit() {
  const std::string& language = services().localization->CurrentLanguage();
  if (const std::string* caption = platform::Pick(kCloseAfterUse, language)) buyAfterExitTxt.SetText(*caption);
  // Ties a list to its parallel widgets: row i fills entry i of each. A null names pointer marks a
  // list without name labels, which still gets its icons and prices.
  struct ListSlots {
    const std::vector<ItemVO>* rows;
    std::vector<platform::GameObject>* icons;
    std::vector<platform::GameObject>* prices;
    std::vector<platform::GameObject>* names;
  };
  const ListSlots lists[] = {
      {&kitchenItemList, &kitchenItemImg, &kitchenItemPriceTxt, &kitchenNameTxt},
      {&bookCafeItemList, &bookCafeItemImg, &bookCafeItemPriceTxt, nullptr},
      {&groupRoomItemList, &groupRoomItemImg, &groupRoomItemPriceTxt, nullptr},
      {&comicBookItemList, &comicBookItemImg, &comicBookItemPriceTxt, &comicBookNameTxt},
      {&recipeItemList, &recipeItemImg, &recipeItemPriceTxt, &recipeNameTxt},
      {&comicBookRoomItemList, &comicBookRoomItemImg, &comicBookRoomItemPriceTxt, nullptr},
  };
  for (const ListSlots& list : lists) {
    for (size_t i = 0; i < list.rows->size(); ++i) {
      const ItemVO& row = (*list.rows)[i];
      if (i < list.icons->size()) (*list.icons)[i].SetSprite(Icon(row));
      SetAt(*list.prices, i, platform::FormatN0(row.itemPrice));
      if (!list.names) continue;
      // Under a language the game does not know, a name keeps what it showed.
      if (const std::string* name = platform::Pick(language, row.itemName, row.itemEnName, row.itemJapanName,
                                                   row.itemCh0Name, row.itemCh1Name))
        SetAt(*list.names, i, *name);
    }
  }
}

// Sets the use button from the selection, so SelectRow must come first. For an id without a
// furniture slot the button keeps its former state.
void ItemManager::UseItemSelect() {
  const std::string& language = services().localization->CurrentLanguage();
  const bool known = platform::LanguageIndex(language) >= 0;
  const std::string inUse = known ? In(shop_tables::InUseLabel(), language) : shop_tables::InUseLabel()[0];
  const std::string replace = known ? In(shop_tables::ReplaceLabel(), language) : shop_tables::ReplaceLabel()[0];
  if (!FurnitureSlotOf(selectItemId)) return;
  const bool used = TierInUse(selectItemId);
  useConFirmBtn.SetInteractable(!used);
  useConFirmTxt.SetText(used ? inUse : replace);
}

// Copies the values rather than pointing at the row, so ItemBuy charges the same price the pop-up
// compared with the player's money.
void ItemManager::SelectRow(const ItemVO& row) {
  selectItemId = row.itemID;
  selectItemPrice = row.itemPrice;
  selectItemItemAbility_0 = row.itemAbility_0;
  selectItemItemAbility_1 = row.itemAbility_1;
  selectItemLiftCondition = row.itemLifeCondition;
}

void ItemManager::ShowRowTexts(const ItemVO& row) {
  const std::string& language = services().localization->CurrentLanguage();
  buyPopUpItemImg.SetSprite(Icon(row));
  // A language the game does not know reads the Korean texts.
  const std::string* name =
      platform::Pick(language, row.itemName, row.itemEnName, row.itemJapanName, row.itemCh0Name, row.itemCh1Name);
  const std::string* desc =
      platform::Pick(language, row.itemDesc, row.itemEnDesc, row.itemJapanDesc, row.itemCh0Desc, row.itemCh1Desc);
  buyPopUpItemName.SetText(name ? *name : row.itemName);
  buyPopUpItemDesc.SetText(desc ? *desc : row.itemDesc);
}

// Aims the quest pointer at the buy button and records where the button lies on the canvas. A
// button from 100 to 300 across and 40 to 100 up gives a size of 200 by 60 and a centre of 200,
// 70. Entries 0 and 1 of buyPopUpBlackWhite must both exist.
void ItemManager::PointBuyButton() {
  QuestManager& quest = *scene().questManager;
  quest.pointer.Point(quest.shopPopUpPoint, buyConFirmBtn);
  quest.buyPopUpBlackWhite[0].SetActive(true);
  quest.pointer.Frame(quest.buyPopUpBlackWhite[1], {buyConFirmBtn});
  const CanvasRect r = RectOnCanvas(buyConFirmBtn);
  shopPopupDescPointXy = {r.Centre().x, r.Centre().y, 0};
  shopPopupWhiteSize = {r.right - r.left, r.top - r.bottom};
  shopPopupWhitePosition = shopPopupDescPointXy;
}

// Called last, once texts and buttons are ready, since it is what scales the pop-up to full size,
// over 0.2 seconds.
void ItemManager::OpenPopUp() {
  services().tweens->DOScale(buyPopUpSet, 1.0f, 0.2f);
  buyPopupFadeBlack.SetActive(true);
}

void ItemManager::OpenBuyPopUp(Member member, const std::vector<ItemVO>& list, int listIndex) {
  // A bad position is dropped before any widget or the selection changes. The negative test comes
  // first because the cast would turn -1 into a huge number.
  if (listIndex < 0 || static_cast<size_t>(listIndex) >= list.size()) return;
  const ItemVO& row = list[static_cast<size_t>(listIndex)];
  const std::string& language = services().localization->CurrentLanguage();
  GameManager& game = *scene().gameManager;
  QuestManager& quest = *scene().questManager;
  const bool bookOrRecipe = member == Member::ComicBook || member == Member::Recipe;

  if (bookOrRecipe) lifeConditionSet.SetActive(true);
  scene().Advert(AdvertAsk::BannerShown);
  // The owned pop-up can leave the buy button hidden and the use button shown, so both are put
  // back here. The ability line stays hidden unless the row turns out to have an effect text.
  itemBuyPopUpAblityTxt.SetActive(false);
  buyConFirmBtn.SetActive(true);
  useConFirmBtn.SetActive(false);
  services().sound->PostEvent("Click");

  const int questId = quest.nextQuest.questID;
  // A room's lesson waiting on a piece of its page's list.
  const auto lessonBuys = [this](std::string_view page) {
    const UpgradePageRow* room = scene().UpgradePage(page);
    return room && room->lessonBuys && room->lessonBuys(scene());
  };
  // The pointer appears when the current quest or lesson wants something from this list; which row
  // was tapped plays no part. Group room rows have no such quest.
  switch (member) {
    case Member::Kitchen: if (questId == quest_steps::kBuyCoffeeMachine) PointBuyButton(); break;
    case Member::BookCafe: if (questId == quest_steps::kBuyCounter || questId == quest_steps::kBuyCushion || questId == quest_steps::kBuyWoodenTable) PointBuyButton(); break;
    case Member::ComicBookRoom: if (lessonBuys("ComicBook")) PointBuyButton(); break;
    case Member::ComicBook: if (questId == quest_steps::kBuyFirstComicBook) PointBuyButton(); break;
    case Member::Recipe: if (questId == quest_steps::kBuyFirstRecipe) PointBuyButton(); break;
    case Member::GroupRoom: break;
  }

  ShowRowTexts(row);
  const std::string needed = std::to_string(row.itemLifeCondition) + In(popup_tables::NeededLabel(), language);
  // A recipe's first ability is its cooking time in seconds, so it gets a unit in place of a plus
  // sign, and its condition line is left to RecipeItemkitchenItem.
  if (member == Member::Recipe) {
    buyPopUpItemAbility_0.SetText(platform::ToText(row.itemAbility_0) +
                                  In(popup_tables::SecondsLabel(row.itemAbility_0), language));
    poplutyRecipeTimeTxt.SetText(In(popup_tables::CookingTimeLabel(), language));
    buyPopUpPoplutyImg.SetActive(false);
  } else {
    buyPopUpItemAbility_0.SetText((member == Member::Kitchen ? "+" : "+ ") + platform::ToText(row.itemAbility_0));
    buyPopUpItemLiftCondition.SetText(needed);
  }
  std::string ability1 = "+ " + std::to_string(row.itemAbility_1);
  if (member == Member::Kitchen) ability1 += In(popup_tables::PerMinuteLabel(), language);
  buyPopUpItemAbility_1.SetText(ability1);
  const Texts& label2 = member == Member::Kitchen     ? popup_tables::TipIncomeKitchen()
                        : member == Member::ComicBook ? popup_tables::ReadingIncome()
                        : member == Member::Recipe    ? popup_tables::ServingIncome()
                                                      : popup_tables::TipIncomeOther();
  itemMaxDescTxt.SetText(In(label2, language));
  buyPopUpItemPrice.SetText(platform::FormatN0(row.itemPrice));
  // Must come before the helpers below: KitchenRecipeTimeDecrease and RecipeItemkitchenItem look
  // at the selection, and would otherwise judge the row opened before.
  SelectRow(row);

  if (member == Member::Kitchen) {
    KitchenRecipeTimeDecrease();
    // The condition texts run parallel to the kitchen list, so they are read by position, not by
    // item id; a row beyond them leaves the label as it was.
    if (static_cast<size_t>(listIndex) < kitchenConditionRecipe.size())
      kitchenConditionTxt.SetText(kitchenConditionRecipe[static_cast<size_t>(listIndex)]);
  } else if (member == Member::BookCafe || member == Member::ComicBookRoom) {
    if (const Texts* line = popup_tables::FurnitureEffectLine(row.itemID)) {
      itemBuyPopUpAblityTxt.SetActive(true);
      itemBuyPopUpAblityTxt.SetText(In(*line, language));
    }
  }

  const std::string met = In(shop_tables::MetLabel(), language);
  const int64_t money = game.Money();
  const bool moneyShort = money < row.itemPrice;
  // A book needs both money and popularity, and each shortfall is told separately: with 2000 of
  // 3000 money and 50 of 80 popularity the lines give 1000 and 30, and the button stays closed.
  // Exactly reaching a limit is enough.
  if (member == Member::ComicBook) {
    const bool popularityShort = game.Popularity() < row.itemLifeCondition;
    platform::ui::ShowLive(buyConFirmBtn, !moneyShort && !popularityShort);
    moneyWarningTxt.SetText(moneyShort ? Shortage(row.itemPrice - money, language) : met);
    popularityWarningTxt.SetText(
        popularityShort ? Shortage(static_cast<int64_t>(row.itemLifeCondition) - game.Popularity(), language) : met);
    buyPopUpItemLiftCondition.SetColor(popularityShort ? kConditionShort : kConditionMet);
  } else {
    platform::ui::ShowLive(buyConFirmBtn, !moneyShort);
    moneyWarningTxt.SetText(moneyShort ? Shortage(row.itemPrice - money, language) : met);
    popularityWarningTxt.SetText(met);
    // Runs after the lines above because it overwrites the button state and the popularity line: a
    // recipe also needs its kitchen machine.
    if (member == Member::Recipe) RecipeItemkitchenItem();
  }

  // A piece that needs another shown first says which instead.
  const ItemFamilyRow* family = scene().ItemFamilyOf(row.itemID);
  // Zero, from a missing family, a missing function or waitsFor itself, means nothing stands in
  // the way. Any other number goes to the warning panel and the pop-up stays shut, though the
  // selection is already set.
  if (const int first = family && family->waitsFor ? family->waitsFor(scene(), row.itemID) : 0) {
    StartCoroutine("WarningSetPanelPopUp", first);
    return;
  }
  OpenPopUp();
}

// The argument of these six is a row's position in its list, though it is called itemId;
// OpenBuyPopUp checks its range.
void ItemManager::SelectKitchenItemPopUp(int itemId) { OpenBuyPopUp(Member::Kitchen, kitchenItemList, itemId); }
void ItemManager::SelectBookCafeItemPopUp(int itemId) { OpenBuyPopUp(Member::BookCafe, bookCafeItemList, itemId); }
void ItemManager::SelectComicBookRoomItemPopUp(int itemId) {
  OpenBuyPopUp(Member::ComicBookRoom, comicBookRoomItemList, itemId);
}
void ItemManager::SelectGroupRoomItemPopUp(int itemId) { OpenBuyPopUp(Member::GroupRoom, groupRoomItemList, itemId); }
void ItemManager::SelectComicBookItemPopUp(int itemId) { OpenBuyPopUp(Member::ComicBook, comicBookItemList, itemId); }
void ItemManager::SelectRecipeItemPopUp(int itemId) { OpenBuyPopUp(Member::Recipe, recipeItemList, itemId); }

void ItemManager::OpenOwnedPopUp(Member member, const std::vector<ItemVO>& list, int listIndex) {
  if (listIndex < 0 || static_cast<size_t>(listIndex) >= list.size()) return;
  const ItemVO& row = list[static_cast<size_t>(listIndex)];
  const std::string& language = services().localization->CurrentLanguage();
  const bool bookOrRecipe = member == Member::ComicBook || member == Member::Recipe;

  scene().Advert(AdvertAsk::BannerShown);
  buyPopUpBuyTxt.SetActive(false);
  itemBuyPopUpAblityTxt.SetActive(false);
  services().sound->PostEvent("Click");
  // Books and recipes have no tier to put on show, so the serving panel replaces both the buy and
  // the use button.
  if (bookOrRecipe) {
    servingSet.SetActive(true);
    servingPriceUpBtn.SetActive(true);
    buyConFirmBtn.SetActive(false);
    useConFirmBtn.SetActive(false);
  }
  ShowRowTexts(row);

  if (member == Member::Recipe) {
    buyPopUpItemAbility_0.SetText(platform::ToText(row.itemAbility_0) +
                                  In(popup_tables::SecondsLabel(row.itemAbility_0), language));
    poplutyRecipeTimeTxt.SetText(In(popup_tables::CookingTimeLabel(), language));
    buyPopUpPoplutyImg.SetActive(false);
  } else {
    const bool tight = member == Member::Kitchen || member == Member::ComicBookRoom;
    buyPopUpItemAbility_0.SetText((tight ? "+" : "+ ") + platform::ToText(row.itemAbility_0));
  }
  // For books and recipes this text is written by FillServingPanel, which adds the price of the
  // reached level.
  if (!bookOrRecipe) {
    std::string ability1 = "+ " + std::to_string(row.itemAbility_1);
    if (member == Member::Kitchen || member == Member::ComicBookRoom) ability1 += In(popup_tables::PerMinuteLabel(), language);
    buyPopUpItemAbility_1.SetText(ability1);
  }
  buyPopUpItemLiftCondition.SetText(std::to_string(row.itemLifeCondition) + In(popup_tables::NeededLabel(), language));
  const Texts& label2 = member == Member::Kitchen     ? popup_tables::TipIncomeKitchen()
                        : member == Member::BookCafe  ? popup_tables::TipIncomeCafeOwned()
                        : member == Member::ComicBook ? popup_tables::ReadingIncome()
                        : member == Member::Recipe    ? popup_tables::ServingIncome()
                                                      : popup_tables::TipIncomeOther();
  itemMaxDescTxt.SetText(In(label2, language));
  buyPopUpItemPrice.SetText(
      In(member == Member::BookCafe ? popup_tables::BoughtLabelCafe() : popup_tables::BoughtLabel(), language));
  SelectRow(row);

  if (bookOrRecipe) {
    FillServingPanel(member == Member::ComicBook, row, listIndex);
    comicBookRecipeItemId = listIndex;
  } else {
    buyConFirmBtn.SetActive(false);
    useConFirmBtn.SetActive(true);
    if (member == Member::Kitchen) {
      KitchenRecipeTimeDecrease();
    } else {
      if (member == Member::BookCafe) {
        const bool known = platform::LanguageIndex(language) >= 0;
        const bool used = TierInUse(row.itemID);
        useConFirmBtn.SetInteractable(!used);
        const Texts& label = used ? shop_tables::InUseLabel() : shop_tables::ReplaceLabel();
        useConFirmTxt.SetText(known ? In(label, language) : label[0]);
      } else {
        UseItemSelect();
      }
      if (const Texts* line = popup_tables::FurnitureEffectLine(row.itemID)) {
        itemBuyPopUpAblityTxt.SetActive(true);
        itemBuyPopUpAblityTxt.SetText(In(*line, language));
      }
    }
  }
  OpenPopUp();
}

void ItemManager::FillServingPanel(bool book, const ItemVO& row, int listIndex) {
  const std::string& language = services().localization->CurrentLanguage();
  // Held in a local because track refers into it for the rest of the method.
  const ServingLists served = scene().Serving();
  const ServingTrack& track = book ? served.books : served.recipes;
  // Only count is tested, so a track that has it must also have level, scope and price.
  if (!track.count) return;
  std::vector<int>& count = *track.count;
  std::vector<int>& level = *track.level;
  const std::array<int, 6>& scope = *track.scope;
  const std::array<int, 6>& price = *track.price;
  // Empty lists are filled with 500 zeros to give rows a place; a list that is filled but too
  // short for this row ends the method with the panel unchanged.
  if (count.empty()) count.assign(500, 0);
  if (level.empty()) level.assign(500, 0);
  const size_t i = static_cast<size_t>(listIndex);
  if (i >= count.size() || i >= level.size()) return;
  // This writes to the served list itself: opening the panel lifts an unset level to 1. The clamp
  // below changes only the copy used for display.
  if (level[i] == 0) level[i] = 1;
  const int l = std::clamp(level[i], 1, 5);
  platform::Slider* slider = servingSlider.GetSlider();
  if (l < 5) {
    // Entry l holds the goal and price of the next level, entry l - 1 the price of the current
    // one. At level 2, scope[2] is the goal, price[2] is the price on offer, and with price[1] at
    // 20 a row of ability 100 shows + 120.
    const int goal = scope[static_cast<size_t>(l)];
    if (slider) {
      slider->SetMaxValue(static_cast<float>(goal));
      slider->SetValue(static_cast<float>(count[i]));
    }
    servingPriceUpBtn.SetInteractable(count[i] >= goal);
    servingSliderTxt.SetText(std::to_string(count[i]) + " / " + std::to_string(goal));
    const Texts& basic = book ? popup_tables::BasicPriceLabel() : popup_tables::BasicPriceLabelRecipe();
    servingPriceUpTxt.SetText(In(basic, language) + " " + platform::FormatN0(price[static_cast<size_t>(l)]));
    servingPriceUpTxt.SetActive(true);
    servingPriceUpBtnTxt.SetText(In(popup_tables::PriceUpLabel(), language));
    buyPopUpItemAbility_1.SetText(
        "+ " + platform::FormatN0(static_cast<int64_t>(row.itemAbility_1) + price[static_cast<size_t>(l - 1)]));
  } else {
    // Level 5 is the top, also for a stored level above it, so the button is closed and the slider
    // emptied whatever the count.
    servingSliderTxt.SetText("MAX / MAX");
    servingPriceUpTxt.SetActive(false);
    servingPriceUpBtn.SetInteractable(false);
    if (slider) {
      slider->SetMaxValue(0);
      slider->SetValue(0);
    }
    servingPriceUpBtnTxt.SetText("M A X");
    buyPopUpItemAbility_1.SetText("+ " + platform::FormatN0(static_cast<int64_t>(row.itemAbility_1) + price[5]));
  }
}

// Like the buy entries, these take a list position. Group room rows have no entry of this kind.
void ItemManager::SelectKitchenItemConFirmPopUp(int itemId) { OpenOwnedPopUp(Member::Kitchen, kitchenItemList, itemId); }
void ItemManager::SelectBookCafeItemConfirmPopUp(int itemId) { OpenOwnedPopUp(Member::BookCafe, bookCafeItemList, itemId); }
void ItemManager::SelectComicBookRoomItemConFirmPopUp(int itemId) {
  OpenOwnedPopUp(Member::ComicBookRoom, comicBookRoomItemList, itemId);
}
void ItemManager::SelectComicBookItemConFirmPopUp(int itemId) { OpenOwnedPopUp(Member::ComicBook, comicBookItemList, itemId); }
void ItemManager::SelectRecipeItemConFirmPopUp(int itemId) { OpenOwnedPopUp(Member::Recipe, recipeItemList, itemId); }

}  // namespace game
