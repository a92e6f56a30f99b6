// The group room: its daily list, visits over the time away, the list window's labels and the money box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "harness/GameHarness.h"
#include "harness/RigTest.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"
#include "shop/AdRewardManager.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

using Harness = RigTest;

// The same 120 seconds away are read twice. With the room not bought the first GroupRoomPauseTrue
// leaves the clock at 500. Once the level is 1 and the talk index 1000, the second takes them off:
// 500 - 120 = 380. A visit must not run down in a room that does not run yet.
TEST_F(Harness, GroupRoomVisitLosesTheTimeAwayOnlyOnceTheRoomRuns) {
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  group.reservationIdSave = 3;
  group.reservationTime[3] = 500;
  AwayFor(120);
  group.GroupRoomPauseTrue();  // not bought yet
  EXPECT_FLOAT_EQ(group.reservationTime[3], 500);
  group.groupRoomBuyLevel = 1;
  group.SetReservationTalkIndex(1000);
  group.GroupRoomPauseTrue();
  EXPECT_FLOAT_EQ(group.reservationTime[3], 380);
  // Far longer away than the visit: the clock stops at 0, never below.
  AwayFor(10000);
  group.GroupRoomPauseTrue();
  EXPECT_FLOAT_EQ(group.reservationTime[3], 0);
  // Row 77 lies outside the 20-row table. No check follows because the call only has to return: a
  // saved row number must be tested against the range before it is used as an index.
  group.reservationIdSave = 77;  // a damaged save
  group.GroupRoomPauseTrue();
}

// An offer is held as one flag per row, so a row drawn twice would show up as fewer than five
// flags. Fifty draws at each of the four levels give a random fault many chances to appear.
TEST_F(Harness, EveryOfferIsFiveDistinctRowsOfTheLevelsPool) {
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  group.Generated();
  for (int level = 1; level <= 4; ++level) {
    for (int draw = 0; draw < 50; ++draw) {
      // The flag marks the list as drawn. Unless it is cleared, ReservationListRandom returns
      // without touching the offer and every later pass would check the first draw again.
      group.reservationListLevel1Bool = false;
      group.ReservationListRandom(level);
      std::set<int> offered;
      for (int i = 0; i < 20; ++i)
        if (group.reservationOrgSetBool[static_cast<size_t>(i)]) offered.insert(i);
      ASSERT_EQ(offered.size(), 5u) << "level " << level;
      // The set is sorted, so its last element is the highest row offered. If that one is below
      // the pool size, so are the other four.
      EXPECT_LT(*offered.rbegin(), group_tables::PoolSize(level));
      // The rows in use must equal the drawn rows, with no leftovers from the draw before, since
      // the two vectors are kept apart and can differ while a ticket is in use.
      for (int i = 0; i < 20; ++i)
        EXPECT_EQ(group.reservationSetBool[static_cast<size_t>(i)], offered.count(i) == 1);
    }
  }
  // A running visit always stays in the new offer, still five rows.
  group.reservationTime[3] = 100;
  // Chance could put row 3 into a draw or two, but hardly into thirty in a row, so the time left
  // on its clock must be what keeps it in. It takes one of the five places and is not added as a
  // sixth.
  for (int draw = 0; draw < 30; ++draw) {
    group.reservationListLevel1Bool = false;
    group.ReservationListRandom(2);
    EXPECT_TRUE(group.reservationOrgSetBool[3]);
    EXPECT_EQ(std::count(group.reservationOrgSetBool.begin(), group.reservationOrgSetBool.begin() + 20, true), 5);
  }
  // Drawn already: a second call changes nothing.
  const std::vector<bool> before = group.reservationOrgSetBool;
  // The list flag is still set from the last draw, so this call must keep the day's offer.
  // Otherwise a repeated call would change the list under the player.
  group.ReservationListRandom(2);
  EXPECT_EQ(group.reservationOrgSetBool, before);
}

TEST_F(Harness, AVisitLastsItsTableTimeLessThePositiveGarretCuts) {
  GroupRoomManager& group = *rig.scene->groupRoomManager;
  GarretManager& garret = *rig.scene->garretManager;
  group.Generated();
  struct Case {
    float roomCut, allCut, seconds;
  };
  // Row 0 lasts 120 seconds. The two cuts are percentages that are added before they are applied:
  // 10 + 5 = 15, and 120 * 0.85 = 102, where one after the other would give 102.6. A negative cut
  // counts as 0, so -3 leaves 120 and does not lengthen the visit.
  for (const Case& c : {Case{0, 0, 120}, Case{10, 5, 102}, Case{-3, 0, 120}, Case{0, 20, 96}}) {
    garret.groupRoomTimeDecrease = c.roomCut;
    garret.allTimeDecrease = c.allCut;
    EXPECT_FLOAT_EQ(group.VisitSeconds(0), c.seconds) << c.roomCut << " " << c.allCut;
  }
  // The lesson's visit lasts 10 seconds whatever the row. The 20 percent cut of the last case is
  // still set here and does not shorten it to 8.
  group.reservationTutorialBool = true;
  EXPECT_FLOAT_EQ(group.VisitSeconds(19), 10);
}

// A played game: the room at level 1 with its tutorial done, stamped, then closed for `away` seconds.
struct PlayedRoom {
  // The harness is built without starting the game, so a test can plant saved state through
  // `group` and only then call Boot, whose start steps have to deal with it.
  explicit PlayedRoom(const char* language = "Korean") : h(Opts(language)), group(*h.scene->groupRoomManager) {
    // Past the main tutorial, so the start keeps the store.
    h.ClearTutorial();
    group.groupRoomBuyLevel = 1;
    group.SetReservationTalkIndex(1000);
  }
  static GameHarness::Options Opts(const char* language) {
    GameHarness::Options o;
    o.start = false;
    o.language = language;
    o.startTime = LocalDate(2026, 3, 2, 10);
    return o;
  }
  // The stamp must come before the clock moves. The other way round, the start would see no time
  // away at all.
  void CloseFor(double away) {
    h.scene->gameManager->UpdateLastPlayDate();
    h.AdvanceNetworkTime(away);
  }
  // The order of these two members matters: `group` is a reference into the scene that `h` owns,
  // and members are initialised in the order they are declared.
  GameHarness h;
  GroupRoomManager& group;
};

TEST(GroupRoomStart, AVisitThatRanOutWhileClosedEndsAtStartWithItsReward) {
  PlayedRoom room;
  room.group.reservationOrgSetBool.assign(500, false);
  room.group.reservationOrgSetBool[2] = true;
  // Marks the planted offer as drawn already, so a call to ReservationListRandom leaves it alone
  // and row 2 is still in it when its visit ends.
  room.group.reservationListLevel1Bool = true;
  room.group.reservationIdSave = 2;
  room.group.reservationTime[2] = 30;
  room.CloseFor(600);
  room.h.Boot();
  // 30 seconds were left and 600 went by, so the start itself ends the visit. It must do all that
  // a normal end does: pay row 2's 6,500 into its box, drop the row from the offer and bring the
  // table button back.
  EXPECT_FLOAT_EQ(room.group.reservationTime[2], 0);
  EXPECT_EQ(room.group.groupRoomBoxMoney[2], 6500);
  EXPECT_FALSE(room.group.reservationOrgSetBool[2]) << "the row has left the offer";
  EXPECT_FALSE(room.group.reservationSet[2].activeSelf());
  EXPECT_TRUE(room.group.reservationTableBtn.activeSelf());
}

// Every room's start step reads the same time away: the first stamp comes after them all.
TEST(GroupRoomStart, AStartSixHundredSecondsAfterTheStampCatchesUpSixHundredSeconds) {
  PlayedRoom room;
  room.group.reservationIdSave = 4;
  room.group.reservationTime[4] = 3000;
  room.CloseFor(600);
  room.h.Boot();
  // 3000 - 600 = 2400. Taking the time away twice during the start would leave 1800, and stamping
  // too early would leave 3000.
  EXPECT_FLOAT_EQ(room.group.reservationTime[4], 2400);
  EXPECT_TRUE(room.group.sandglassSet.activeSelf());
  EXPECT_FALSE(room.group.reservationTableBtn.activeSelf());
  EXPECT_EQ(room.h.scene->gameManager->timeAfterLastPlay(), 0) << "stamped once the start steps are done";
}

TEST(GroupRoomStart, ARestoredVisitLongerThanAnyVisitEndsOnItsFirstFrameWithItsReward) {
  PlayedRoom room;
  room.group.reservationIdSave = 19;
  // Row 19 has the table time of 200 minutes, which is 12,000 seconds. After 10 seconds away
  // 12,490 are left, still more than the visit can last, so the first frame ends it. The player
  // gets the full reward and does not lose the visit.
  room.group.reservationTime[19] = 12500;
  room.CloseFor(10);
  room.h.Boot();
  room.h.Frames(2);
  EXPECT_FLOAT_EQ(room.group.reservationTime[19], 0);
  EXPECT_EQ(room.group.groupRoomBoxMoney[19], 199000);
}

TEST(GroupRoomStart, APauseOfAThousandSecondsLeavesTwoThousandOfThree) {
  PlayedRoom room;
  room.group.reservationIdSave = 4;
  room.group.reservationTime[4] = 3000;
  // Closed for no time, so the start takes nothing off and the whole loss must come from the pause
  // and resume below.
  room.CloseFor(0);
  room.h.Boot();
  room.h.Pause();
  room.h.Resume(1000);
  // 3000 - 1000 = 2000. The small tolerance leaves room for countdown in the frames around the
  // pause.
  EXPECT_NEAR(room.group.reservationTime[4], 2000, 0.1);
}

TEST(GroupRoomDailyList, AnEarlierStoredDateRedrawsOnceALaterOneNever) {
  // The game starts on 2 March 2026, so the three values are the day before, the day after and
  // text that is no date. Only the first may be replaced by today's date; the other two must stay
  // in the store as they were.
  for (const char* stored : {"20260301", "20260303", "not a date"}) {
    SCOPED_TRACE(stored);
    PlayedRoom room;
    room.group.reservationOrgSetBool.assign(500, false);
    for (int i : {0, 1, 2, 3, 4}) room.group.reservationOrgSetBool[static_cast<size_t>(i)] = true;
    room.group.reservationListLevel1Bool = true;
    room.h.owned.store->SetString("ExitDate", stored);
    room.h.Boot();
    // `stored` is a plain character pointer. Wrapping it in a string compares the text and not the
    // two addresses.
    const bool earlier = std::string(stored) == "20260301";
    EXPECT_EQ(room.h.owned.store->GetString("ExitDate"), earlier ? "20260302" : stored);
    // A copy is needed, because a redraw would change the room's own vector in place. Only the
    // first 20 entries are compared, as the flags can be stored in a longer vector, here 500.
    std::vector<bool> offer(room.group.reservationOrgSetBool.begin(), room.group.reservationOrgSetBool.begin() + 20);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), true), 5);
    room.h.RunFor(65);  // two more checks on the same day
    EXPECT_EQ(std::vector<bool>(room.group.reservationOrgSetBool.begin(), room.group.reservationOrgSetBool.begin() + 20),
              offer);
  }
}

TEST(GroupRoomDailyList, TheRefreshAdvertDrawsANewOffer) {
  PlayedRoom room;
  room.h.Boot();
  // The list is marked as drawn and then emptied, so five rows can appear only if the advert's
  // reward gets past that mark and makes a new draw.
  room.group.reservationListLevel1Bool = true;
  room.group.reservationOrgSetBool.assign(500, false);
  // HandleOnUserEarnedReward picks what to give by this type, so it has to be set before the call.
  room.h.scene->adRewardManager->type = "ReservationListRefresh";
  room.h.scene->adRewardManager->HandleOnUserEarnedReward();
  EXPECT_EQ(std::count(room.group.reservationOrgSetBool.begin(), room.group.reservationOrgSetBool.begin() + 20, true), 5);
}

TEST(GroupRoomVisit, OnlyAFinishedVisitPaysAndCountsAndOnlyOnce) {
  PlayedRoom room;
  room.h.Boot();
  MissionManager& missions = *room.h.scene->missionManager;
  CatStoryManager& stories = *room.h.scene->catStoryManager;
  // The mission and the quest have to be open first. With them closed, a count of 0 after the
  // stray end below would prove nothing.
  missions.dayMissionGroupRoomOpenBool = true;
  stories.catQuestAcceptBool[64] = true;
  room.group.GroupRoomGuestOut(0);  // nothing was under way
  EXPECT_EQ(room.group.groupRoomBoxMoney[0], 0);
  EXPECT_EQ(missions.DayGroupRoomUseCnt, 0);

  room.group.ReservationStart(0);
  // One second more than row 0's 120, so the visit ends through the frame loop and not through a
  // direct call.
  room.h.RunFor(121);
  EXPECT_EQ(room.group.groupRoomBoxMoney[0], 1700);
  EXPECT_EQ(missions.DayGroupRoomUseCnt, 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[64], 1);
  // The first end used up the visit. If a second end paid as well, the box would hold 3,400 and
  // the mission would count two.
  room.group.GroupRoomGuestOut(0);  // a stray second end
  EXPECT_EQ(room.group.groupRoomBoxMoney[0], 1700);
  EXPECT_EQ(missions.DayGroupRoomUseCnt, 1);
}

TEST(GroupRoomVisit, TheStoryCountersRiseOnlyWhileAcceptedAndNeverPastTheTarget) {
  PlayedRoom room;
  room.h.Boot();
  CatStoryManager& stories = *room.h.scene->catStoryManager;
  stories.catQuestAcceptBool[82] = true;  // row 1 counts for 65 and 82; only 82 is accepted
  // Row 1 lasts 300 seconds and the target is 5. Starting from 4, the first visit gives 5 and the
  // second has to leave it there. Quest 65 counts the same row but was not accepted, so it stays
  // at 0.
  stories.catQuestProgressOneCnt[82] = 4;
  for (int visit = 0; visit < 2; ++visit) {
    room.group.ReservationStart(1);
    room.h.RunFor(301);
  }
  EXPECT_EQ(stories.catQuestProgressOneCnt[82], 5);
  EXPECT_EQ(stories.catQuestProgressOneCnt[65], 0);

  // Row 0 with quest 64: the third visit starts with the story alarm; a fourth shows none.
  stories.catQuestAcceptBool[64] = true;
  // The counter rises when a visit ends, while the alarm is decided when one starts. Visits 1 and
  // 2 bring it to 2, so the third start is the one that completes the target of 3. The fourth
  // starts with 3 already reached and shows nothing.
  for (int visit = 1; visit <= 4; ++visit) {
    room.group.ReservationStart(0);
    EXPECT_EQ(room.group.catQuestShotCutAlram.activeSelf(), visit == 3) << "visit " << visit;
    // Switched off by hand, so that an alarm from the third visit cannot be mistaken for one
    // raised by the fourth.
    room.group.catQuestShotCutAlram.SetActive(false);
    room.h.RunFor(121);
  }
  EXPECT_EQ(stories.catQuestProgressTwoCnt[64], 3);
  EXPECT_EQ(room.group.catQuestShotCutAlramTxt.text(), "티거\n이야기가 도착했어요.");
}

TEST(GroupRoomVisit, ALeavingGroupClosesOnlyItsOwnLine) {
  PlayedRoom room;
  room.h.Boot();
  TalkManager& talk = *room.h.scene->talkManager;
  room.group.ReservationStart(0);
  ASSERT_TRUE(talk.talkSet.activeSelf());
  ASSERT_EQ(talk.talkType, "GroupReservation");
  room.h.RunFor(121);
  EXPECT_FALSE(talk.talkSet.activeSelf()) << "the group took its line with it";

  // A stale flag from a save cannot close another subsystem's line.
  room.group.ReservationStart(2);
  // The new line replaces the group's own and changes talkType. The end of the visit must go by
  // that type: talkBool alone says only that the group once spoke, and following it would cut the
  // other line short.
  talk.CatTalkStart(0, "- 타로 -", "다른 이야기", "tutorial");
  room.group.talkBool = true;
  room.h.RunFor(601);
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.talkType, "tutorial");
}

TEST(GroupRoomVisit, WithACutTheHourglassIsFullWhenTheGroupLeaves) {
  PlayedRoom room;
  room.h.Boot();
  // A 10 percent cut makes row 0's visit 108 seconds long. The fill must be measured against that
  // length. Against the table's 120 it would stop at 108 / 120 = 0.9 when the group leaves.
  room.h.scene->garretManager->groupRoomTimeDecrease = 10;
  room.group.ReservationStart(0);
  float last = 0;
  while (room.group.reservationTime[0] > 0) {
    // Read before the frame runs, so after the loop `last` holds the fill from the final moment
    // the group was still inside.
    last = room.group.sandglassImg.GetImage()->fillAmount;
    room.h.Frames(1);
  }
  EXPECT_GT(last, 0.99f);
  EXPECT_NEAR(room.h.engine.scheduler.Time(), 108 + 1.5, 1.5);
}

TEST(GroupRoomWindow, TimeLabelsRoundHalvesToEvenAndIdleRowsShowTheirMinutes) {
  PlayedRoom room;
  room.h.Boot();
  struct Case {
    float left;
    const char* label;
  };
  // 59.5 is rounded to 60 before it is split, which gives "1 : 0" and not "0 : 60". 3725 is 62 *
  // 60 + 5: minutes are not turned into hours and seconds get no leading zero. With nothing left,
  // the label falls back to the row's own 2 minutes.
  for (const Case& c : {Case{59.5f, "1 : 0"}, Case{3725, "62 : 5"}, Case{0, "2 분"}}) {
    room.group.reservationTime[0] = c.left;
    room.group.ReservationUIRefresh();
    EXPECT_EQ(room.group.reservationSliderTxt[0].text(), c.label);
  }
  room.group.ReservationUIRefresh();
  EXPECT_EQ(room.group.reservationSliderTxt[19].text(), "200 분");
  EXPECT_EQ(room.group.reservationRewardTxt[19].text(), "199,000");
}

// The visit marks on the way to the room and on the list button follow the rows every frame, the window
// closed: on with a visit and the table button shown, off with no visit; a hidden button leaves them off
// when the first row has no visit and as they were when it has one.
TEST(GroupRoomWindow, TheVisitMarksFollowTheRowsWithTheWindowClosed) {
  PlayedRoom room;
  room.h.Boot();
  // Cases with the button hidden and row 0 set come in pairs, once with the marks on and once off,
  // because only both together show that the frame leaves them untouched.
  const struct {
    int visitRow;  // -1: none
    bool buttonShown;
    bool marksBefore;
    bool marksAfter;
  } cases[] = {{-1, true, true, false}, {3, true, false, true},  {3, false, true, false},
               {0, false, true, true},  {0, false, false, false}, {0, true, false, true}};
  for (const auto& c : cases) {
    room.group.reservationSetBool.assign(GroupRoomManager::kReservationRows, false);
    if (c.visitRow >= 0) room.group.reservationSetBool[static_cast<size_t>(c.visitRow)] = true;
    room.group.reservationTableBtn.SetActive(c.buttonShown);
    room.group.groupRoomMoveExImg.SetActive(c.marksBefore);
    room.group.reservationBtnExImg.SetActive(c.marksBefore);
    ASSERT_FALSE(room.group.reservationPopUp.activeSelf());
    room.h.Frames(1);
    EXPECT_EQ(room.group.groupRoomMoveExImg.activeSelf(), c.marksAfter) << "visit row " << c.visitRow;
    EXPECT_EQ(room.group.reservationBtnExImg.activeSelf(), c.marksAfter) << "visit row " << c.visitRow;
    // The count follows the rows alone. It is 1 with a visit even where the hidden button keeps
    // the marks off.
    EXPECT_EQ(room.group.reservationBoolCnt, c.visitRow >= 0 ? 1 : 0);
  }
}

TEST(GroupRoomWindow, TheBoxShowsItsAmountAndPaysOneSecondLater) {
  PlayedRoom room;
  room.h.Boot();
  GameManager& game = *room.h.scene->gameManager;
  const int64_t before = game.Money();
  room.group.groupRoomBoxMoney[0] = 1700;
  room.group.reservationIdSave = 0;
  ASSERT_TRUE(room.h.Tap(room.group.groupRoomMoneyBox[0]));
  EXPECT_EQ(room.group.moneyPlusTxt.text(), "+ 1700");
  room.h.RunFor(0.9);
  EXPECT_EQ(game.Money(), before);
  // 0.9 + 0.2 = 1.1 seconds after the tap, just past the payment. The box is emptied with it, so
  // the next tap has nothing to pay a second time.
  room.h.RunFor(0.2);
  EXPECT_EQ(game.Money(), before + 1700);
  EXPECT_EQ(room.group.groupRoomBoxMoney[0], 0);
  ASSERT_TRUE(room.h.Tap(room.group.groupRoomMoneyBox[0]));  // empty now: nothing more
  room.h.RunFor(1.1);
  EXPECT_EQ(game.Money(), before + 1700);
}

TEST(GroupRoomPicture, TheRoomWithAVisitRunningAndTheListWindow) {
  PlayedRoom room("English");
  room.group.reservationOrgSetBool.assign(500, false);
  for (int i : {0, 2, 3, 5, 6}) room.group.reservationOrgSetBool[static_cast<size_t>(i)] = true;
  room.group.reservationListLevel1Bool = true;
  room.h.Boot();
  ASSERT_TRUE(room.h.Tap("NoticeExitBtn"));  // the start's notice, closed as a player would
  // The board may or may not be open after the start, and Tap is expected to succeed, so it is
  // tried only when the button can be seen.
  if (room.h.Find("DayCheckExitBtn").activeInHierarchy()) {
    ASSERT_TRUE(room.h.Tap("DayCheckExitBtn"));
  }
  room.group.ShowLevelLook(1, false);
  room.h.scene->uIManager->MovePlace("GroupRoom");
  room.group.ReservationStart(3);
  room.h.scene->talkManager->CatTalkEnd();
  room.h.RunFor(200);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(room.h.engine.objects);
  // The picture is written for a person to look at. The test checks that it could be drawn and
  // saved, not what it shows.
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "group_room_visit.png"));
  room.group.ReservationPopUpCall();
  room.h.RunFor(0.5);
  screen.Draw(room.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "group_room_list.png"));
  EXPECT_TRUE(room.group.reservationSet[3].activeSelf());
  // A running visit's label has the form "minutes : seconds", while an idle row shows only its
  // minutes, so the separator proves that the visit is still counting down.
  EXPECT_NE(room.group.reservationSliderTxt[3].text().find(" : "), std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The texts we wrote for the room: every row, line and language present, and no language a copy of another.
void ExpectFiveRealTexts(const group_tables::Texts& t, const std::string& what, bool name = false) {
  for (size_t l = 0; l < t.size(); ++l) EXPECT_FALSE(t[l].empty()) << what << " language " << l;
  // Names need only be present, since a cat's name may well be written alike in two languages.
  if (name) return;
  // Compares each pair of languages once, which catches a text pasted into the wrong column. The
  // order is Korean, English, Japanese and then the two Chinese scripts, so indexes 3 and 4 are
  // the pair let through.
  for (size_t a = 0; a < t.size(); ++a)
    for (size_t b = a + 1; b < t.size(); ++b) {
      if (a == 3 && b == 4) continue;  // the two Chinese scripts may share a short line's characters
      EXPECT_NE(t[a], t[b]) << what << " languages " << a << " and " << b;
    }
}

TEST(GroupRoomTexts, EveryRowLessonLineAndSceneLineIsWrittenInFiveLanguages) {
  const std::vector<ReservationVO> rows = group_tables::ReservationRows();
  ASSERT_EQ(rows.size(), 20u);
  for (const ReservationVO& r : rows) {
    const std::string id = std::to_string(r.reservationId);
    ExpectFiveRealTexts({r.reservationDesc, r.reservationEnDesc, r.reservationJaDesc, r.reservationCh0Desc,
                         r.reservationCh1Desc}, id + " title");
    ExpectFiveRealTexts({r.reservationTalk, r.reservationEnTalk, r.reservationJaTalk, r.reservationCh0Talk,
                         r.reservationCh1Talk}, id + " line");
    ExpectFiveRealTexts({r.reservationCatName, r.reservationEnCatName, r.reservationJaCatName,
                         r.reservationCatCh0Name, r.reservationCatCh1Name}, id + " name", true);
  }
  const auto lesson = group_tables::TutorialLines();
  ASSERT_EQ(lesson.size(), 11u);
  for (const auto& [key, line] : lesson) ExpectFiveRealTexts(line, "lesson " + std::to_string(key));

  int total = 0;
  for (int scene = 0; scene < 20; ++scene) {
    const auto lines = group_tables::CutsceneLines(scene);
    // The line count is given by a function of its own, so it has to be kept in step with the
    // table whenever a line is added or removed.
    EXPECT_EQ(static_cast<int>(lines.size()), group_tables::CutsceneLineCount(scene));
    for (size_t i = 0; i < lines.size(); ++i) {
      ++total;
      const std::string what = "scene " + std::to_string(scene) + " line " + std::to_string(i);
      if (scene == 1 && i == 6) {
        for (const std::string& t : lines[i]) EXPECT_TRUE(t.empty()) << what;
        continue;
      }
      ExpectFiveRealTexts(lines[i], what);
      // This line is partly coloured. Each translation must carry both the opening and the closing
      // tag, which are easily lost when a text is rewritten.
      if (scene == 1 && i == 10)
        for (const std::string& t : lines[i]) {
          EXPECT_NE(t.find("<color=#BF281E>"), std::string::npos) << what;
          EXPECT_NE(t.find("</color>"), std::string::npos) << what;
        }
    }
  }
  EXPECT_EQ(total, 169);
}

}  // namespace
}  // namespace game
