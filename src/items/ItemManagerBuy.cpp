// Buying and owning: the purchase of the selected row, putting an owned tier back on show, the shop
// lists' owned marks, and the kitchen and recipe pop-ups' machine rules.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/shop_tables.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/ui_kit.h"
#include "scene/progress.h"

namespace game {

namespace {


constexpr platform::Color kConditionMet{108 / 255.0f, 108 / 255.0f, 108 / 255.0f, 1};
constexpr platform::Color kConditionShort{250 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

void SetOwned(std::vector<bool>& flags, size_t index) {
  if (flags.size() <= index) flags.resize(index + 1, false);
  flags[index] = true;
}

void HideTag(std::vector<platform::GameObject>& tags, size_t index) {
  if (index < tags.size()) tags[index].SetActive(false);
}

void SetLevelOne(std::vector<int>& levels, size_t index) {
  if (levels.size() <= index) levels.resize(std::max<size_t>(index + 1, 500), 0);
  levels[index] = 1;
}

// The text of a label set in the current language; empty under a language the game does not know.
std::string InLanguage(const shop_tables::Texts& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : std::string();
}

int ComicRoomIndexOf(const std::vector<ItemVO>& list, int itemId) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].itemID == itemId) return static_cast<int>(i);
  return -1;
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

bool ItemManager::ItemOwned(int itemId) const {
  const size_t index = static_cast<size_t>(std::max(FamilyIndex(itemId), 0));
  switch (FamilyOf(itemId)) {
    case ItemFamily::Kitchen: return IsOwned(kitchenItemBuyBool, index);
    case ItemFamily::BookCafe: return IsOwned(bookCafeItemBuyBool, index);
    case ItemFamily::GroupRoom: return IsOwned(groupRoomItemBuyBool, index);
    case ItemFamily::ComicBook: return IsOwned(comicBookItemBuyBool, index);
    case ItemFamily::Recipe: return IsOwned(recipeItemBuyBool, index);
    case ItemFamily::ComicRoom: {
      const int row = ComicRoomIndexOf(comicBookRoomItemList, itemId);
      return row >= 0 && IsOwned(comicBookRoomItemBuyBool, static_cast<size_t>(row));
    }
    case ItemFamily::None: break;
  }
  return false;
}

// A quest step of the bought row. FirstRecipe's complete button comes after the serving level, in ItemBuy.
static void RunQuestStep(SceneContext& scene, QuestStepRow row) {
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
    case QuestStep::ComicRoomCheck: {
      ComicBookManager& comic = *scene.comicBookManager;
      const int at = comic.ComicBookQuestIndex();
      const bool current = at >= 0 && static_cast<size_t>(at) < comic.comicBookQuestList.size() &&
                           comic.comicBookQuestList[static_cast<size_t>(at)].questID == row.questId;
      if (current) comic.QuestCompleteUIInit();
      else comic.QuestUiInit();
      break;
    }
    case QuestStep::TutorialCompletion:
      quest.QuestCompleteUIInit();
      quest.bottomBtns[0].SetInteractable(false);
      break;
    case QuestStep::SinkTutorial:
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

// Raises a cap to the tier's value; a cap is never lowered.
static int32_t RaisedCap(int32_t cap, shop_tables::TipCap rule) {
  if (rule.value == 0) return cap;
  if (rule.onlyFromZero) return cap == 0 ? rule.value : cap;
  return cap < rule.value ? rule.value : cap;
}

static float CutOf(const FurnitureSlot* slot, int itemId) {
  return slot ? slot->cutByTier[static_cast<size_t>(itemId - slot->firstId)] : 0.0f;
}

void ItemManager::ItemBuy() {
  const int id = selectItemId;
  GameManager& game = *scene().gameManager;
  if (ItemOwned(id) || game.Money() < selectItemPrice) return;

  services().sound->PostEvent("Click");
  UIManager& ui = *scene().uIManager;
  BookCafeManager& cafe = *scene().bookCafeManager;
  const FurnitureSlot* slot = FurnitureSlotOf(id);
  const QuestStepRow step = shop_tables::QuestStepOf(id);
  auto pay = [&] { game.SpendMoney(selectItemPrice); };  // the balance was checked on entry
  auto showTier = [&] {
    if (slot) slot->showTier(scene(), id);
  };
  const ItemFamily family = FamilyOf(id);
  const size_t index = static_cast<size_t>(std::max(FamilyIndex(id), 0));
  switch (family) {
    case ItemFamily::Kitchen:
      ui.MovePlace("Kitchen");
      RunQuestStep(scene(), step);
      recipeTimeDecrease += CutOf(slot, id);
      showTier();
      pay();
      SetOwned(kitchenItemBuyBool, index);
      HideTag(kitchenPriceImg, index);
      break;
    case ItemFamily::BookCafe:
      ui.MovePlace("BookCafe");
      RunQuestStep(scene(), step);
      game.SetMoneyPerSecMax(RaisedCap(game.MoneyPerSecMax(), shop_tables::CounterTipCap(id)));
      showTier();
      pay();
      SetOwned(bookCafeItemBuyBool, index);
      HideTag(bookCafePriceImg, index);
      break;
    case ItemFamily::GroupRoom:
      showTier();
      pay();
      SetOwned(groupRoomItemBuyBool, index);
      HideTag(groupRoomPriceImg, index);
      break;
    case ItemFamily::ComicBook:
      RunQuestStep(scene(), step);
      SetOwned(bookBuyBool, index);
      pay();
      SetOwned(comicBookItemBuyBool, index);
      HideTag(comicBookPriceImg, index);
      SetLevelOne(cafe.comicBookServingLevel, index);
      break;
    case ItemFamily::Recipe:
      RunQuestStep(scene(), step);
      SetOwned(recipeBuyBool, index);
      pay();
      SetOwned(recipeItemBuyBool, index);
      HideTag(recipePriceImg, index);
      SetLevelOne(cafe.recipeServingLevel, index);
      if (step.step == QuestStep::FirstRecipe) scene().questManager->QuestCompleteUIInit();
      break;
    case ItemFamily::ComicRoom:
      if (const int row = ComicRoomIndexOf(comicBookRoomItemList, id); row >= 0) {
        ComicBookManager& comic = *scene().comicBookManager;
        RunQuestStep(scene(), step);
        comicBookTimeDecrease += CutOf(slot, id);
        ui.MovePlace("ComicBook");
        showTier();
        pay();
        SetOwned(comicBookRoomItemBuyBool, static_cast<size_t>(row));
        HideTag(comicBookRoomPriceImg, static_cast<size_t>(row));
        comic.comicBookMoneyPerSecMax = RaisedCap(comic.comicBookMoneyPerSecMax, shop_tables::LibrarianTipCap(id));
      }
      break;
    case ItemFamily::None:
      break;
  }

  // Lasting effects of the id's family.
  const int32_t popularity = static_cast<int32_t>(std::trunc(selectItemItemAbility_0));
  if (IsCafeFurniture(id)) {
    game.SetPopularity(game.Popularity() + popularity);
    game.SetMoneyPerSec(game.MoneyPerSec() + selectItemItemAbility_1);
  } else if (family == ItemFamily::ComicBook) {
    game.SetPopularity(game.Popularity() + popularity);
    scene().Report({Happened::BookBought});
  } else if (family == ItemFamily::Recipe) {
    scene().Report({Happened::RecipeBought});
  } else if (family == ItemFamily::ComicRoom) {
    game.SetPopularity(game.Popularity() + popularity);
    scene().comicBookManager->comicBookMoneyPerSec += selectItemItemAbility_1;
  }

  BuyConFirmImgInit();
  ItemPopUpExit();
  // Furniture closes every window; books, recipes and group room rows keep the shop open, except
  // in the tutorial, where every purchase closes everything.
  if (IsCafeFurniture(id) || family == ItemFamily::ComicRoom) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
  if (!scene().questManager->tutorialClearBool) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
}

void ItemManager::ItemUse() {
  const int id = selectItemId;
  services().sound->PostEvent("Click");
  UIManager& ui = *scene().uIManager;
  if (IsKitchenItem(id)) ui.MovePlace("Kitchen");
  else if (IsCafeItem(id)) ui.MovePlace("BookCafe");
  else if (IsComicRoomItem(id)) ui.MovePlace("ComicBook");
  const FurnitureSlot* slot = FurnitureSlotOf(id);
  if (slot && slot->place != SlotPlace::GroupRoom) slot->showTier(scene(), id);
  BuyConFirmImgInit();
  ItemPopUpExit();
  const platform::Toggle* closeAll = buyAfterExit.GetToggle();
  if (closeAll && closeAll->isOn()) {
    CommonUpgradePopUpExit();
    FadeBlickExit();
  }
}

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

void ItemManager::KitchenRecipeTimeDecrease() {
  const std::string& language = services().localization->CurrentLanguage();
  // The use labels fall back to Korean under a language the game does not know.
  const bool known = platform::LanguageIndex(language) >= 0;
  const std::string inUse = known ? InLanguage(shop_tables::InUseLabel(), language) : shop_tables::InUseLabel()[0];
  const std::string replace = known ? InLanguage(shop_tables::ReplaceLabel(), language) : shop_tables::ReplaceLabel()[0];
  const int id = selectItemId;
  if (!IsKitchenItem(id)) return;
  if (const shop_tables::Texts* line = shop_tables::KitchenEffectLine(id)) {
    itemBuyPopUpAblityTxt.SetActive(true);
    itemBuyPopUpAblityTxt.SetText(InLanguage(*line, language));
  }
  const bool used = scene().kitchenManager->TierInUse(id);
  useConFirmBtn.SetInteractable(!used);
  useConFirmTxt.SetText(used ? inUse : replace);
}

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
