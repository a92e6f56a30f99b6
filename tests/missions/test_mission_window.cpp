// The mission window in the whole scene: the cumulative list refresh, the daily missions with the
// all-complete reward and the row locks, the unlock-reward pop-up and the new-cat missions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "comic_room/ComicBookManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/input.h"
#include "platform/render/render.h"
#include "platform/sound.h"
#include "shop/AdFullPageManager.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

// The harness does not start by itself here: with start false the caller can still write flags
// into the scene and then call Boot.
GameHarness::Options InLanguage(const std::string& language) {
  GameHarness::Options o;
  o.language = language;
  o.start = false;
  return o;
}

// A player past the tutorial, some quests on: the game opens on the cafe with its menus free.
void BootPastTheTutorial(GameHarness& game) {
  // Both are written before Boot, so that the start itself already sees a finished tutorial and
  // quest 30.
  game.scene->questManager->tutorialClearBool = true;
  game.scene->questManager->SetQuestIndex(30);
  game.Boot();
}

// Each test gets its own booted game, in Korean unless a language is passed, which is why the
// expected texts below are mostly Korean. Tests write counters straight into the manager, run the
// game for a moment and then read the widgets. The short RunFor in between gives the manager time
// to refresh its rows from the new values.
class MissionWindowTest : public ::testing::Test {
 protected:
  explicit MissionWindowTest(const std::string& language = "Korean") : game(InLanguage(language)) {
    BootPastTheTutorial(game);
  }

  // The row indices of the cumulative list from top to bottom.
  std::vector<int> CumulativeOrder() const {
    // Reads the sibling order, which is the order of the list, and takes the row from the object's
    // name: "MissionSet7" without its first 10 characters gives 7. A child without a number there
    // would make this throw.
    std::vector<int> order;
    for (int i = 0; i < missions.missionContent.childCount(); ++i) {
      const std::string name = missions.missionContent.GetChild(i).name();
      order.push_back(std::stoi(name.substr(std::string("MissionSet").size())));
    }
    return order;
  }

  // Opens the window (unless it is open) on tab 0 cumulative, 1 daily or 2 new-cat.
  void OpenOn(int tab) {
    // The bottom button is tapped only while the window is closed. A failed ASSERT in this helper
    // leaves the helper, not the test, so the calling test still goes on.
    if (!missions.missionPopUpSet.activeSelf()) {
      ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
    }
    // Each tab is a pair: [0] is its selected look, [1] the button shown while it is not selected.
    // A selected tab is left alone, since its [1] is hidden.
    const std::vector<platform::GameObject>* tabs[3] = {&missions.missionTab, &missions.dayMissionTab,
                                                        &missions.newCatMissionTab};
    if (!(*tabs[tab])[0].activeSelf()) {
      ASSERT_TRUE(game.Tap((*tabs[tab])[1]));
    }
  }

  int Rewards() const {
    int n = 0;
    for (const std::string& e : game.owned.sound->EventNames()) n += e == "Reward";
    return n;
  }

  // Must stay ahead of the references: members are set up in the order they are declared, and
  // those below bind to objects of its scene.
  GameHarness game;
  MissionManager& missions = *game.scene->missionManager;
  GameManager& gm = *game.scene->gameManager;
  ItemManager& items = *game.scene->itemManager;
  BookCafeManager& cafe = *game.scene->bookCafeManager;
};

// ---- Cumulative list ----

TEST_F(MissionWindowTest, ClaimableRowsStandFirstHighestRowOnTop) {
  OpenOn(0);  // the rows are written while the window shows them
  missions.SetTotalCatVisitCnt(15);  // row 3 at its first target
  missions.CatKindVisitCnt[1] = 5;   // row 7
  game.RunFor(0.15);
  const std::vector<int> order = CumulativeOrder();
  // Holds just the top two rows. Of two claimable rows the one with the higher index goes on top,
  // so 7 comes before 3.
  const std::vector<int> firstTwelve(order.begin(), order.begin() + 2);
  EXPECT_EQ(firstTwelve, (std::vector<int>{7, 3}));
  // Among the first twelve rows alone the list reads as the window shows it.
  std::vector<int> ofTwelve;
  for (int row : order) {
    if (row < 12) ofTwelve.push_back(row);
  }
  EXPECT_EQ(ofTwelve, (std::vector<int>{7, 3, 0, 1, 2, 4, 5, 6, 8, 9, 10, 11}));
  EXPECT_TRUE(missions.missionExclamationMark.activeSelf());
  EXPECT_TRUE(missions.missionCheckMark[0].activeSelf());
  EXPECT_TRUE(missions.missionAllAdCompleteBtn.interactable());
  // The rows stack from the top of the list in that order.
  EXPECT_GT(missions.missionSet[7].localPosition().y, missions.missionSet[3].localPosition().y);
  EXPECT_GT(missions.missionSet[3].localPosition().y, missions.missionSet[0].localPosition().y);

  // A claim takes the row back to its place; the badges stay while another row is claimable.
  ASSERT_TRUE(game.Tap(missions.missionRewardBtn[3]));
  // Row 3's target rises from 15 to 30 with the claim, so its count of 15 no longer suffices and
  // it drops back among the rows that cannot be claimed.
  game.RunFor(0.15);
  EXPECT_EQ(CumulativeOrder().front(), 7);
  EXPECT_EQ(CumulativeOrder()[4], 3);  // 7, then the rest in row order
  EXPECT_TRUE(missions.missionExclamationMark.activeSelf());
}

TEST_F(MissionWindowTest, CounterPastItsTargetShowsTheRealCountAFullBarAndALiveButton) {
  OpenOn(0);
  missions.SetMoneyRamassageCnt(12);
  game.RunFor(0.15);
  EXPECT_EQ(missions.missionSliderTxt[0].text(), "12 / 10");
  // The text keeps the real count of 12, while the bar takes the target of 10 as its maximum and
  // stops there.
  const platform::Slider& bar = *missions.missionSlider[0].GetSlider();
  EXPECT_FLOAT_EQ(bar.maxValue(), 10);
  EXPECT_FLOAT_EQ(bar.value(), 10);
  EXPECT_TRUE(missions.missionRewardBtn[0].interactable());
  EXPECT_EQ(missions.missionRewardBtnTxt[0].text(), "보상 받기");
  EXPECT_EQ(missions.missionTitleTxt[0].text(), "물고기 줍기 10 회");
  // Row 1 has no space between the number and its counter word, row 0 has one; titles are compared
  // whole, spaces included.
  EXPECT_EQ(missions.missionTitleTxt[1].text(), "신규 고양이 오픈 1회");
  EXPECT_EQ(missions.missionRewardTxt[1].text(), "1,000");
  EXPECT_EQ(missions.missionRewardBtnTxt[2].text(), "진행중");
  EXPECT_FALSE(missions.missionRewardBtn[2].interactable());
}

TEST_F(MissionWindowTest, UnmetCatRowsShowTheHiddenTitleAndABlackPortraitButStillCount) {
  OpenOn(0);
  game.RunFor(0.15);
  EXPECT_EQ(missions.missionTitleTxt[26].text(), "??? 누적 방문 횟수 5 회");
  EXPECT_EQ(missions.catkindVisitBWImg[16].GetImage()->color, (platform::Color{0, 0, 0, 1}));
  // One cat has three indices here: mission row 26, story cat 16 and guest 23 (16 + 7). The visit
  // flag goes by guest, the count and the portrait by story cat, the title and the button by row.
  cafe.guestCatFirstVisitBool[23] = true;
  missions.CatKindVisitCnt[16] = 5;
  game.RunFor(0.15);
  EXPECT_EQ(missions.missionTitleTxt[26].text(), "베리 누적 방문 횟수 5 회");
  EXPECT_EQ(missions.catkindVisitBWImg[16].GetImage()->color, (platform::Color{1, 1, 1, 1}));
  EXPECT_TRUE(missions.missionRewardBtn[26].interactable());
}

TEST_F(MissionWindowTest, RowsCountedWhileTheWindowWasClosedShowOnTheFrameItOpens) {
  missions.SetMoneyRamassageCnt(12);
  missions.SetTotalCatVisitCnt(15);
  game.RunFor(1);
  EXPECT_TRUE(missions.missionExclamationMark.activeSelf());  // the mark outside the window follows the counts
  EXPECT_TRUE(missions.missionRewardBtn[0].interactable());
  ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
  // No RunFor stands between the tap and these checks, so opening must bring texts and order up to
  // date itself and cannot leave them to a later refresh.
  EXPECT_EQ(missions.missionSliderTxt[0].text(), "12 / 10");
  EXPECT_EQ(missions.missionRewardBtnTxt[0].text(), "보상 받기");
  EXPECT_EQ(CumulativeOrder().front(), 3);
  EXPECT_EQ(CumulativeOrder()[1], 0);
  EXPECT_GT(missions.missionSet[3].localPosition().y, missions.missionSet[0].localPosition().y);
}

// Closed, the list follows every count wherever it is kept, and puts back the marks that another
// window turned off even when nothing was counted meanwhile.
TEST_F(MissionWindowTest, ClosedListFollowsEveryCountAndPutsItsMarksBack) {
  missions.SetMoneyRamassageCnt(12);
  game.RunFor(0.15);
  ASSERT_TRUE(missions.missionRewardBtn[0].interactable());
  // Switched off by hand, in place of another window, with no count changed: a refresh that reacts
  // to new counts alone would leave them off.
  missions.missionExclamationMark.SetActive(false);
  missions.missionCheckMark[0].SetActive(false);
  game.RunFor(0.15);
  EXPECT_TRUE(missions.missionExclamationMark.activeSelf());
  EXPECT_TRUE(missions.missionCheckMark[0].activeSelf());

  // The steps run on the same game and build on each other: 5 visits make row 7 claimable, then
  // level 40 puts its target out of reach again.
  struct Change {
    const char* what;
    std::function<void()> apply;
    int row;
    bool claimable;
  };
  const Change changes[] = {
      {"a stored level past the count", [&] { missions.SetMoneyRamassageLevel(50); }, 0, false},
      {"a cat kind's visits", [&] { missions.CatKindVisitCnt[1] = 5; }, 7, true},
      {"a cat kind's level", [&] { missions.CatKindVisitLevel[1] = 40; }, 7, false},
      {"the garden's waterings", [&] { missions.silverVineWaterCnt = 1000000; }, 42, true},
  };
  for (const Change& c : changes) {
    c.apply();
    game.RunFor(0.15);
    EXPECT_EQ(missions.missionRewardBtn[static_cast<size_t>(c.row)].interactable(), c.claimable) << c.what;
  }
  // Of the rows changed above, 0 and 7 have ended unclaimable, so it is row 42 that keeps the
  // claim-all button live.
  EXPECT_TRUE(missions.missionAllAdCompleteBtn.interactable());  // the garden row is still claimable
}

TEST_F(MissionWindowTest, ClosedInterstitialClaimsEveryLiveRowOnce) {
  // 45 covers three levels of row 0 (targets 10, 20 and 40), yet one call pays level 1 alone: 100
  // for row 0 plus 50 for row 3.
  missions.SetMoneyRamassageCnt(45);
  missions.SetTotalCatVisitCnt(15);
  game.RunFor(0.15);
  game.scene->adFullPageManager->oac();
  EXPECT_EQ(gm.Money(), 100 + 50);
  EXPECT_EQ(Rewards(), 2);
  game.RunFor(0.15);  // row 0 is offered again at its next level
  // At level 2 row 0 asks for 20 and still has 45; row 3 asks for 30 and has 15.
  EXPECT_TRUE(missions.missionRewardBtn[0].interactable());
  EXPECT_FALSE(missions.missionRewardBtn[3].interactable());
}

TEST_F(MissionWindowTest, OpeningLandsOnTheCumulativeTabAndTabsSwitchTheLists) {
  ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
  EXPECT_TRUE(missions.missionPopUpSet.activeSelf());
  EXPECT_TRUE(items.scene().fadeBlack.activeSelf());
  EXPECT_TRUE(missions.missionContent.activeSelf());
  EXPECT_FALSE(missions.dayMissionContent.activeSelf());
  EXPECT_FALSE(missions.dayMissionCompleteSet.activeSelf());
  ASSERT_TRUE(game.Tap(missions.dayMissionTab[1]));
  EXPECT_TRUE(missions.dayMissionContent.activeSelf());
  EXPECT_TRUE(missions.dayMissionCompleteSet.activeSelf());
  EXPECT_TRUE(missions.dayMissionTab[0].activeSelf());
  EXPECT_FALSE(missions.dayMissionTab[1].activeSelf());
  EXPECT_EQ(missions.dayMissionCompleteTxt.text(), "전체 완료 보상            +1");
  // Lit by hand to show that opening the new-cat tab puts its badge out.
  missions.newCatMissionTabExImg.SetActive(true);
  ASSERT_TRUE(game.Tap(missions.newCatMissionTab[1]));
  EXPECT_TRUE(missions.newCatMissionContent.activeSelf());
  EXPECT_FALSE(missions.newCatMissionTabExImg.activeSelf());
  ASSERT_TRUE(game.Tap("MissionPopUpExitBtn"));
  EXPECT_FALSE(missions.missionPopUpSet.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());

  // A tap on the shared dim panel closes the window too.
  ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
  ASSERT_TRUE(game.Tap(items.scene().fadeBlack));
  EXPECT_FALSE(missions.missionPopUpSet.activeSelf());
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
}

TEST_F(MissionWindowTest, DraggingTheListScrollsItWithinItsRowsAndATabChangeBringsItBack) {
  ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
  // The new day's check-in board opens over the window; it is put away first.
  game.RunFor(1.0);
  if (game.scene->dayCheckManager->dayCheckSet.activeInHierarchy()) {
    ASSERT_TRUE(game.Tap("DayCheckExitBtn"));
  }
  game.RunFor(0.6);
  const platform::Vec3 centre = missions.missionScrollView.position();
  game.Swipe({centre.x, centre.y - 300}, {centre.x, centre.y + 300});
  EXPECT_NEAR(missions.missionContent.localPosition().y, 600, 1);
  // Twenty swipes of 1000 ask for 20000, more than the list's length of 7562, so the content must
  // stop at its end.
  for (int i = 0; i < 20; ++i) game.Swipe({centre.x, centre.y - 500}, {centre.x, centre.y + 500});
  // The last row's bottom edge meets the view's: row 42 sits 42.5 rows down and is 164 tall.
  const float limit = 42.5f * 176 + 82 - missions.missionScrollView.sizeDelta().y;
  // 42.5 * 176 = 7480 is the middle of row 42, and 82 is half its height. The view's height comes
  // off because the content moves until the two lower edges meet.
  EXPECT_NEAR(missions.missionContent.localPosition().y, limit, 1);
  game.Swipe({centre.x, centre.y + 300}, {centre.x, centre.y - 300});
  EXPECT_NEAR(missions.missionContent.localPosition().y, limit - 600, 1);
  // Rows scrolled up over the tabs are clipped away: a tap there reaches the daily tab.
  const platform::Vec3 tab = missions.dayMissionTab[1].position();
  // The touch goes in by position and not by object, so what lies on top at that point receives
  // it. Both phases arrive before a single frame, as in a very short tap.
  game.engine.input.InjectTouch(platform::TouchPhase::Began, {tab.x, tab.y});
  game.engine.input.InjectTouch(platform::TouchPhase::Ended, {tab.x, tab.y});
  game.Frames(1);
  EXPECT_TRUE(missions.dayMissionContent.activeSelf());
  EXPECT_EQ(missions.missionContent.localPosition().y, 0);
}

// ---- Daily missions ----

class DailyMissionTest : public MissionWindowTest {
 protected:
  // Claims daily rows 0-5 (and the unlocked ones among 6 and 7) through their buttons.
  void ClaimAllRows() {
    // The counts are written straight to their targets. A locked room's row is left as it is,
    // because the all-complete reward does not wait for it.
    for (int row = 0; row < 8; ++row) {
      if (row == 6 && !missions.dayMissionGroupRoomOpenBool) continue;
      if (row == 7 && !missions.dayMissionComicBookRoomOpenBool) continue;
      Count(row) = missions.dayMissionList[row]._funcCnt;
    }
    game.RunFor(0.15);
    OpenOn(1);
    // Buttons that are not live, such as those of locked rows, are passed over without failing the
    // test.
    for (int row = 0; row < 8; ++row) {
      if (missions.dayMissionRewardBtn[row].interactable()) {
        ASSERT_TRUE(game.Tap(missions.dayMissionRewardBtn[row]));
      }
    }
    game.RunFor(0.15);
  }

  // Hands out the manager's own counter by reference, so Count(row) = n writes it. The array must
  // keep the order of the daily rows, and row has to be 0 to 7, as nothing checks it.
  int& Count(int row) {
    int* counts[8] = {&missions.DayMoneyRamassageCnt, &missions.DayDishWashingCnt, &missions.DayComicBookShowCnt,
                      &missions.DayCookOrderCnt,      &missions.DayTotalCatVisitCnt, &missions.DayAdViewCnt,
                      &missions.DayGroupRoomUseCnt,   &missions.DayComicBookRentalCnt};
    return *counts[row];
  }

  // Taps the live all-complete button; returns the cash and money it paid once its flight landed.
  std::pair<int, int64_t> TakeAllComplete() {
    const int cash = gm.CashMoney();
    const int64_t money = gm.Money();
    // The all-complete reward has two buttons; the one with money in it takes over once the group
    // room counts.
    GameObject button = missions.dayMissionGroupRoomOpenBool ? missions.dayMissionCompleteRewardMoneyPlusBtn
                                                             : missions.dayMissionCompleteRewardBtn;
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(game.Tap(button));
    // The reward flies to its counter first: after 0.9 seconds the cash is unchanged, by 1.1
    // seconds it has arrived. Reading the cash right after the tap would give a difference of 0.
    game.RunFor(0.9);
    EXPECT_EQ(gm.CashMoney(), cash) << "the reward lands with its flight";
    game.RunFor(0.2);
    return {gm.CashMoney() - cash, gm.Money() - money};
  }

  using GameObject = platform::GameObject;
};

TEST_F(DailyMissionTest, RowPaysItsRewardOnceAndShowsClaimed) {
  missions.DayMoneyRamassageCnt = 149;
  game.RunFor(0.15);
  EXPECT_FALSE(missions.dayMissionRewardBtn[0].interactable());
  missions.DayMoneyRamassageCnt = 160;
  game.RunFor(0.15);
  EXPECT_TRUE(missions.missionCheckMark[1].activeSelf());
  OpenOn(1);  // the rows are written for the open window
  EXPECT_EQ(missions.dayMissionTitleTxt[0].text(), "물고기 줍기 150 회");
  EXPECT_EQ(missions.dayMissionTitleTxt[1].text(), "설거지 횟수 50회");
  ASSERT_TRUE(game.Tap(missions.dayMissionRewardBtn[0]));
  EXPECT_EQ(gm.Money(), 2000);
  EXPECT_TRUE(missions.DayMoneyRamassageBool);
  // The claim sets the flag and clears the count, so the direct call below finds the row both
  // taken and short of its target.
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 0);
  missions.DayMissionRewardCharge(0);  // a second claim the same day pays nothing
  EXPECT_EQ(gm.Money(), 2000);
  game.RunFor(0.15);
  EXPECT_EQ(missions.dayMissionTitleTxt[0].text(), "물고기 줍기완료");
  EXPECT_EQ(missions.dayMissionSliderTxt[0].text(), "0 / 0");
  EXPECT_FALSE(missions.dayMissionRewardBtn[0].activeSelf());
  EXPECT_TRUE(missions.dayMissionCompleteImg[0].activeSelf());
}

TEST_F(DailyMissionTest, AllCompleteRewardPaysByTheUnlockedRows) {
  // The base reward is one can. The comic book room adds a second can, the group room adds 10000
  // money, and with both open the two extras are paid together.
  const struct {
    bool groupRoom;
    bool comicRoom;
    int cash;
    int64_t money;
  } cases[] = {{false, false, 1, 0}, {false, true, 2, 0}, {true, false, 1, 10000}, {true, true, 2, 10000}};
  for (const auto& c : cases) {
    // All four cases share one game, so the day is reset to clear the claims of the case before.
    // The unlock flags are written after it, so they hold the case's own values whatever the reset
    // does.
    missions.DayMission24Init();
    if (missions.missionPopUpSet.activeSelf()) {
      ASSERT_TRUE(game.Tap("MissionPopUpExitBtn"));
    }
    missions.dayMissionGroupRoomOpenBool = c.groupRoom;
    missions.dayMissionComicBookRoomOpenBool = c.comicRoom;
    game.RunFor(0.15);
    EXPECT_FALSE(missions.dayMissionCompleteRewardBtn.interactable());
    ClaimAllRows();
    // Taken after the row claims, so that the rows' own money stays out of the comparison.
    const int64_t rowsMoney = gm.Money();
    const auto [cash, money] = TakeAllComplete();
    EXPECT_EQ(cash, c.cash) << c.groupRoom << c.comicRoom;
    EXPECT_EQ(money, c.money) << c.groupRoom << c.comicRoom;
    EXPECT_TRUE(missions.DayMissionCompleteBool);
    missions.DayMissionCompleteRewardCash();  // taken: a second call pays nothing
    // 2.5 seconds is longer than the flight of a reward, so a second payment would have landed by
    // the check.
    game.RunFor(2.5);
    EXPECT_EQ(gm.Money(), rowsMoney + c.money);
  }
}

// The parameter picks the lock: 0 for the group room, 1 for the comic book room.
class RowUnlockedLateTest : public DailyMissionTest, public ::testing::WithParamInterface<int> {};

// Row 6 (group room) or row 7 (comic book room) opened after the day's all-complete reward was taken:
// its claim pays its own reward, and the additional pop-up pays its share of the larger reward.
TEST_P(RowUnlockedLateTest, PaysItsShareThroughTheAdditionalPopUp) {
  const int lock = GetParam();
  const int row = 6 + lock;
  ClaimAllRows();
  TakeAllComplete();
  // Sets the room's own state. The mission manager keeps a separate flag, which is expected on
  // after the tap on the lock; the window is closed and opened again before the lock is checked as
  // ready.
  if (lock == 0) game.scene->groupRoomManager->groupRoomBuyLevel = 1;
  if (lock == 1) game.scene->comicBookManager->comicBookQuestClear = true;
  ASSERT_TRUE(game.Tap("MissionPopUpExitBtn"));
  OpenOn(1);
  EXPECT_TRUE(missions.dayMissionLockBack[lock].interactable());
  EXPECT_TRUE(missions.dayMissionOpenPopUpLockHand[lock].activeSelf());
  ASSERT_TRUE(game.Tap(missions.dayMissionLockBack[lock]));
  EXPECT_TRUE(lock == 0 ? missions.dayMissionGroupRoomOpenBool : missions.dayMissionComicBookRoomOpenBool);
  // The lock is gone after 1.4 seconds; until then its button has to be dead, or a second tap
  // could start the unlocking again.
  EXPECT_FALSE(missions.dayMissionLockBack[lock].interactable());  // a second tap starts nothing
  game.RunFor(1.4);
  EXPECT_FALSE(missions.dayMissionLockBack[lock].activeSelf());

  Count(row) = missions.dayMissionList[row]._funcCnt;
  game.RunFor(0.15);
  const int64_t money = gm.Money();
  const int cash = gm.CashMoney();
  ASSERT_TRUE(game.Tap(missions.dayMissionRewardBtn[row]));
  EXPECT_EQ(gm.Money(), money + 5000);
  EXPECT_TRUE(missions.addRewardSet.activeSelf());
  // The share is the larger bonus less the can already taken: 1 can and 10000 less 1 can leaves
  // 10000 for the group room, 2 cans less 1 leaves 1 for the comic book room.
  EXPECT_EQ(missions.addRewardBtnTxt.text(), lock == 0 ? "+10,000" : "+1");
  EXPECT_EQ(missions.addRewardDescTxt[1].text(),
            lock == 0 ? "내일부터는 일일 미션 전체보상이\n'물고기 캔 +1', '물고기 +10,000' 으로 변경됩니다."
                      : "내일부터는 일일 미션 전체보상이\n'물고기 캔 +2' 로 변경됩니다.");
  ASSERT_TRUE(game.Tap("AddRewardBtn"));
  // Unlike the all-complete reward, this one is in the balance right after the tap, with no flight
  // to wait for.
  EXPECT_EQ(gm.Money(), money + 5000 + (lock == 0 ? 10000 : 0));
  EXPECT_EQ(gm.CashMoney(), cash + (lock == 1 ? 1 : 0));
  EXPECT_FALSE(missions.addRewardSet.activeSelf());
  missions.AddReward();  // closed: nothing more
  EXPECT_EQ(gm.Money(), money + 5000 + (lock == 0 ? 10000 : 0));
  EXPECT_EQ(gm.CashMoney(), cash + (lock == 1 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(GroupAndComicRows, RowUnlockedLateTest, ::testing::Values(0, 1));

TEST_F(DailyMissionTest, UnlockRewardKindOneGivesEachHourglassKindZeroThreeVitamins) {
  BagManager& bag = *game.scene->bagManager;
  // The two kinds run one after the other on the same bag, so the counts at the end are totals:
  // kind 1 gave the four hourglasses, kind 0 the vitamins.
  for (int kind : {1, 0}) {
    missions.dayMissionOpenRewardKind = kind;
    missions.dayMissionOpenPopup.SetActive(true);
    items.scene().fadeBlack.SetActive(true);
    ASSERT_TRUE(game.Tap("DayMissionOpenConfirmBtn"));
    // Dead while the pop-up closes, so that one pop-up gives its reward once.
    EXPECT_FALSE(missions.dayMissionOpenConfirmBtn.interactable());
    game.RunFor(1.1);
    EXPECT_FALSE(missions.dayMissionOpenPopup.activeSelf());
    EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
  }
  EXPECT_EQ(bag.sandWatch5Min, 1);
  EXPECT_EQ(bag.sandWatch10Min, 1);
  EXPECT_EQ(bag.sandWatch30Min, 1);
  EXPECT_EQ(bag.sandWatch1Hour, 1);
  EXPECT_EQ(bag.vitaNang, 3);
}

// ---- New-cat missions ----

TEST_F(MissionWindowTest, NewCatClaimPaysOneFishCanAndTheEntryMovesLast) {
  items.bookBuyBool[0] = true;    // 4001
  items.recipeBuyBool[0] = true;  // 5001
  game.RunFor(0.35);
  // An entry moves through four states: items still to buy, waiting for the visit, claimable,
  // claimed. Here book and dish are owned but the cat has not come, so the name stays hidden and
  // the button reads as waiting.
  EXPECT_EQ(missions.newCatMissionNameTxt[0].text(), "???");
  EXPECT_EQ(missions.newCatMissionRewardBtnTxt[0].text(), "입장중");
  cafe.guestCatFirstVisitBool[0] = true;
  game.RunFor(0.35);
  EXPECT_EQ(missions.newCatMissionContent.GetChild(0), missions.newCatMissionSet[0]);
  EXPECT_TRUE(missions.newCatMissionExImg[0].activeSelf());
  OpenOn(2);
  ASSERT_TRUE(game.Tap(missions.newCatMissionRewardBtn[0]));
  EXPECT_EQ(gm.CashMoney(), 1);
  EXPECT_TRUE(missions.newCatMissionRewardBool[0]);
  // The direct call goes round the button, so the manager itself must refuse an entry already
  // taken.
  missions.NewCatMissionReward(0);
  EXPECT_EQ(gm.CashMoney(), 1);
  game.RunFor(0.3);
  const int last = missions.newCatMissionContent.childCount() - 1;
  EXPECT_EQ(missions.newCatMissionContent.GetChild(last), missions.newCatMissionSet[0]);
  EXPECT_EQ(missions.newCatMissionRewardBtnTxt[0].text(), "유치 완료");
  EXPECT_EQ(missions.newCatMissionNameTxt[0].text(), "호랑무늬 고양이\n티거");
}

// With the window closed a row follows each flag it is made from, whoever writes it (a purchase, a
// visit, a restored save, the language), and puts back the marks other windows turn off.
TEST_F(MissionWindowTest, ClosedNewCatRowFollowsEveryFlagAndPutsItsMarksBack) {
  items.bookBuyBool[0] = true;    // 4001
  items.recipeBuyBool[0] = true;  // 5001
  cafe.guestCatFirstVisitBool[0] = true;
  game.RunFor(0.35);
  ASSERT_TRUE(missions.newCatMissionRewardBtn[0].interactable());
  missions.newCatMissionTabExImg.SetActive(false);
  missions.missionExclamationMark.SetActive(false);
  game.RunFor(0.35);
  EXPECT_TRUE(missions.newCatMissionTabExImg.activeSelf());
  EXPECT_TRUE(missions.missionExclamationMark.activeSelf());

  // Each step builds on the state left by the one before. After the first two, visit and dish are
  // both gone, so buying the dish again leads back to waiting, and it takes the visit to make the
  // row claimable. A name of nullptr leaves the name unchecked, as in the steps from the change to
  // English on.
  struct Change {
    const char* what;
    std::function<void()> apply;
    const char* button;
    bool claimable;
    const char* name;
  };
  const Change changes[] = {
      {"a restored save without the visit", [&] { cafe.guestCatFirstVisitBool[0] = false; }, "입장중", false, "???"},
      {"a restored save without the dish", [&] { items.recipeBuyBool[0] = false; }, "유치중", false, "???"},
      {"the dish bought again", [&] { items.recipeBuyBool[0] = true; }, "입장중", false, "???"},
      {"the visit", [&] { cafe.guestCatFirstVisitBool[0] = true; }, "보상 받기", true, "호랑무늬 고양이\n티거"},
      {"the language", [&] { game.scene->uIManager->ApplyLanguage("English"); }, "Claim", true, nullptr},
      {"a claim written by a restore", [&] { missions.newCatMissionRewardBool[0] = true; }, "Visited", false, nullptr},
  };
  for (const Change& c : changes) {
    c.apply();
    game.RunFor(0.35);
    EXPECT_EQ(missions.newCatMissionRewardBtnTxt[0].text(), c.button) << c.what;
    EXPECT_EQ(missions.newCatMissionRewardBtn[0].interactable(), c.claimable) << c.what;
    if (c.name) {
      EXPECT_EQ(missions.newCatMissionNameTxt[0].text(), c.name) << c.what;
    }
  }
  EXPECT_NE(missions.newCatMissionNameTxt[0].text(), "???");
}

TEST_F(MissionWindowTest, OnlyTheMissingItemsWearTheRedTag) {
  const std::string red = "<color=#BF281E>";
  const GuestCatMissionVO& berry = missions.catVisitMissionList[16];  // two books
  // With both books owned the dish alone wears the tag; further down, the first book and the dish
  // change places.
  items.bookBuyBool[berry.catLikeBook[0]] = true;
  items.bookBuyBool[berry.catLikeBook[1]] = true;
  game.RunFor(0.35);
  EXPECT_EQ(missions.newCatMissionConditionTxt[16].text(),
            "만화책 : ①" + berry.catLikeBookDesc[0] + "\n             ② " + berry.catLikeBookDesc[1] +
                "\n레시피 : " + red + "뻥튀기(마카로니)</color>");
  items.bookBuyBool[berry.catLikeBook[0]] = false;
  items.recipeBuyBool[berry.catLikeCook[0]] = true;
  game.RunFor(0.35);
  EXPECT_EQ(missions.newCatMissionConditionTxt[16].text(),
            "만화책 : ①" + red + berry.catLikeBookDesc[0] + "</color>\n             ② " + berry.catLikeBookDesc[1] +
                "\n레시피 : 뻥튀기(마카로니)");

  // With one book the circled numbers fall away, and two spaces follow the recipe label where a
  // row with two books has one.
  const GuestCatMissionVO& candy = missions.catVisitMissionList[1];  // one book, nothing owned
  EXPECT_EQ(missions.newCatMissionConditionTxt[1].text(), "만화책 : " + red + candy.catLikeBookDesc[0] +
                                                             "</color>\n레시피 :  " + red + "컵라면</color>");
  EXPECT_EQ(missions.newCatMissionRewardBtnTxt[1].text(), "유치중");
}

// ---- Pictures ----

std::string ShotPath(const std::string& name) {
  // CATCAFE_SHOTS names the folder for the pictures; when it is not set, they go to the test's
  // temporary folder.
  const char* keep = std::getenv("CATCAFE_SHOTS");
  const std::filesystem::path folder = keep ? keep : testing::TempDir();
  return (folder / name).string();
}

// Draws each tab in each language as a picture to be looked at. The test checks that drawing works
// and leaves a file of more than 1000 bytes, not what the picture shows.
class MissionWindowPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(MissionWindowPicture, OpenWindowDrawsIntoAPng) {
  GameHarness game(InLanguage(GetParam()));
  BootPastTheTutorial(game);
  MissionManager& missions = *game.scene->missionManager;
  missions.SetMoneyRamassageCnt(12);
  missions.SetDishWashingCnt(2);
  missions.CatKindVisitCnt[0] = 3;
  game.scene->bookCafeManager->guestCatFirstVisitBool[0] = true;
  game.RunFor(0.2);
  game.scene->itemManager->bookBuyBool[0] = true;
  missions.DayMoneyRamassageCnt = 150;
  ASSERT_TRUE(game.Tap(game.scene->questManager->bottomBtns[2]));
  const char* tabs[3] = {"cumulative", "daily", "newcat"};
  const std::vector<platform::GameObject>* looks[3] = {&missions.missionTab, &missions.dayMissionTab,
                                                       &missions.newCatMissionTab};
  for (int tab = 0; tab < 3; ++tab) {
    // The window opens on the cumulative tab, so the first picture needs no tap.
    if (tab > 0) {
      ASSERT_TRUE(game.Tap((*looks[tab])[1]));
    }
    game.RunFor(0.35);
    // Language and tab are part of the name, so the six pictures do not overwrite each other.
    const std::string path = ShotPath(std::string("mission_window_") + GetParam() + "_" + tabs[tab] + ".png");
    ASSERT_TRUE(platform::RenderToPng(game.engine.objects, 540, 960, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionWindowPicture, ::testing::Values("English", "Japanese"));

}  // namespace
}  // namespace game
