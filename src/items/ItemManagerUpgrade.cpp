// The upgrade window: opening it on the right room, its lower tabs, the tutorials' pointer and button
// locks, the help panel and the two warnings.
#include <array>

#include "comic_room/ComicBookManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/ItemManager.h"
#include "items/upgrade_tables.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float kListMoveSeconds = 0.1f;
// The reservation tutorial's step that waits on the shop.
constexpr int kReservationShopStep = 2;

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
  tab[0].SetActive(selected);
  tab[1].SetActive(!selected);
}

}  // namespace

void ItemManager::PointShopEntry(platform::GameObject entry) {
  QuestManager& quest = *scene().questManager;
  quest.pointer.Point(quest.shopPopUpPoint, entry);
  const platform::Vec3 at = entry.position();
  shopPopupDescPointXy = at;
}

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

platform::GameObject ItemManager::ComicRoomShopEntry(int step) const {
  switch (step) {
    case 3: return platform::At(comicBookRoomItemImg, 24);  // the librarian's table
    case 6: return platform::At(comicBookRoomItemImg, 0);   // the bookshelf
    case 9: return platform::At(comicBookRoomItemImg, 28);  // the return box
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

void ItemManager::LockTabsForComicBookRoom() {
  for (std::vector<platform::GameObject>* tab :
       {&recipeTab, &comicBookTab, &backGroundTab, &kitchenBottomBtn, &bookCafeBottomBtn, &groupRoomBottomBtn})
    SetUsable(*tab, false);
  SetUsable(comicBookBottomBtn, true);
}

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
  if (scene().groupRoomManager->reservationTutorialBool) return;
  for (std::vector<platform::GameObject>* tab : {&interiorTab, &recipeTab, &comicBookTab, &backGroundTab,
                                                 &kitchenBottomBtn, &bookCafeBottomBtn, &groupRoomBottomBtn,
                                                 &comicBookBottomBtn})
    SetUsable(*tab, true);
  for (platform::GameObject& layer : quest.buyPopUpBlackWhite) layer.SetActive(false);
}

void ItemManager::CommonUpgradeComicBookRoomLocks(int step) {
  switch (step) {
    case 3:
      KeepOnly(comicBookRoomItemImg, 24);
      PointShopEntry(ComicRoomShopEntry(step));
      break;
    case 6:
      SetUsableAt(comicBookRoomItemImg, 24, false);
      SetUsableAt(comicBookRoomItemImg, 0, true);
      PointShopEntry(ComicRoomShopEntry(step));
      break;
    case 9: {
      platform::Vec3 at = scrollViewContent[3].localPosition();
      at.y = 1900;
      scrollViewContent[3].SetLocalPosition(at);
      if (platform::ScrollRect* scroll = scene().comicBookManager->scrollRectEx.GetScrollRect()) scroll->vertical = false;
      SetUsableAt(comicBookRoomItemImg, 24, false);
      SetUsableAt(comicBookRoomItemImg, 28, true);
      PointShopEntry(ComicRoomShopEntry(step));
      break;
    }
    default:
      return;
  }
  LockTabsForComicBookRoom();
}

void ItemManager::CommonUpgradePopUpCall(const std::string& Place) {
  BuyConFirmImgInit();
  services().sound->PostEvent("Click");
  GroupRoomManager& groupRoom = *scene().groupRoomManager;
  if (groupRoom.ReservationTalkIndex() == kReservationShopStep) {
    scene().fadeBlack.SetInteractable(false);
    groupRoom.ReservationTutorialTalkStart();
    groupRoom.SetReservationTalkIndex(groupRoom.ReservationTalkIndex() + 1);
  }
  const int questID = scene().questManager->nextQuest.questID;
  // The tutorial's step before the first table: the shop button only clicks.
  if (questID == quest_steps::kCushionBought) return;
  CommonUpgradeQuestLocks(questID);
  ComicBookManager& comicRoom = *scene().comicBookManager;
  CommonUpgradeComicBookRoomLocks(comicRoom.ComicBookQuestIndex());

  if (Place == "Kitchen") {
    ShowInteriorPage("Kitchen");
  } else if (Place == "BookCafe") {
    if (questID != quest_steps::kBuyCoffeeMachine) ShowInteriorPage("BookCafe");
  } else if (Place == "GroupRoom") {
    // A room not open yet falls back to the book cafe; one opened before a restart keeps its page.
    if (groupRoom.groupRoomBuyLevel <= 0 && !groupRoom.reservationTutorialBool && groupRoom.ReservationTalkIndex() == 0)
      return CommonUpgradePopUpCall("BookCafe");
    ShowInteriorPage("GroupRoom");
    ShowGroupRoomLevelPage();
  } else if (Place == "ComicBook") {
    if (!comicRoom.comicBookQuestClear && !comicRoom.comicbookQuestTutoBool) return CommonUpgradePopUpCall("BookCafe");
    ShowInteriorPage("ComicBook");
  }
  ItemBuyPriceTxtVisible();
  commonUpgradePopUp.SetActive(true);
  scene().fadeBlack.SetActive(true);
}

void ItemManager::ShowInteriorPage(const std::string& page) {
  const std::array<const char*, 5> names = {"Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Special"};
  const std::array<platform::GameObject, 5> pages = {kitchenInteriorSet, bookCafeInteriorSet, groupRoomInteriorSet,
                                                     comicBookInteriorSet, specialInteriorSet};
  const std::array<std::vector<platform::GameObject>*, 4> tabs = {&kitchenBottomBtn, &bookCafeBottomBtn,
                                                                  &groupRoomBottomBtn, &comicBookBottomBtn};
  for (size_t i = 0; i < pages.size(); ++i) pages[i].SetActive(page == names[i]);
  for (size_t i = 0; i < tabs.size(); ++i) LowerTabLook(*tabs[i], page == names[i]);
}

void ItemManager::ShowGroupRoomLevelPage() {
  // Level n hides the pages below it and shows its own; the last level shows the finished room.
  std::vector<platform::GameObject>& levels = scene().groupRoomManager->groupRoomInteriorItemSet;
  const int level = scene().groupRoomManager->groupRoomBuyLevel;
  if (level < 0 || level > upgrade_tables::kGroupRoomLastLevel) return;
  for (int i = 0; i < level && static_cast<size_t>(i) < levels.size(); ++i) levels[static_cast<size_t>(i)].SetActive(false);
  if (level == upgrade_tables::kGroupRoomLastLevel) {
    groupRoomWorkImg.SetActive(true);
  } else if (static_cast<size_t>(level) < levels.size()) {
    levels[static_cast<size_t>(level)].SetActive(true);
  }
}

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
  // The comic room's tutorial points into a list; its scroll stays where the tutorial put it.
  if (!scene().comicBookManager->comicbookQuestTutoBool) {
    static constexpr std::array<float, 6> kListTops = {0, 0, 0, 0, -2240, -1680};
    for (size_t i = 0; i < kListTops.size() && i < scrollViewContent.size(); ++i) {
      platform::Vec3 at = scrollViewContent[i].localPosition();
      at.y = kListTops[i];
      scrollViewContent[i].SetLocalPosition(at);
    }
  }
}

void ItemManager::InteriorBottomTabChange(const std::string& type) {
  if (type == "Kitchen" || type == "BookCafe" || type == "Special" || type == "ComicBook") {
    ShowInteriorPage(type);
  } else if (type == "GroupRoom") {
    ShowInteriorPage(type);
    ShowGroupRoomLevelPage();
  } else {
    LowerTabLook(kitchenBottomBtn, false);
    LowerTabLook(bookCafeBottomBtn, false);
    LowerTabLook(groupRoomBottomBtn, false);
  }
  // The comic room's tutorial points into a list: its scroll stays where the tutorial put it.
  if (scene().comicBookManager->comicbookQuestTutoBool) return;
  platform::Tweens& tweens = *services().tweens;
  for (size_t i = 0; i < 4; ++i) tweens.DOLocalMoveY(scrollViewContent[i], 0, kListMoveSeconds);
  tweens.DOLocalMoveY(scrollViewContent[4], -2975, kListMoveSeconds);
  tweens.DOLocalMoveY(scrollViewContent[6], -2270, kListMoveSeconds);
}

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

platform::Routine ItemManager::WarningSetPanelStairsPopUp() {
  services().tweens->DOScale(warningSetPanel, 1.0f, 0.2f);
  warningText.SetText(upgrade_tables::kStairsFirstWarning);
  co_await platform::Wait(1.5f);
  services().tweens->DOScale(warningSetPanel, 0.0f, 0.5f);
}

}  // namespace game
