// The upgrade window: opening on the right room, the tutorials' pointer and locks, the lower tabs, the
// owned price tags and the warnings; in the whole scene, on Korean texts unless a test says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comic_room/ComicBookManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "shop/DayCheckManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec3;

// Drives the upgrade window through the whole scene, with one fixture holding the harness and
// references to the managers under test. A test sets the quest step, ownership flags or room
// progress, opens the window through OpenAt or switches a tab, and reads back which page shows,
// which buttons are usable and where the pointer hand sits. Pointers, unlocks, list positions and
// warnings settle over time, so tests run the clock before checking them. The state is shared
// within a test, so later checks often build on what earlier steps left behind.
class UpgradeWindowTest : public ::testing::Test {
 protected:
  // The lists are replaced through pointers, so the managers themselves see the new buttons. Fifty
  // entries cover the highest index used here, 44.
  void SetUp() override {
    // Item buttons of the lists (the shop's lists fill them on screen).
    for (auto* list : {&items.kitchenItemImg, &items.bookCafeItemImg, &items.recipeItemImg, &items.comicBookItemImg,
                       &items.comicBookRoomItemImg})
      *list = Buttons(50);
  }
  // Numbering restarts at Item0 on each call, so names repeat across lists; tell these buttons
  // apart by their object, not by name.
  std::vector<GameObject> Buttons(int count) {
    std::vector<GameObject> buttons;
    for (int i = 0; i < count; ++i) {
      GameObject b = h.engine.objects.Create("Item" + std::to_string(i));
      b.Add<platform::Button>();
      buttons.push_back(b);
    }
    return buttons;
  }
  // Indices come out in ascending order, so expected lists must be sorted too, as in {4, 44}. Only
  // the interactable flag counts; a hidden button can still be listed.
  static std::vector<int> Usable(const std::vector<GameObject>& buttons) {
    std::vector<int> usable;
    for (size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].interactable()) usable.push_back(static_cast<int>(i));
    return usable;
  }
  // The page shown of the five lower-tab pages.
  std::string PageShown() const {
    // Joins the names of all active pages, so two pages left on together read "Kitchen,BookCafe"
    // and fail a comparison with a single name. No page gives an empty string.
    std::string shown;
    const std::pair<const char*, GameObject> pages[] = {{"Kitchen", items.kitchenInteriorSet},
                                                        {"BookCafe", items.bookCafeInteriorSet},
                                                        {"GroupRoom", items.groupRoomInteriorSet},
                                                        {"ComicBook", items.comicBookInteriorSet},
                                                        {"Special", items.specialInteriorSet}};
    for (const auto& [name, page] : pages)
      if (page.activeSelf()) shown += (shown.empty() ? "" : ",") + std::string(name);
    return shown;
  }
  // Counts over the whole sound log, which may already hold clicks; compare with a count taken
  // before the action.
  int Clicks() const {
    int clicks = 0;
    for (const platform::SoundLogEntry& e : h.owned.sound->Log()) clicks += e.name == "Click";
    return clicks;
  }
  // The quest step must be in place before the call, because the same place name opens different
  // pages, or no window, depending on it.
  void OpenAt(int questID, const std::string& place) {
    quest.nextQuest.questID = questID;
    items.CommonUpgradePopUpCall(place);
  }

  // Must stay the first member: the references below are bound to objects inside its scene, and
  // members are initialised in order of declaration.
  GameHarness h{GameHarness::PastTheTutorial(true)};
  ItemManager& items = *h.scene->itemManager;
  QuestManager& quest = *h.scene->questManager;
  GroupRoomManager& groupRoom = *h.scene->groupRoomManager;
  ComicBookManager& comicRoom = *h.scene->comicBookManager;
};

TEST_F(UpgradeWindowTest, AtTheFirstTableStepTheShopButtonOnlyClicks) {
  items.bookCafeItemBuyBool[0] = true;
  items.bookCafePriceImg = Buttons(2);
  ASSERT_FALSE(items.bookCafeBuyConFirmImg.empty());
  // Hidden first, so that finding the mark active afterwards can only come from the call, which
  // has index 0 flagged as owned.
  items.bookCafeBuyConFirmImg[0].SetActive(false);
  const int before = Clicks();
  OpenAt(1005, "BookCafe");
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_TRUE(items.bookCafeBuyConFirmImg[0].activeSelf()) << "the owned marks are refreshed";
  EXPECT_FALSE(items.commonUpgradePopUp.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
  EXPECT_FALSE(quest.shopPopUpPoint.activeSelf());
  EXPECT_TRUE(items.bookCafePriceImg[0].activeSelf()) << "no price tag is touched";
}

TEST_F(UpgradeWindowTest, TheCoffeeMachineStepOpensTheKitchenWithOnlyItsFirstMachine) {
  // The book café is asked for, but step 1016 overrides the place and shows the kitchen.
  OpenAt(1016, "BookCafe");
  EXPECT_TRUE(items.commonUpgradePopUp.activeSelf());
  EXPECT_TRUE(items.scene().fadeBlack.activeSelf());
  EXPECT_EQ(PageShown(), "Kitchen");
  // In each lower-tab pair, index 0 is the selected look and index 1 the unselected one, so the
  // tabs of other rooms are checked through index 1.
  EXPECT_TRUE(items.kitchenBottomBtn[0].activeSelf());
  EXPECT_TRUE(items.kitchenBottomBtn[0].interactable());
  EXPECT_FALSE(items.bookCafeBottomBtn[1].interactable());
  EXPECT_FALSE(items.groupRoomBottomBtn[1].interactable());
  EXPECT_FALSE(items.recipeTab[0].interactable());
  EXPECT_FALSE(items.comicBookTab[0].interactable());
  EXPECT_FALSE(items.backGroundTab[0].interactable());
  EXPECT_TRUE(Usable(items.kitchenItemImg).empty()) << "every machine is locked first";
  // The unlock and the pointer come after the opening call returns. The empty list above and {0}
  // here are two stages of one opening.
  h.RunFor(1.0);
  EXPECT_EQ(Usable(items.kitchenItemImg), std::vector<int>{0});
  EXPECT_TRUE(HandOn(quest.shopPopUpPoint, items.kitchenItemImg[0]));
}

TEST_F(UpgradeWindowTest, TutorialStepsPointAndLockTheirButtons) {
  struct Case {
    int quest;
    std::vector<GameObject>* list;
    std::vector<int> usable;  // of `list`, after all 50 were usable
  };
  const Case cases[] = {
      {1002, &items.bookCafeItemImg, {0}},
      {1018, &items.recipeItemImg, {0}},
      {2003, &items.comicBookItemImg, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    // All 50 start usable, so a result of {0} proves that the step locked the other 49 rather than
    // finding them locked.
    for (GameObject b : *c.list) b.SetInteractable(true);
    OpenAt(c.quest, "BookCafe");
    h.RunFor(1.0);
    // On the entry the step is about, not on the tab it has already opened.
    EXPECT_TRUE(HandOn(quest.shopPopUpPoint, (*c.list)[0]));
    EXPECT_EQ(Usable(*c.list), c.usable);
    EXPECT_FALSE(items.backGroundTab[0].interactable());
  }
  // Single unlocks while the rest stays as the step before left it.
  for (GameObject b : items.bookCafeItemImg) b.SetInteractable(false);
  // With all entries locked beforehand, this step shows only what it unlocks: entry 44.
  OpenAt(1004, "BookCafe");
  h.RunFor(1.0);
  EXPECT_TRUE(HandOn(quest.shopPopUpPoint, items.bookCafeItemImg[44])) << "the cushion, scrolled into view";
  EXPECT_EQ(Usable(items.bookCafeItemImg), std::vector<int>{44});
  OpenAt(1006, "BookCafe");
  h.RunFor(1.0);
  EXPECT_TRUE(HandOn(quest.shopPopUpPoint, items.bookCafeItemImg[4]));
  // Step 1006 unlocks entry 4 and locks nothing, so entry 44 from step 1004 is still usable.
  // Running the two steps in the other order would change both expected lists.
  EXPECT_EQ(Usable(items.bookCafeItemImg), (std::vector<int>{4, 44}));

  // Past the tutorial everything opens up again.
  quest.buyPopUpBlackWhite[0].SetActive(true);
  OpenAt(1025, "BookCafe");
  for (auto* list : {&items.bookCafeItemImg, &items.recipeItemImg, &items.comicBookItemImg, &items.kitchenItemImg})
    EXPECT_EQ(Usable(*list).size(), 50u);
  // Two usable entries means both looks of a tab pair, selected and unselected, are released from
  // the locks of the earlier steps.
  for (auto* tab : {&items.interiorTab, &items.recipeTab, &items.comicBookTab, &items.backGroundTab, &items.kitchenBottomBtn,
                    &items.bookCafeBottomBtn, &items.groupRoomBottomBtn, &items.comicBookBottomBtn})
    EXPECT_EQ(Usable(*tab).size(), 2u);
  // Switched on just before the opening, so its being off is the work of the call.
  EXPECT_FALSE(quest.buyPopUpBlackWhite[0].activeSelf());
  EXPECT_EQ(PageShown(), "BookCafe");
}

TEST_F(UpgradeWindowTest, RoomsNotOpenYetFallBackToTheBookCafe) {
  OpenAt(1025, "GroupRoom");
  EXPECT_EQ(PageShown(), "BookCafe");
  OpenAt(1025, "ComicBook");
  EXPECT_EQ(PageShown(), "BookCafe");
  OpenAt(1025, "Garret");  // no page of its own: the page stays
  EXPECT_EQ(PageShown(), "BookCafe");

  // The group room's page shows the page of its level; the last level shows the finished room.
  std::vector<GameObject>& levels = groupRoom.groupRoomInteriorItemSet;
  // `levels` refers to the manager's own list, so this assignment gives the group room four pages,
  // indices 0 to 3.
  levels = Buttons(4);
  groupRoom.groupRoomBuyLevel = 2;
  OpenAt(1025, "GroupRoom");
  EXPECT_EQ(PageShown(), "GroupRoom");
  EXPECT_TRUE(items.groupRoomBottomBtn[0].activeSelf());
  EXPECT_FALSE(items.groupRoomBottomBtn[1].activeSelf());
  EXPECT_FALSE(levels[0].activeSelf());
  EXPECT_FALSE(levels[1].activeSelf());
  // The level is used directly as the index: level 2 shows page 2 and hides the ones before it.
  EXPECT_TRUE(levels[2].activeSelf());
  groupRoom.groupRoomBuyLevel = 4;
  items.InteriorBottomTabChange("GroupRoom");
  // Level 4 is one past the last page index, so no page matches and the finished picture takes
  // over.
  for (GameObject page : levels) EXPECT_FALSE(page.activeSelf());
  EXPECT_TRUE(items.groupRoomWorkImg.activeSelf());

  // This flag is what lets the comic room's page open; without it the same call fell back to the
  // book café above.
  comicRoom.comicbookQuestTutoBool = true;
  OpenAt(1025, "ComicBook");
  EXPECT_EQ(PageShown(), "ComicBook");
}

TEST_F(UpgradeWindowTest, TheReservationTutorialTakesItsNextLineFromTheShop) {
  // At index 2, opening the shop moves the talk on by one. The second opening finds 3 and leaves
  // it there, so reopening the window cannot skip lines.
  groupRoom.SetReservationTalkIndex(2);
  OpenAt(1025, "BookCafe");
  EXPECT_EQ(groupRoom.ReservationTalkIndex(), 3);
  EXPECT_FALSE(items.scene().fadeBlack.interactable());
  OpenAt(1025, "BookCafe");
  EXPECT_EQ(groupRoom.ReservationTalkIndex(), 3);
}

TEST_F(UpgradeWindowTest, TheComicRoomTutorialLocksAllButItsItem) {
  // `step` is the tutorial index set before opening, `usable` the index of the one comic room item
  // that the step points at.
  struct Case {
    int step;
    int usable;
  };
  const Case cases[] = {{3, 24}, {6, 0}, {9, 28}};
  // The test supplies its own scroll view and keeps a reference to its component, to see later
  // that the tutorial stops vertical scrolling.
  comicRoom.scrollRectEx = h.engine.objects.Create("ComicRoomShopScroll");
  platform::ScrollRect& scroll = comicRoom.scrollRectEx.Add<platform::ScrollRect>();
  comicRoom.comicbookQuestTutoBool = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    comicRoom.SetComicBookQuestIndex(c.step);
    OpenAt(1025, "ComicBook");
    h.RunFor(1.0);
    EXPECT_TRUE(items.comicBookRoomItemImg[static_cast<size_t>(c.usable)].interactable());
    // Item 24 belongs to step 3. At steps 6 and 9 it must be locked again; at step 3 the second
    // half is false, so the check passes whatever the item's state.
    EXPECT_FALSE(items.comicBookRoomItemImg[24].interactable() && c.step != 3);
    EXPECT_TRUE(HandOn(quest.shopPopUpPoint, items.comicBookRoomItemImg[static_cast<size_t>(c.usable)]));
    for (auto* tab : {&items.recipeTab, &items.comicBookTab, &items.backGroundTab, &items.kitchenBottomBtn,
                      &items.bookCafeBottomBtn, &items.groupRoomBottomBtn})
      EXPECT_TRUE(Usable(*tab).empty());
    // The comic room's own tab pair stays usable while the tabs of the other rooms are locked.
    EXPECT_EQ(Usable(items.comicBookBottomBtn).size(), 2u);
  }
  // Checked after the loop, so 1900 is where step 9 leaves list 3.
  EXPECT_EQ(items.scrollViewContent[3].localPosition().y, 1900);
  EXPECT_FALSE(scroll.vertical);
  EXPECT_EQ(PageShown(), "ComicBook");
  // Switching the lower tab while it runs keeps every list where the tutorial put it.
  items.InteriorBottomTabChange("Kitchen");
  // An ordinary switch has its lists back within 0.2 s, so an unchanged 1900 after 0.5 s means the
  // reset was skipped, not merely late.
  h.RunFor(0.5);
  EXPECT_EQ(items.scrollViewContent[3].localPosition().y, 1900);
}

TEST_F(UpgradeWindowTest, LowerTabsSwitchPagesAndSendTheListsBackToTheirTops) {
  // 500 differs from every reset position, so a list still at 500 was not moved at all.
  for (size_t i = 0; i < 7; ++i) items.scrollViewContent[i].SetLocalPosition({0, 500, 0});
  items.InteriorBottomTabChange("Special");
  EXPECT_EQ(PageShown(), "Special");
  for (auto* tab : {&items.kitchenBottomBtn, &items.bookCafeBottomBtn, &items.groupRoomBottomBtn, &items.comicBookBottomBtn}) {
    EXPECT_FALSE((*tab)[0].activeSelf());
    EXPECT_TRUE((*tab)[1].activeSelf());
  }
  h.RunFor(0.2);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(items.scrollViewContent[i].localPosition().y, 0) << i;
  // The top of a list is not 0 for all of them: lists 4 and 6 have their own starting offsets.
  EXPECT_EQ(items.scrollViewContent[4].localPosition().y, -2975);
  EXPECT_EQ(items.scrollViewContent[5].localPosition().y, 500) << "the comic book list stays";
  EXPECT_EQ(items.scrollViewContent[6].localPosition().y, -2270);

  items.InteriorBottomTabChange("Kitchen");
  EXPECT_EQ(PageShown(), "Kitchen");
  EXPECT_TRUE(items.kitchenBottomBtn[0].activeSelf());
  // An unknown tab only turns the first three tabs to their unselected look.
  items.InteriorBottomTabChange("Attic");
  EXPECT_EQ(PageShown(), "Kitchen");
  EXPECT_FALSE(items.kitchenBottomBtn[0].activeSelf());
  EXPECT_TRUE(items.kitchenBottomBtn[1].activeSelf());
  // A tap on a lower tab of the open window switches it.
  items.CommonUpgradePopUpCall("Kitchen");
  // The unselected look is the one on screen for a room that is not shown, so it is the one to
  // tap. The page was Kitchen, so BookCafe can only come from this tap.
  ASSERT_TRUE(h.Tap(items.bookCafeBottomBtn[1]));
  EXPECT_EQ(PageShown(), "BookCafe");
}

TEST_F(UpgradeWindowTest, OwnedItemsLoseTheirPriceTagsExceptInTheGroupRoom) {
  items.kitchenPriceImg = Buttons(3);
  items.recipePriceImg = Buttons(3);
  items.groupRoomPriceImg = Buttons(3);
  for (auto* tags : {&items.kitchenPriceImg, &items.recipePriceImg, &items.groupRoomPriceImg})
    for (GameObject t : *tags) t.SetActive(true);
  // Each list owns a different index, so a flag applied to the wrong list would hide the wrong
  // tag.
  items.kitchenItemBuyBool[1] = true;
  items.recipeItemBuyBool[2] = true;
  items.groupRoomItemBuyBool[0] = true;
  OpenAt(1025, "Kitchen");
  EXPECT_TRUE(items.kitchenPriceImg[0].activeSelf());
  EXPECT_FALSE(items.kitchenPriceImg[1].activeSelf());
  // Opening the kitchen refreshes the recipe tags as well, not just those of the page shown.
  EXPECT_FALSE(items.recipePriceImg[2].activeSelf());
  EXPECT_TRUE(items.groupRoomPriceImg[0].activeSelf());
}

TEST_F(UpgradeWindowTest, TheTableWarningRisesHoldsAndFalls) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"Korean", "3번 탁자을 먼저 구매해 주라냥!!"},
      {"English", "Please buy table 3 first, meow!"},
      {"Japanese", "3番テーブルを先に買ってくれにゃん!!"},
      {"Chinese", "请先购买第3张桌子"},
      {"Chinese (Hong Kong)", "請先購買第3張桌子"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    h.owned.localization->SetCurrentLanguage(c.language);
    // The text is checked with no time passed, so the coroutine must write it before its first
    // wait. The language therefore has to be set before the start.
    items.StartCoroutine("WarningSetPanelPopUp", 3);
    EXPECT_EQ(items.warningText.text(), c.text);
    // The waits add up: the checks fall at 0.25, 0.55, 0.95, 1.25 and 1.55 s, on either side of
    // the turns at 0.5, 1 and 1.5 s.
    h.RunFor(0.25);
    EXPECT_GT(items.warningSetPanel.localScale().x, 0.1f);
    EXPECT_LT(items.warningSetPanel.localScale().x, 0.9f);
    h.RunFor(0.3);
    EXPECT_EQ(items.warningSetPanel.localScale().x, 1.0f);  // up after 0.5 s
    h.RunFor(0.4);
    EXPECT_EQ(items.warningSetPanel.localScale().x, 1.0f);  // held until 1 s
    h.RunFor(0.3);
    EXPECT_LT(items.warningSetPanel.localScale().x, 0.9f);  // going down
    h.RunFor(0.3);
    EXPECT_EQ(items.warningSetPanel.localScale().x, 0.0f);  // gone at 1.5 s
  }
  // Another language keeps the last text.
  h.owned.localization->SetCurrentLanguage("Klingon");
  items.StartCoroutine("WarningSetPanelPopUp", 5);
  // The argument was 5, yet the text still says 3: for an unlisted language nothing is written,
  // not even the number.
  EXPECT_EQ(items.warningText.text(), "請先購買第3張桌子");
  // Outlasts the 1.5 s warning, so its shrinking cannot disturb the panel's scale in the next one.
  h.RunFor(2);

  items.StartCoroutine("WarningSetPanelStairsPopUp");
  // The language is still "Klingon", but this warning does set its text, in Korean.
  EXPECT_EQ(items.warningText.text(), "2층 다락방을 먼저 구매해 주라냥!!");
  h.RunFor(0.25);
  // This warning is already at full size after 0.25 s, when the table warning is still growing.
  EXPECT_EQ(items.warningSetPanel.localScale().x, 1.0f);
  h.RunFor(1.5);
  // Read at 1.75 s, only 0.05 s into the fall, so just below full size is all that can be asked.
  EXPECT_LT(items.warningSetPanel.localScale().x, 1.0f);  // going down from 1.7 s
  h.RunFor(0.4);
  EXPECT_EQ(items.warningSetPanel.localScale().x, 0.0f);
}

TEST_F(UpgradeWindowTest, TheHelpPanelOpensAndCloses) {
  quest.nextQuest.questID = 1025;
  items.CommonUpgradePopUpCall("BookCafe");
  ASSERT_TRUE(h.Tap(h.Find("QuestionSetBtn")));
  EXPECT_TRUE(items.questionSet.activeSelf());
  EXPECT_TRUE(items.questionSetFadeBlack.activeSelf());
  // The dark backdrop is itself the close button, and it disappears together with the panel.
  ASSERT_TRUE(h.Tap(items.questionSetFadeBlack));
  EXPECT_FALSE(items.questionSet.activeSelf());
  EXPECT_FALSE(items.questionSetFadeBlack.activeSelf());
}

}  // namespace
}  // namespace game
