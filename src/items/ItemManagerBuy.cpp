// Buying and owning: the purchase of the selected row, putting an owned tier back on show, the shop
// lists' owned marks, and the kitchen and recipe pop-ups' machine rules.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/item_purchase.h"
#include "items/shop_tables.h"
#include "scene/room_parts.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/ui_kit.h"
#include "scene/progress.h"

namespace game {

namespace {


// Turns the row stored in the selectItem fields into a purchase, or puts an owned one back in use,
// then redraws the shop from the owned flags. ItemBuy checks ownership and money, packs the id,
// its row index, furniture slot and quest step into an ItemPurchase, and passes it to the bought
// function of the row's family, which pays and records through that object's methods. The
// selection has to stay unchanged until the family is done, because price and abilities are read
// from the shop at the moment of use. The condition helpers read the same selection to set buttons
// and explain a refusal.
constexpr platform::Color kConditionMet{108 / 255.0f, 108 / 255.0f, 108 / 255.0f, 1};
constexpr platform::Color kConditionShort{250 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

// Grows the list before writing, so a row beyond a shorter list is still recorded: with 3 flags
// and index 5 the list becomes 6 long, and entries 3 and 4 stay false.
void SetOwned(std::vector<bool>& flags, size_t index) {
  if (flags.size() <= index) flags.resize(index + 1, false);
  flags[index] = true;
}

void HideTag(std::vector<platform::GameObject>& tags, size_t index) {
  if (index < tags.size()) tags[index].SetActive(false);
}

// A bought row starts at level 1. A list too short for the index grows to at least 500 entries:
// index 7 on an empty list gives 500, index 600 gives 601.
void SetLevelOne(std::vector<int>& levels, size_t index) {
  if (levels.size() <= index) levels.resize(std::max<size_t>(index + 1, 500), 0);
  levels[index] = 1;
}

// The text of a label set in the current language; empty under a language the game does not know.
std::string InLanguage(const shop_tables::Texts& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : std::string();
}

// Owned marks: shown for an owned row, whose icon then ignores taps (the mark opens its pop-up).
void RedrawMarks(const std::vector<bool>& owned, std::vector<platform::GameObject>& marks,
                 std::vector<platform::GameObject>& icons, std::vector<platform::GameObject>* useMarks, size_t rows) {
  for (size_t i = 0; i < rows; ++i) {
    const bool bought = IsOwned(owned, i);
    if (i < marks.size()) marks[i].SetActive(bought);
    if (i < icons.size())
      if (platform::Image* image = icons[i].GetImage()) image->raycastTarget = !bought;
    if (useMarks && i < useMarks->size()) (*useMarks)[i].SetActive(bought);
  }
}

}  // namespace

const FurnitureSlot* ItemManager::FurnitureSlotOf(int itemId) const {
  const ItemFamilyRow* family = scene().ItemFamilyOf(itemId);
  return family && family->furnitureSlotOf ? family->furnitureSlotOf(itemId) : nullptr;
}

bool ItemManager::TierInUse(int itemId) const {
  const ItemFamilyRow* family = scene().ItemFamilyOf(itemId);
  return family && family->tierInUse && family->tierInUse(scene(), itemId);
}

// Calls the family's owned function without testing it for null, so each family row must supply
// one. An id outside every family reads as not owned.
bool ItemManager::ItemOwned(int itemId) const {
  const ItemFamilyRow* family = scene().ItemFamilyOf(itemId);
  return family && family->owned(scene(), itemId);
}

// A quest step of the bought row. FirstRecipe's complete button comes after the serving level, in ItemBuy.
void ItemPurchase::RunQuestStep() const {
  SceneContext& scene = shop.scene();
  const QuestStepRow row = step;
  QuestManager& quest = *scene.questManager;
  switch (row.step) {
    case QuestStep::None:
      break;
    case QuestStep::MainCheck:
    case QuestStep::LastBook:
      if (quest.nextQuest.questID == row.questId) quest.QuestCompleteUIInit();
      else quest.QuestUiInit();
      if (row.step == QuestStep::LastBook) quest.lastQuestBool = true;
      break;
    case QuestStep::RoomCheck:  // the room's family runs its own lesson's check
      break;
    case QuestStep::TutorialCompletion:
      quest.QuestCompleteUIInit();
      quest.bottomBtns[0].SetInteractable(false);
      break;
    case QuestStep::SinkTutorial:
      // The kitchen buttons are locked before the quest moves on. QuestInitialization runs ahead
      // of NextQuestIndex here, while FirstBook calls them in the opposite order, so the two cases
      // cannot share code as they stand.
      if (quest.nextQuest.questID == row.questId) {
        for (platform::GameObject button : quest.kitchenBottomBtns) button.SetInteractable(false);
        quest.kitchenPlaceMoveBtn.SetInteractable(false);
        quest.QuestInitialization();
        quest.NextQuestIndex();
        quest.tutorialKitchenBlack.SetActive(true);
      } else {
        quest.QuestUiInit();
      }
      break;
    case QuestStep::FirstBook:
      quest.NextQuestIndex();
      quest.QuestInitialization();
      quest.bottomBtns[0].SetInteractable(false);
      break;
    case QuestStep::FirstRecipe:
      scene.uIManager->MovePlace("BookCafe");
      quest.NextQuestIndex();
      quest.bottomBtns[0].SetInteractable(false);
      break;
  }
}

// The tier is the distance from the slot's first id: with firstId 40, id 42 reads cutByTier[2].
// The id must belong to the slot, since the difference is used directly as an index. Without a
// slot the cut is 0.
static float CutOf(const FurnitureSlot* slot, int itemId) {
  return slot ? slot->cutByTier[static_cast<size_t>(itemId - slot->firstId)] : 0.0f;
}

void ItemPurchase::ShowTier() const {
  if (slot) slot->showTier(shop.scene(), id);
}

void ItemPurchase::Pay() const { shop.scene().gameManager->SpendMoney(shop.selectItemPrice); }

void ItemPurchase::Own(std::vector<bool>& owned, std::vector<platform::GameObject>& priceTags, size_t row) const {
  SetOwned(owned, row);
  HideTag(priceTags, row);
}

float ItemPurchase::Cut() const { return CutOf(slot, id); }

// Drops the fraction toward zero, so an ability of 2.7 adds 2.
int32_t ItemPurchase::Popularity() const { return static_cast<int32_t>(std::trunc(shop.selectItemItemAbility_0)); }
int32_t ItemPurchase::SecondAbility() const { return shop.selectItemItemAbility_1; }

namespace {

// Books and recipes: the shop's own lists, served in the cafe from level one.
void ComicBookBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  // The quest step runs first, while the row still counts as not bought and the money is unspent.
  p.RunQuestStep();
  // Two flag lists are kept for a book: this one, and comicBookItemBuyBool, set by Own below,
  // which the ownership test and the shop's marks read.
  SetOwned(shop.bookBuyBool, p.index);
  p.Pay();
  p.Own(shop.comicBookItemBuyBool, shop.comicBookPriceImg, p.index);
  if (std::vector<int>* levels = s.Serving().books.level) SetLevelOne(*levels, p.index);
  GameManager& game = *s.gameManager;
  game.SetPopularity(game.Popularity() + p.Popularity());
  // Reported last, so whoever reacts finds the money, the flags and the popularity already
  // changed.
  s.Report({Happened::BookBought});
}

void RecipeBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  p.RunQuestStep();
  SetOwned(shop.recipeBuyBool, p.index);
  p.Pay();
  p.Own(shop.recipeItemBuyBool, shop.recipePriceImg, p.index);
  if (std::vector<int>* levels = s.Serving().recipes.level) SetLevelOne(*levels, p.index);
  // RunQuestStep has already advanced the quest for the first recipe; the completion display waits
  // until ownership and the level are written.
  if (p.step.step == QuestStep::FirstRecipe) s.questManager->QuestCompleteUIInit();
  s.Report({Happened::RecipeBought});
}

// Each entry maps an id range to its list: the flag index is the id minus the first id, so
// kFirstRecipe + 4 reads flag 4. The values are positional and must follow the field order of
// ItemFamilyRow. No slot function is given, so furniture look-ups return null for these ids.
constexpr ItemFamilyRow kShopFamilies[] = {
    {kFirstComicBook, kLastComicBook, nullptr,
     [](const SceneContext& s, int id) { return IsOwned(s.itemManager->comicBookItemBuyBool, static_cast<size_t>(id - kFirstComicBook)); },
     ComicBookBought, nullptr, {}, false, false, nullptr, nullptr},
    {kFirstRecipe, kLastRecipe, nullptr,
     [](const SceneContext& s, int id) { return IsOwned(s.itemManager->recipeItemBuyBool, static_cast<size_t>(id - kFirstRecipe)); },
     RecipeBought, nullptr, {}, false, false, nullptr, nullptr},
};

}  // namespace

std::span<const ItemFamilyRow> ItemManager::ItemFamilies() const { return kShopFamilies; }

void ItemManager::ItemBuy() {
  const int id = selectItemId;
  // Money equal to the price is enough. The ownership test also stops a second tap from paying
  // again once the first has set the flag.
  if (ItemOwned(id) || scene().gameManager->Money() < selectItemPrice) return;

  services().sound->PostEvent("Click");
  const ItemFamilyRow* family = scene().ItemFamilyOf(id);
  // An id without a family buys nothing and costs nothing, yet the pop-up below still closes.
  if (family) {
    const FurnitureSlot* slot = family->furnitureSlotOf ? family->furnitureSlotOf(id) : nullptr;
    const ItemPurchase purchase{*this, id, static_cast<size_t>(id - family->firstId), slot,
                                shop_tables::QuestStepOf(slot, id)};
    family->bought(scene(), purchase);
  }

  BuyConFirmImgInit();
  ItemPopUpExit();
  // Furniture closes every window; books, recipes and group room rows keep the shop open, except
  // in the tutorial, where every purchase closes everything.
  if (family && family->closesShop) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
  // During the tutorial, a family that closes the shop reaches these two calls a second time, so
  // both must tolerate being repeated.
  if (!scene().questManager->tutorialClearBool) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
}

void ItemManager::ItemUse() {
  const int id = selectItemId;
  services().sound->PostEvent("Click");
  if (const ItemFamilyRow* family = scene().ItemFamilyOf(id)) {
    if (!family->usePlace.empty()) scene().uIManager->MovePlace(std::string(family->usePlace));
    const FurnitureSlot* slot = family->furnitureSlotOf ? family->furnitureSlotOf(id) : nullptr;
    if (slot && family->useShowsTier) slot->showTier(scene(), id);
  }
  BuyConFirmImgInit();
  ItemPopUpExit();
  const platform::Toggle* closeAll = buyAfterExit.GetToggle();
  if (closeAll && closeAll->isOn()) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
}

// Rebuilds the marks wholly from the owned flags, so it can be repeated freely after a purchase or
// a change of tier. Only books and recipes pass a list of use marks.
void ItemManager::BuyConFirmImgInit() {
  RedrawMarks(bookCafeItemBuyBool, bookCafeBuyConFirmImg, bookCafeItemImg, nullptr, bookCafeItemList.size());
  RedrawMarks(kitchenItemBuyBool, kitchenBuyConFirmImg, kitchenItemImg, nullptr, kitchenItemList.size());
  RedrawMarks(comicBookItemBuyBool, comicBookBuyConFirmImg, comicBookItemImg, &comicBookBuyUseImg,
              comicBookItemList.size());
  RedrawMarks(recipeItemBuyBool, recipeBuyConFirmImg, recipeItemImg, &recipeBuyUseImg, recipeItemList.size());
  // Group room icons keep their taps.
  for (size_t i = 0; i < groupRoomItemList.size() && i < groupRoomBuyConFirmImg.size(); ++i)
    groupRoomBuyConFirmImg[i].SetActive(IsOwned(groupRoomItemBuyBool, i));
  // A loaded comic room list may be shorter than the catalogue: only the entries it holds are redrawn.
  const size_t comicRoomRows = std::min(comicBookRoomItemList.size(), comicBookRoomItemBuyBool.size());
  RedrawMarks(comicBookRoomItemBuyBool, comicBookRoomBuyConFirmImg, comicBookRoomItemImg, nullptr, comicRoomRows);
}

void ItemManager::KitchenConditionRecipe() { kitchenConditionRecipe = {shop_tables::kKitchenConditionRecipe}; }

// Used by both the buy and the owned kitchen pop-ups, and reads selectItemId, so SelectRow must
// run before it.
void ItemManager::KitchenRecipeTimeDecrease() {
  const std::string& language = services().localization->CurrentLanguage();
  // The use labels fall back to Korean under a language the game does not know.
  const bool known = platform::LanguageIndex(language) >= 0;
  const std::string inUse = known ? InLanguage(shop_tables::InUseLabel(), language) : shop_tables::InUseLabel()[0];
  const std::string replace = known ? InLanguage(shop_tables::ReplaceLabel(), language) : shop_tables::ReplaceLabel()[0];
  const int id = selectItemId;
  if (!FurnitureSlotOf(id)) return;
  if (const shop_tables::Texts* line = shop_tables::KitchenEffectLine(id)) {
    itemBuyPopUpAblityTxt.SetActive(true);
    itemBuyPopUpAblityTxt.SetText(InLanguage(*line, language));
  }
  const bool used = TierInUse(id);
  useConFirmBtn.SetInteractable(!used);
  useConFirmTxt.SetText(used ? inUse : replace);
}

// Recipes depend on a kitchen machine: owning it opens the button and colours the condition line
// grey, otherwise red. The money test that follows can only close the button, so a player with the
// machine but 2000 of 5000 still cannot buy.
void ItemManager::RecipeItemkitchenItem() {
  const std::string& language = services().localization->CurrentLanguage();
  const int id = selectItemId;
  if (IsRecipe(id)) {
    const int needed = shop_tables::NeededKitchenItem(id);
    const bool owned = ItemOwned(needed);
    platform::ui::ShowLive(buyConFirmBtn, owned);
    buyPopUpItemLiftCondition.SetColor(owned ? kConditionMet : kConditionShort);
    if (const shop_tables::Texts* text = shop_tables::RequirementText(needed))
      buyPopUpItemLiftCondition.SetText(InLanguage(*text, language));
    // The condition line says "met" only when the machine stands in the kitchen.
    popularityWarningTxt.SetText(InLanguage(owned ? shop_tables::MetLabel() : shop_tables::ShortLabel(), language));
  }
  const int64_t money = scene().gameManager->Money();
  if (money < selectItemPrice) {
    platform::ui::ShowLive(buyConFirmBtn, false);
    // A shortfall reads as a plain number: "3000 부족".
    moneyWarningTxt.SetText(std::to_string(static_cast<int64_t>(selectItemPrice) - money) + " " +
                            InLanguage(shop_tables::ShortLabel(), language));
    popularityWarningTxt.SetText(InLanguage(shop_tables::MetLabel(), language));
  }
}

void ItemManager::SayWhyNoBuy() {
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  const int id = selectItemId;
  // Reasons are tried in order and only the first is told: machine, money, then popularity for
  // books. A needed machine without a text falls through to the money test.
  if (IsRecipe(id)) {
    const int needed = shop_tables::NeededKitchenItem(id);
    if (!ItemOwned(needed)) {
      if (const shop_tables::Texts* text = shop_tables::RequirementText(needed)) return ui.SayWhy(*text);
    }
  }
  if (game.Money() < selectItemPrice) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  if (IsComicBook(id) && game.Popularity() < selectItemLiftCondition)
    return ui.SayWhy(shop_tables::NotEnoughPopularityLine());
  ui.SayWhyNotNow();
}

// Adds up from zero, so repeated calls do not count a piece twice. Each owned tier that cuts
// rental time counts, not just the one in use: cuts of 0.5 and 1 give 1.5.
void ItemManager::ComicBookTimeDecreaseRecount() {
  float cut = 0;
  for (size_t i = 0; i < comicBookRoomItemList.size(); ++i) {
    if (!IsOwned(comicBookRoomItemBuyBool, i)) continue;
    const int id = comicBookRoomItemList[i].itemID;
    const FurnitureSlot* slot = FurnitureSlotOf(id);
    if (slot && slot->cut == TimeCut::RentalTime) cut += CutOf(slot, id);
  }
  comicBookTimeDecrease = cut;
}

}  // namespace game
