// Every refused tap says why: the player sees a line, in the chosen language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "catalogue/catalogue_tables.h"
#include "comic_room/ComicBookManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "items/shop_tables.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/input.h"
#include "platform/ui_kit.h"
#include "shop/CashShopManager.h"
#include "shop/cash_shop_tables.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

// Puts a game into states where a button must refuse, taps it, and checks the words the player
// then sees. The fixture builds a whole game in English and holds references to the managers whose
// values decide a refusal. A test sets those values, opens the window that judges them, lets game
// time pass, taps through the harness and reads the refusal line back from the UI manager. The
// coupon tests build their own games instead, because language and coupon code are fixed at
// construction, and they read the warning inside the notice window. Expected words taken from the
// text tables use entry 1, the English one.
class Refusals : public ::testing::Test {
 protected:
  static GameHarness::Options English() {
    GameHarness::Options o;
    o.language = "English";
    return o;
  }
  void PastTheTutorial() {
    game.scene->questManager->TutorialSkip();
    game.Frames(1);
  }
  // The line on screen now, or "" when none shows.
  std::string LineShown() {
    // The active check comes first so that words left in a hidden text do not count as a line on
    // screen.
    return ui.refusalSet.activeInHierarchy() ? ui.refusalTxt.text() : std::string();
  }
  // Turns an item ID into its position in the recipe list, which is what the recipe popup is
  // opened with.
  int RecipeIndex(int id) {
    for (size_t i = 0; i < items.recipeItemList.size(); ++i)
      if (items.recipeItemList[i].itemID == id) return static_cast<int>(i);
    // A fatal assertion cannot be used in a function that returns a value, so a missing ID is
    // recorded as a failure and the test goes on with recipe 0.
    ADD_FAILURE() << id;
    return 0;
  }

  // Must stay the first member: members are built in declaration order, and the references below
  // are bound through this game's scene.
  GameHarness game{English()};
  UIManager& ui = *game.scene->uIManager;
  ItemManager& items = *game.scene->itemManager;
  GameManager& gm = *game.scene->gameManager;
};

TEST_F(Refusals, ARecipeWithoutItsMachineNamesTheMachine) {
  PastTheTutorial();
  // Plenty of fish, so that the missing machine and not the price is what the line has to name.
  gm.SetMoney(1'000'000);
  items.SelectRecipeItemPopUp(RecipeIndex(5024));  // a ramen dish: the kitchen has no ramen machine
  ASSERT_FALSE(items.buyConFirmBtn.interactable());
  EXPECT_EQ(items.popularityWarningTxt.text(), "short") << "its condition line does not say met";
  EXPECT_FALSE(game.Tap(items.buyConFirmBtn));
  // The expected words are looked up from the dish's needed kitchen item. The lookup gives a
  // pointer, checked for null before it is read.
  const shop_tables::Texts* needed = shop_tables::RequirementText(shop_tables::NeededKitchenItem(5024));
  ASSERT_NE(needed, nullptr);
  EXPECT_EQ(LineShown(), (*needed)[1]);
  game.RunFor(3.0);
  EXPECT_EQ(LineShown(), "") << "the line goes by itself";
}

TEST_F(Refusals, AnItemShortOfFishSaysSo) {
  PastTheTutorial();
  gm.SetMoney(0);
  items.SelectKitchenItemPopUp(1);
  EXPECT_FALSE(game.Tap(items.buyConFirmBtn));
  EXPECT_EQ(LineShown(), shop_tables::NotEnoughFishLine()[1]);
}

// A button that refuses looks shut (grey) and says why when tapped; once it can be used it wears its colour
// again and takes the tap. Each row opens its window twice: while refused, then while allowed.
TEST_F(Refusals, AShutButtonLooksShutAndOpensWhenItCanBeUsed) {
  PastTheTutorial();
  CashShopManager& shop = *game.scene->cashShopManager;
  CatStoryManager& stories = *game.scene->catStoryManager;
  GroupRoomManager& groupRoom = *game.scene->groupRoomManager;
  GuestCatManager& cats = *game.scene->guestCatManager;
  struct Row {
    const char* what;
    // Called after refuse has opened the window, and the handle is then kept through allow, so
    // allow must bring back the same button object.
    std::function<GameObject()> button;
    std::function<void()> refuse, allow;
    std::string line;
    platform::Color live;
  };
  const int hourglass = 8;  // the 10-minute hourglass, sold by the count
  // At a price of 1, say, 1 can pays for one hourglass and 2 cans pay for two, so the plus goes
  // from shut to live.
  const int32_t price = shop.specialItemList.at(hourglass).itemPrice;
  const Row rows[] = {
      {"one more hourglass than the cans pay for", [&] { return shop.magicWatchCntBtn[0]; },
       [&] { gm.SetCashMoney(price); shop.SpecialItemDescPopupUICall(hourglass); },
       [&] { gm.SetCashMoney(price + 1); shop.SpecialItemDescPopupUICall(hourglass); },
       cash_shop_tables::kTooFewCans[1], platform::ui::kGreenButton},
      {"a kitchen item short of fish", [&] { return items.buyConFirmBtn; },
       [&] { gm.SetMoney(0); items.SelectKitchenItemPopUp(1); },
       [&] { gm.SetMoney(10'000'000); items.SelectKitchenItemPopUp(1); }, shop_tables::NotEnoughFishLine()[1],
       platform::ui::kGreenButton},
      {"a story quest with its goals still short", [&] { return stories.catQuestCompleteBtn; },
       [&] { stories.catQuestAcceptBool[0] = true; stories.QuestDescPopupCall(0); },
       [&] {
         // Each of the quest's two counters is raised 15 times, 30 calls in all, before the window
         // is opened again to judge them.
         for (int n = 0; n < 15; ++n) {
           stories.RaiseQuestCounter(0, 1);
           stories.RaiseQuestCounter(0, 2);
         }
         stories.QuestDescPopupCall(0);
       },
       "Some goals are not reached yet.", platform::ui::kGreenButton},
      {"the group room's next level while a group is inside", [&] { return groupRoom.itemPopUpBuyBtn; },
       [&] {
         // The room owns level 1 and asks for level 2. The finished tutorial, the fish and the
         // popularity rule out other refusals, which leaves the group inside as the reason.
         groupRoom.groupRoomBuyLevel = 1;
         groupRoom.SetReservationTalkIndex(GroupRoomManager::kTutorialFinished);
         gm.SetMoney(10'000'000);
         gm.SetPopularity(10'000);
         groupRoom.reservationIdSave = 0;
         groupRoom.reservationTime[0] = 100;
         groupRoom.GroupRoomBuyUpgradePopUp(2);
       },
       [&] {
         // Nothing but the remaining time changes here, so the button coming alive is down to the
         // group having left.
         groupRoom.reservationTime[0] = 0;
         groupRoom.GroupRoomBuyUpgradePopUp(2);
       },
       group_tables::GroupInsideLine()[1], platform::ui::kGreenButton},
      {"a story part whose quest is under way", [&] { return cats.catStoryQuestBtn[0]; },
       [&] {
         // The list shows the quests of the selected cat, so the cat that owns quest 1 is selected
         // first. Quest 0 belongs to an earlier row, whose tap completes it.
         cats.selectCatID = stories.questCatList[1].catIndex;
         stories.catQuestReadyBool[1] = true;
         stories.catQuestAcceptBool[1] = true;
         cats.CatStoryQuestListUICall();
       },
       [&] {
         // The list is closed before the flag changes and opened after it, so the button is judged
         // from the new flag.
         cats.CatStoryQuestListUIExit();
         stories.catQuestAcceptBool[1] = false;
         cats.CatStoryQuestListUICall();
       },
       catalogue_tables::QuestUnderWayLine()[1], platform::ui::kGreenButton},
  };
  // The rows share one game and run in order, so what a row sets stays for the next one. The
  // effects of the accepted taps are checked after the loop.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.refuse();
    game.RunFor(0.5);  // windows that scale in are whole
    GameObject button = row.button();
    ASSERT_TRUE(button.activeInHierarchy());
    EXPECT_EQ(button.GetImage()->color, platform::ui::kOffGrey);
    EXPECT_FALSE(game.Tap(button));
    EXPECT_EQ(LineShown(), row.line);
    // Long enough for this row's line to go, so the next row cannot read an old one.
    game.RunFor(3.0);
    row.allow();
    game.RunFor(0.5);
    EXPECT_EQ(button.GetImage()->color, row.live);
    EXPECT_TRUE(game.Tap(button));
  }
  // The window opens at a count of 1, and the one accepted tap makes it 2.
  EXPECT_EQ(shop.magicWatchBuyCnt, 2) << "the live plus counted one more";
  EXPECT_TRUE(stories.catQuestCompltedBool[0]) << "the live button completed the quest";
  EXPECT_EQ(groupRoom.groupRoomBuyLevel, 2) << "the live buy bought the level";
  // This row's allow step cleared the flag, so finding it set again proves the tap did it.
  EXPECT_TRUE(stories.catQuestAcceptBool[1]) << "the live button took the quest";
}

TEST_F(Refusals, AWorkerNotYetHiredSaysWhatItNeeds) {
  PastTheTutorial();
  ArbeitManager& arbeit = *game.scene->arbeitManager;
  gm.SetPopularity(0);
  gm.SetMoney(10'000'000);
  arbeit.ArbeitShopDescPopUp(1);
  game.RunFor(1.0);
  ASSERT_TRUE(arbeit.arbeitCatEmployBtn.activeInHierarchy());
  ASSERT_FALSE(arbeit.arbeitCatEmployBtn.interactable());
  EXPECT_FALSE(game.Tap(arbeit.arbeitCatEmployBtn));
  // Looks for one word and not the whole sentence, so the rest of the wording may change; the full
  // line is printed on failure.
  EXPECT_NE(LineShown().find("popularity"), std::string::npos) << LineShown();
}

TEST_F(Refusals, ALockedButtonInTheTutorialPointsBackToTheHand) {
  QuestManager& quest = *game.scene->questManager;
  // The tutorial is still running here, and the button is shut by hand so the test does not depend
  // on which step has locked it.
  quest.bottomBtns[2].SetInteractable(false);
  EXPECT_FALSE(game.Tap(quest.bottomBtns[2]));
  EXPECT_EQ(LineShown(), "Tap where the hand points first.");
  // Hangul syllables run from U+AC00 to U+D7A3, whose UTF-8 forms start with the bytes EA to ED.
  // Finding none of these four bytes means no syllable is in the line.
  EXPECT_EQ(LineShown().find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << "no Hangul in English";
}

// Stands outside the fixture, which forces English; a harness with default options speaks Korean.
TEST(RefusalsKorean, TheLineFollowsTheLanguage) {
  GameHarness game;
  QuestManager& quest = *game.scene->questManager;
  quest.bottomBtns[2].SetInteractable(false);
  game.Tap(quest.bottomBtns[2]);
  EXPECT_EQ(game.scene->uIManager->refusalTxt.text(), "손가락이 가리키는 곳을 먼저 눌러 주세요.");
}

// The notice window after the tutorial is skipped: its OK with a wrong or empty coupon says so
// under the field, in the chosen language; the code is the run's setting, not the game's own.
TEST(CouponRefusals, TheNoticeSaysWhyACouponIsRefused) {
  struct Case {
    const char* language;
    std::string empty, wrong;
  };
  const Case cases[] = {
      {"English", "Enter a coupon code first, meow.", "That coupon code doesn't match, meow. Please check it and try again."},
      {"Korean", "쿠폰 번호를 먼저 입력해 달라냥.", "쿠폰 번호가 맞지 않다냥. 다시 확인해 달라냥."},
      {"Japanese", "先にクーポン番号を入力してにゃん。", "クーポン番号が違うにゃん。もう一度確かめてにゃん。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    GameHarness::Options o;
    o.language = c.language;
    o.couponCode = "11112222";
    GameHarness game(o);
    GameManager& gm = *game.scene->gameManager;
    game.scene->questManager->TutorialSkip();
    game.Frames(1);
    ASSERT_TRUE(gm.noticeSet.activeInHierarchy()) << "the notice follows the skip";
    const int64_t money = gm.Money();
    platform::GameObject ok = game.Find("CuponConfirmBtn");
    for (const auto& [typed, said] : {std::pair<std::string, std::string>{"", c.empty},
                                      {"48259173", c.wrong} /* the game's own code, not this run's */}) {
      gm.cuponTxt.SetText(typed);
      // The OK button takes the tap even when the coupon is refused: the refusal is the warning
      // text, not a shut button.
      ASSERT_TRUE(game.Tap(ok));
      EXPECT_TRUE(gm.warningTxt.activeInHierarchy()) << typed;
      EXPECT_EQ(gm.warningTxt.text(), said) << typed;
      EXPECT_EQ(gm.Money(), money);
      EXPECT_TRUE(gm.noticeSet.activeInHierarchy());
    }
    // Typed into the same window after two refusals, so the warning is still up when the right
    // code goes in.
    gm.cuponTxt.SetText("11112222");
    ASSERT_TRUE(game.Tap(ok));
    EXPECT_EQ(gm.Money(), money + GameManager::kCouponReward);
    EXPECT_FALSE(gm.noticeSet.activeInHierarchy());
    // Anything inside a closed window is inactive in the hierarchy whatever its own state, so the
    // text's own switch is asked.
    EXPECT_FALSE(gm.warningTxt.activeSelf()) << "a later notice starts without the old refusal";
    EXPECT_FALSE(game.scene->uIManager->noticeSetFadeBlack.activeInHierarchy()) << "its dim goes with it";
    const platform::GameObject shop = game.scene->questManager->bottomBtns[0];
    // Asks what a tap at the centre of a bottom button would hit, which catches a dim that still
    // covers the screen.
    EXPECT_NE(platform::Input::HitTest(game.engine.objects, RectOnCanvas(shop).Centre()).name(), "NoticeSetFadeBlack")
        << "no dim left to take the next tap";
  }
  // Without the setting the game's own code holds.
  GameHarness game;
  EXPECT_EQ(game.scene->gameManager->couponCode, GameManager::kDefaultCouponCode);
}

// The coupon is typed on the keyboard while the notice shows: digits only, as long as a code, and
// backspace takes the last one off.
TEST(CouponRefusals, TheCouponIsTypedIntoTheNoticesField) {
  GameHarness game;
  GameManager& gm = *game.scene->gameManager;
  game.scene->questManager->TutorialSkip();
  game.Frames(1);
  ASSERT_TRUE(gm.noticeSet.activeInHierarchy());
  platform::Input& input = game.engine.input;
  // The letter and the space are dropped, so four of the six characters stay.
  input.InjectText("48a2 5");
  game.Frames(1);
  EXPECT_EQ(gm.cuponTxt.text(), "4825");
  // Eight more digits meet a field that already holds four: the first four fill it to eight and
  // the last four are dropped.
  input.InjectText("91739999");
  game.Frames(1);
  EXPECT_EQ(gm.cuponTxt.text(), "48259173") << "no longer than a code";
  // One press is a down and an up, and it removes a single digit.
  for (bool down : {true, false}) input.InjectKey(platform::Key::Backspace, down);
  game.Frames(1);
  EXPECT_EQ(gm.cuponTxt.text(), "4825917");
  input.InjectText("3");
  game.Frames(1);
  const int64_t money = gm.Money();
  ASSERT_TRUE(game.Tap(game.Find("CuponConfirmBtn")));
  EXPECT_EQ(gm.Money(), money + GameManager::kCouponReward);
  // With the notice closed, typing reaches nothing.
  gm.cuponTxt.SetText("");
  input.InjectText("1");
  game.Frames(1);
  EXPECT_EQ(gm.cuponTxt.text(), "");
}

// The waiting buttons a new player meets in the first places say what is still missing.
TEST_F(Refusals, TheRoomsOpenButtonsTheTipJarAndThePriceUpSayWhatIsMissing) {
  PastTheTutorial();
  SceneContext& s = *game.scene;
  BookCafeManager& cafe = *s.bookCafeManager;
  struct Case {
    std::string what;
    std::function<void()> setUp;
    std::function<GameObject()> button;
    std::string line;
  };
  // The price-up case starts at level 0 with 4 servings counted, so the line must give the rest:
  // with a bound of 10 it would say 6.
  const int servings = cafe.comicBookServingScope[1] - 4;
  // Order matters, since the cases share one game. The fish case sets popularity to exactly 300,
  // which meets the room's condition and leaves the fish as what is missing.
  const Case cases[] = {
      {"empty tip jar", [&] { ui.MovePlace("BookCafe"); }, [&] { return gm.autoMoneyTipBtn; },
       "The tip jar is empty for now: tips drop in while guests read."},
      {"group room, popularity", [&] { gm.SetPopularity(10); ui.MovePlace("GroupRoom"); },
       [&] { return s.groupRoomManager->groupRoomOpenBtn; }, "The group room opens at 300 popularity."},
      {"group room, fish", [&] { gm.SetPopularity(300); gm.SetMoney(100); ui.MovePlace("GroupRoom"); },
       [&] { return s.groupRoomManager->groupRoomOpenBtn; }, shop_tables::NotEnoughFishLine()[1]},
      {"comic room, popularity", [&] { gm.SetPopularity(10); ui.MovePlace("ComicBook"); },
       [&] { return s.comicBookManager->comicBookRoomOpenBtn; }, "The comic book room opens at 550 popularity."},
      {"price-up, servings", [&] {
         ui.MovePlace("BookCafe");
         cafe.comicBookServingLevel.assign(500, 0);
         cafe.comicBookServingCnt.assign(500, 0);
         cafe.comicBookServingCnt[0] = 4;
         items.SelectComicBookItemConFirmPopUp(0);
       },
       [&] { return items.servingPriceUpBtn; }, "Serve it " + std::to_string(servings) + " more times to raise its price."},
      {"price-up, at the top", [&] {
         // Uses the lists sized by the case before and the place it moved to; level 5 is the top,
         // so the servings no longer matter.
         cafe.comicBookServingLevel[0] = 5;
         items.SelectComicBookItemConFirmPopUp(0);
       },
       [&] { return items.servingPriceUpBtn; }, "Its price is at the top already."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    game.RunFor(3.0);  // the last line has gone, the rooms' checks have run
    GameObject button = c.button();
    ASSERT_TRUE(button.activeInHierarchy());
    // The tap's result is not checked here, just the line it brings up.
    game.Tap(button);
    EXPECT_EQ(LineShown(), c.line);
  }
}

}  // namespace
}  // namespace game
