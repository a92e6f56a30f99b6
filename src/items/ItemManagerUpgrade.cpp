// The upgrade window: opening it on the right room, its lower tabs, the tutorials' pointer and button
// locks, the help panel and the two warnings.
#include <array>

#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "items/upgrade_tables.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// Opens the upgrade window on a room's page and decides which of its buttons work.
// CommonUpgradePopUpCall() runs the rooms' opening hooks, reads the current quest step, applies
// that step's locks and then the rooms' own lesson locks, and only then shows the page and the
// window. Buying steps limit what can be tapped; past the tutorial the locks come off again.
// TopTabChange() and InteriorBottomTabChange() switch panels and reset list scrolls, which a
// room's lesson can hold in place. Both warnings share one panel that scales in and out.
constexpr float kListMoveSeconds = 0.1f;

void SetUsable(std::vector<platform::GameObject>& buttons, bool usable) {
  for (platform::GameObject& b : buttons) b.SetInteractable(usable);
}

// Locks every button of a list but the one at `keep`.
void KeepOnly(std::vector<platform::GameObject>& buttons, size_t keep) {
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i].SetInteractable(i == keep);
}

void SetUsableAt(std::vector<platform::GameObject>& buttons, size_t index, bool usable) {
  platform::At(buttons, static_cast<long long>(index)).SetInteractable(usable);
}

// A lower tab's looks: element 0 selected, element 1 the one tapped.
void LowerTabLook(std::vector<platform::GameObject>& tab, bool selected) {
  // The tab needs at least two elements. Element 0 is the selected look here, the reverse of the
  // top tabs in TopTabChange().
  tab[0].SetActive(selected);
  tab[1].SetActive(!selected);
}

}  // namespace

void ItemManager::PointShopEntry(platform::GameObject entry) {
  QuestManager& quest = *scene().questManager;
  quest.pointer.Point(quest.shopPopUpPoint, entry);
  // A copy of the position at this moment; it does not follow the entry if the list scrolls later.
  const platform::Vec3 at = entry.position();
  shopPopupDescPointXy = at;
}

// Maps a buying step to the shop entry it points at; a step without one gives an empty object.
platform::GameObject ItemManager::QuestShopEntry(int questID) const {
  switch (questID) {
    case quest_steps::kBuyCounter: return platform::At(bookCafeItemImg, 0);   // the counter
    case quest_steps::kBuyCushion: return platform::At(bookCafeItemImg, 44);  // the cushion
    case quest_steps::kBuyWoodenTable: return platform::At(bookCafeItemImg, 4);   // the wooden table
    case quest_steps::kBuyCoffeeMachine: return platform::At(kitchenItemImg, 0);    // the coffee machine
    case quest_steps::kBuyFirstRecipe: return platform::At(recipeItemImg, 0);     // the first recipe
    case quest_steps::kBuyFirstComicBook: return platform::At(comicBookItemImg, 0);  // the first comic book
    default: return {};
  }
}

// The named lower tab's tapped button and the other top tabs are locked.
void ItemManager::LockTabsFor(std::vector<platform::GameObject>& lowerTab) {
  lowerTab[1].SetInteractable(false);
  recipeTab[0].SetInteractable(false);
  comicBookTab[0].SetInteractable(false);
  backGroundTab[0].SetInteractable(false);
}

// The chosen tab is skipped by address and then unlocked whatever its state was; interiorTab is
// not in the list and keeps its own.
void ItemManager::LockTabsBut(std::vector<platform::GameObject>& lowerTab) {
  for (std::vector<platform::GameObject>* tab :
       {&recipeTab, &comicBookTab, &backGroundTab, &kitchenBottomBtn, &bookCafeBottomBtn, &groupRoomBottomBtn,
        &comicBookBottomBtn}) {
    if (tab != &lowerTab) SetUsable(*tab, false);
  }
  SetUsable(lowerTab, true);
}

// Each buying step points at its entry and adjusts what can be tapped. Steps up to kPickUpMoney
// without a case of their own change nothing, so earlier locks stay.
void ItemManager::CommonUpgradeQuestLocks(int questID) {
  QuestManager& quest = *scene().questManager;
  switch (questID) {
    case quest_steps::kBuyCounter:
      PointShopEntry(QuestShopEntry(questID));
      KeepOnly(bookCafeItemImg, 0);
      kitchenBottomBtn[1].SetInteractable(false);
      groupRoomBottomBtn[1].SetInteractable(false);
      LockTabsFor(comicBookBottomBtn);
      return;
    case quest_steps::kBuyCushion:
      PointShopEntry(QuestShopEntry(questID));
      // Only frees this entry; the others keep whatever locks they had.
      SetUsableAt(bookCafeItemImg, 44, true);
      return;
    case quest_steps::kBuyWoodenTable:
      PointShopEntry(QuestShopEntry(questID));
      SetUsableAt(bookCafeItemImg, 4, true);
      return;
    case quest_steps::kBuyCoffeeMachine:
      PointShopEntry(QuestShopEntry(questID));
      StartCoroutine("KitchenItemInterCorutine");
      TopTabChange(0);
      InteriorBottomTabChange("Kitchen");
      kitchenBottomBtn[0].SetInteractable(true);
      bookCafeBottomBtn[1].SetInteractable(false);
      LockTabsFor(groupRoomBottomBtn);
      return;
    case quest_steps::kBuyFirstRecipe:
      TopTabChange(1);
      PointShopEntry(QuestShopEntry(questID));
      KeepOnly(recipeItemImg, 0);
      interiorTab[0].SetInteractable(false);
      recipeTab[1].SetInteractable(true);
      comicBookTab[0].SetInteractable(false);
      backGroundTab[0].SetInteractable(false);
      return;
    case quest_steps::kBuyFirstComicBook:
      TopTabChange(2);
      PointShopEntry(QuestShopEntry(questID));
      KeepOnly(comicBookItemImg, 0);
      interiorTab[0].SetInteractable(false);
      recipeTab[0].SetInteractable(false);
      comicBookTab[1].SetInteractable(true);
      backGroundTab[0].SetInteractable(false);
      return;
    default:
      break;
  }
  if (questID <= quest_steps::kPickUpMoney) return;
  // Past the tutorial every lock comes off (the reservation tutorial keeps its tab locks).
  TopTabChange(0);
  for (std::vector<platform::GameObject>* list : {&bookCafeItemImg, &comicBookItemImg, &recipeItemImg, &kitchenItemImg})
    SetUsable(*list, true);
  // A lesson that keeps its tab locks also leaves the buyPopUpBlackWhite layers as they are; the
  // list entries have been freed by now.
  if (RoomLessonHolds(&UpgradePageRow::keepsTabLocks)) return;
  for (std::vector<platform::GameObject>* tab : {&interiorTab, &recipeTab, &comicBookTab, &backGroundTab,
                                                 &kitchenBottomBtn, &bookCafeBottomBtn, &groupRoomBottomBtn,
                                                 &comicBookBottomBtn})
    SetUsable(*tab, true);
  for (platform::GameObject& layer : quest.buyPopUpBlackWhite) layer.SetActive(false);
}

// The member that ask selects is itself a function pointer, so a row whose hook is null is passed
// over. One room answering true is enough.
bool ItemManager::RoomLessonHolds(bool (*UpgradePageRow::*ask)(const SceneContext&)) const {
  for (const UpgradePageRow& row : scene().UpgradePages()) {
    if (row.*ask && (row.*ask)(scene())) return true;
  }
  return false;
}

// The whole call starts over with "BookCafe" when a room is not open, so the click and the opening
// hooks run again. An unknown place leaves the pages as they are and still opens the window.
void ItemManager::CommonUpgradePopUpCall(const std::string& Place) {
  BuyConFirmImgInit();
  services().sound->PostEvent("Click");
  const std::vector<UpgradePageRow> rooms = scene().UpgradePages();
  for (const UpgradePageRow& row : rooms) {
    if (row.opening) row.opening(scene());
  }
  // Read after the opening hooks, so a step they change is already in effect.
  const int questID = scene().questManager->nextQuest.questID;
  // The tutorial's step before the first table: the shop button only clicks.
  if (questID == quest_steps::kCushionBought) return;
  CommonUpgradeQuestLocks(questID);
  // Comes after the quest locks, because past the tutorial those free the lists and tabs and would
  // undo what a lesson locks.
  for (const UpgradePageRow& row : rooms) {
    if (row.lessonLocks) row.lessonLocks(scene());
  }

  if (Place == "Kitchen") {
    ShowInteriorPage("Kitchen");
  } else if (Place == "BookCafe") {
    // In the coffee machine step the quest locks have just opened the kitchen page; showing the
    // book cafe would replace it.
    if (questID != quest_steps::kBuyCoffeeMachine) ShowInteriorPage("BookCafe");
  } else if (const UpgradePageRow* room = scene().UpgradePage(Place)) {
    // A room not open yet falls back to the book cafe.
    if (room->opens && !room->opens(scene())) return CommonUpgradePopUpCall("BookCafe");
    ShowRoomPage(*room);
  }
  ItemBuyPriceTxtVisible();
  commonUpgradePopUp.SetActive(true);
  scene().fadeBlack.SetActive(true);
}

void ItemManager::ShowInteriorPage(const std::string& page) {
  // The arrays are matched by position. "Special" has no lower tab, so choosing it gives all four
  // tabs the unselected look; a name outside the five hides every page listed here.
  const std::array<const char*, 5> names = {"Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Special"};
  const std::array<platform::GameObject, 5> pages = {kitchenInteriorSet, bookCafeInteriorSet, groupRoomInteriorSet,
                                                     comicBookInteriorSet, specialInteriorSet};
  const std::array<std::vector<platform::GameObject>*, 4> tabs = {&kitchenBottomBtn, &bookCafeBottomBtn,
                                                                  &groupRoomBottomBtn, &comicBookBottomBtn};
  for (size_t i = 0; i < pages.size(); ++i) pages[i].SetActive(page == names[i]);
  for (size_t i = 0; i < tabs.size(); ++i) LowerTabLook(*tabs[i], page == names[i]);
}

void ItemManager::ShowRoomPage(const UpgradePageRow& room) {
  ShowInteriorPage(std::string(room.page));
  if (room.shown) room.shown(scene());
}

// Positions 0 to 3 are interior, recipes, comic books and backgrounds. Another value switches no
// panel but still plays the click and resets the scrolls, unless a lesson holds them.
void ItemManager::TopTabChange(int Position) {
  services().sound->PostEvent("Click");
  if (Position >= 0 && Position <= 3) {
    const std::array<platform::GameObject, 4> panels = {KitchenInteriorSet, RecipeSet, BookSet, backGroundSet};
    const std::array<std::vector<platform::GameObject>*, 4> tabs = {&interiorTab, &recipeTab, &comicBookTab,
                                                                    &backGroundTab};
    for (int i = 0; i < 4; ++i) {
      const bool selected = i == Position;
      panels[static_cast<size_t>(i)].SetActive(selected);
      std::vector<platform::GameObject>& tab = *tabs[static_cast<size_t>(i)];
      if (tab.size() >= 2) {
        tab[0].SetActive(!selected);
        tab[1].SetActive(selected);
      }
    }
    leftTabSet.SetActive(Position == 0);
  }
  ItemBuyPriceTxtVisible();
  // A room's lesson points into a list; its scroll stays where the lesson put it.
  if (!RoomLessonHolds(&UpgradePageRow::holdsScroll)) {
    static constexpr std::array<float, 6> kListTops = {0, 0, 0, 0, -2240, -1680};
    // Stops at the shorter of the two lists. Each content jumps to its place at once with x and z
    // kept; element 4, for example, goes to -2240.
    for (size_t i = 0; i < kListTops.size() && i < scrollViewContent.size(); ++i) {
      platform::Vec3 at = scrollViewContent[i].localPosition();
      at.y = kListTops[i];
      scrollViewContent[i].SetLocalPosition(at);
    }
  }
}

void ItemManager::InteriorBottomTabChange(const std::string& type) {
  if (type == "Kitchen" || type == "BookCafe" || type == "Special") {
    ShowInteriorPage(type);
  } else if (const UpgradePageRow* room = scene().UpgradePage(type)) {
    ShowRoomPage(*room);
  } else {
    LowerTabLook(kitchenBottomBtn, false);
    LowerTabLook(bookCafeBottomBtn, false);
    LowerTabLook(groupRoomBottomBtn, false);
  }
  // A room's lesson points into a list: its scroll stays where the lesson put it.
  if (RoomLessonHolds(&UpgradePageRow::holdsScroll)) return;
  platform::Tweens& tweens = *services().tweens;
  // scrollViewContent must hold at least seven elements: 0 to 4 and 6 are moved, 5 stays put. They
  // slide over 0.1 seconds instead of jumping as in TopTabChange().
  for (size_t i = 0; i < 4; ++i) tweens.DOLocalMoveY(scrollViewContent[i], 0, kListMoveSeconds);
  tweens.DOLocalMoveY(scrollViewContent[4], -2975, kListMoveSeconds);
  tweens.DOLocalMoveY(scrollViewContent[6], -2270, kListMoveSeconds);
}

// Locks every kitchen entry and frees entry 0 after 0.01 seconds, which leaves the coffee machine
// as the only usable one.
platform::Routine ItemManager::KitchenItemInterCorutine() {
  SetUsable(kitchenItemImg, false);
  co_await platform::Wait(0.01f);
  SetUsableAt(kitchenItemImg, 0, true);
  StopCoroutine("KitchenItemInterCorutine");
}

void ItemManager::QuestionSetUICall() {
  questionSet.SetActive(true);
  questionSetFadeBlack.SetActive(true);
}

void ItemManager::QuestionSetUIExit() {
  questionSet.SetActive(false);
  questionSetFadeBlack.SetActive(false);
}

// The panel takes 0.5 seconds to grow, stands at full size until 1.0 and is gone at 1.5.
// positionParam helps choose the text.
platform::Routine ItemManager::WarningSetPanelPopUp(int positionParam) {
  services().tweens->DOScale(warningSetPanel, 1.0f, 0.5f);
  // A language outside the five keeps the text.
  const int language = platform::LanguageIndex(services().localization->CurrentLanguage());
  if (language >= 0) warningText.SetText(upgrade_tables::TableFirstWarning(language, positionParam));
  co_await platform::Wait(1.0f);
  services().tweens->DOScale(warningSetPanel, 0.0f, 0.5f);
  co_await platform::Wait(0.5f);
  StopCoroutine("WarningSetPanelPopUp");
}

// Faster in and longer up than the table warning: full size at 0.2 seconds, shrinking from 1.5.
// The text is the same for every language, and the routine ends while the panel is still
// shrinking.
platform::Routine ItemManager::WarningSetPanelStairsPopUp() {
  services().tweens->DOScale(warningSetPanel, 1.0f, 0.2f);
  warningText.SetText(upgrade_tables::kStairsFirstWarning);
  co_await platform::Wait(1.5f);
  services().tweens->DOScale(warningSetPanel, 0.0f, 0.5f);
}

}  // namespace game
