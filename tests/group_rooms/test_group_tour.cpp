// The group room's tour walked by a player's taps through the screen's hit test: undisturbed, then with
// a restart, a tap beside the top window, the back key, or the room's other buttons before every tap; and
// a restart in the middle of the first group's visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "harness/GameHarness.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"

namespace game {
namespace {

using platform::GameObject;

// A game whose data folder and store file outlive it (a second one on them is the restart).
GameHarness::Options TourOptions(const std::string& dir, int daysLater = 0) {
  GameHarness::Options o = KeptGameOptions(dir);
  o.startTime = LocalDate(2026, 3, 2 + daysLater, 10);
  return o;
}

// A player past the main tutorial, with the fish and the fame to open the room, in front of its cover.
void BootReady(GameHarness& g) {
  g.ClearTutorial();
  g.Boot();
  g.scene->uIManager->NoticeSetUIExit();
  g.scene->itemManager->FadeBlickExit();  // the day's check-in board
  g.scene->gameManager->SetMoney(group_tables::kOpenPrice);
  g.scene->gameManager->SetPopularity(group_tables::kOpenPopularity);
  g.scene->uIManager->MovePlace("GroupRoom");
  g.RunFor(0.6);
}

// The tour as a player taps through it, whatever state the room is in: a line is tapped away, a step's
// button is tapped where its hand points, a window opened by another button is closed by its X.
std::vector<TourRule> GroupTourRules(GameHarness& g) {
  GroupRoomManager* m = g.scene->groupRoomManager;
  ItemManager* items = g.scene->itemManager;
  TalkManager* talk = g.scene->talkManager;
  QuestManager* quest = g.scene->questManager;
  GameHarness* h = &g;
  auto step = [m] { return m->ReservationTalkIndex(); };
  auto at = [m, step](std::initializer_list<int> steps) {
    return m->reservationTutorialBool && std::find(steps.begin(), steps.end(), step()) != steps.end();
  };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"open the room", [=] { return step() == 0 && m->workImg.activeInHierarchy() && !Shown(m->groupRoomOpenSet); },
       [=] { return m->groupRoomOpenBtn; }, nullptr},
      {"confirm the opening", [=] { return Shown(m->groupRoomOpenSet); },
       [=] { return h->Find("GroupRoomOpenStartBtn"); }, nullptr},
      {"buy level 1", [=] { return at({4}) && Shown(m->groupRoomBuyPopUp); }, [=] { return m->itemPopUpBuyBtn; },
       [=] { return m->groupRoomPopUpPoint; }},
      {"the level", [=] { return at({4}) && Shown(items->commonUpgradePopUp); },
       [=] { return m->groupRoomInteriorItemSet[0]; }, [=] { return quest->shopPopUpPoint; }},
      {"the shop", [=] { return at({2, 4}) && m->groupRoomBottomBtn[0].interactable(); },
       [=] { return m->groupRoomBottomBtn[0]; }, [=] { return quest->questPoint; }},
      {"reserve", [=] { return at({7}) && Shown(m->reservationPopUp); }, [=] { return m->reservationBtn[0]; },
       [=] { return m->reservationQuestPoint; }},
      {"the list", [=] { return at({5, 7}); }, [=] { return m->reservationTableBtn; }, [=] { return quest->questPoint; }},
      {"the hourglass", [=] { return at({9}); }, [=] { return m->sandglassSet; }, [=] { return quest->questPoint; }},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  rules.push_back(WindowInTheWayRule(g, {m->groupRoomOpenSet, m->groupRoomBuyPopUp, m->reservationPopUp,
                                         items->commonUpgradePopUp, g.scene->missionManager->dayMissionOpenPopup}));
  return rules;
}

bool GroupTourOver(GameHarness& g) {
  return g.scene->groupRoomManager->ReservationTalkIndex() == GroupRoomManager::kTutorialFinished &&
         g.scene->missionManager->dayMissionOpenPopup.activeSelf();
}

int OfferedRows(const GroupRoomManager& m) {
  return static_cast<int>(std::count(m.reservationOrgSetBool.begin(), m.reservationOrgSetBool.end(), true));
}

// What every walk ends with: level 1, the first group paid into the box, the room given back, five rows offered.
void ExpectTheRoomOpen(GameHarness& g) {
  const GroupRoomManager& m = *g.scene->groupRoomManager;
  EXPECT_EQ(m.groupRoomBuyLevel, 1);
  EXPECT_FALSE(m.reservationTutorialBool);
  EXPECT_EQ(m.groupRoomBoxMoney[0], 1700);
  EXPECT_EQ(OfferedRows(m), 5);
  EXPECT_TRUE(m.groupRoomPlaceMoveBtn.interactable());
  EXPECT_TRUE(g.scene->questManager->pointer.VisibleHands().empty());
}

// The room's other buttons and the shell's, each tapped where the finger reaches it: one the tour holds off
// says why.
void TapTheRoomsOtherButtons(GameHarness& g) {
  GroupRoomManager& m = *g.scene->groupRoomManager;
  UIManager& ui = *g.scene->uIManager;
  for (GameObject b : {m.groupRoomBottomBtn[1], m.groupRoomBottomBtn[2], m.groupRoomBottomBtn[3], m.groupRoomPlaceMoveBtn,
                       m.silverVinePlaceMoveBtn, m.reservationListRefreshBtn, m.reservationItemUseBtn[0],
                       m.reservationListTabSet[1], m.sendTimeBtn, m.groupRoomMoneyBox[0], g.Find("BagBtn"),
                       g.Find("OptionBtn")}) {
    if (!b.IsValid() || !g.Reaches(b)) continue;
    const bool refused = !b.interactable();
    const int said = ui.refusalShown;
    g.TapOnScreen(b);
    if (refused) {
      EXPECT_GT(ui.refusalShown, said) << b.name() << " refused without a reason";
    }
  }
}

class GroupRoomTour : public ::testing::Test {
 protected:
  std::string Dir(const std::string& name) { return folders.Make(name); }
  TourFolders folders{"group_tour"};
};

TEST_F(GroupRoomTour, PlayedByTapsAloneToTheDailyMissionPopUp) {
  GameHarness g(TourOptions(Dir("plain")));
  BootReady(g);
  TourWalker walk(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
  ASSERT_TRUE(walk.Walk());
  ExpectTheRoomOpen(g);
  const std::vector<std::string> expected = {"open the room", "confirm the opening", "a line", "a line", "the shop",
                                             "a line", "a line", "the level", "buy level 1", "a line", "the list",
                                             "a line", "a line", "reserve", "a line", "a line", "the hourglass",
                                             "a line", "a line"};
  EXPECT_EQ(walk.trail(), expected);
}

// At every turn the player does something else first; the tour still plays to its end by taps, and every
// button it holds off says why.
TEST_F(GroupRoomTour, SurvivesARestartATapBesideTheBackKeyAndOtherButtonsAtEveryTurn) {
  size_t turns = 0;
  {
    GameHarness g(TourOptions(Dir("count")));
    BootReady(g);
    TourWalker walk(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
    ASSERT_TRUE(walk.Walk());
    turns = walk.trail().size();
  }
  for (TourUpset upset : {TourUpset::Restart, TourUpset::TapOutside, TourUpset::BackKey, TourUpset::OtherButtons,
                          TourUpset::RestartNextDay}) {
    for (size_t turn = 1; turn < turns; ++turn) {
      SCOPED_TRACE(::testing::Message() << UpsetName(upset) << " before tap " << turn);
      const std::string dir = Dir(std::to_string(static_cast<int>(upset)) + "_" + std::to_string(turn));
      {
        GameHarness g(TourOptions(dir));
        BootReady(g);
        TourWalker first(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
        ASSERT_TRUE(first.Walk([&] { return first.trail().size() >= turn; }));
        g.RunFor(TourWalker::kSettle);
        if (upset != TourUpset::Restart && upset != TourUpset::RestartNextDay) {
          if (upset == TourUpset::OtherButtons) {
            TapTheRoomsOtherButtons(g);
          } else {
            UpsetTheTour(g, upset, {});
          }
          TourWalker rest(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
          ASSERT_TRUE(rest.Walk());
          ExpectTheRoomOpen(g);
          continue;
        }
        g.Quit();
      }
      GameHarness again(TourOptions(dir, upset == TourUpset::RestartNextDay ? 1 : 0));
      again.ClearTutorial();
      again.Boot();
      // Closed before the room opened: the player goes back to the room to open it.
      if (again.scene->groupRoomManager->ReservationTalkIndex() == 0) again.scene->uIManager->MovePlace("GroupRoom");
      TourWalker rest(again, GroupTourRules(again), [&] { return GroupTourOver(again); });
      ASSERT_TRUE(rest.Walk());
      ExpectTheRoomOpen(again);
    }
  }
}

// Closed while the line about the hourglass is on screen: the group stays in the room, with no countdown and
// no "left" banner, until the hourglass is tapped; its row stays offered and the tour ends as it would have.
TEST_F(GroupRoomTour, ARestartDuringTheFirstVisitHoldsTheGroupUntilTheHourglassStep) {
  const std::string dir = Dir("visit");
  std::vector<bool> offered;
  {
    GameHarness g(TourOptions(dir));
    BootReady(g);
    GroupRoomManager& first = *g.scene->groupRoomManager;
    TourWalker walk(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
    ASSERT_TRUE(walk.Walk([&] { return first.ReservationTalkIndex() == 8; }));
    offered = first.reservationOrgSetBool;
    g.Quit();
  }
  GameHarness again(TourOptions(dir));
  again.ClearTutorial();
  again.Boot();
  GroupRoomManager& m = *again.scene->groupRoomManager;
  TalkManager& talk = *again.scene->talkManager;
  EXPECT_TRUE(m.reservationTutorialBool);
  EXPECT_TRUE(m.HoldsOffPopUps());
  ASSERT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.catTalkTxt.text(), m.reservationTutorial.at(8)[1]);
  again.RunFor(30);  // the line left on screen: the group waits
  EXPECT_FLOAT_EQ(m.reservationTime[0], group_tables::kTutorialVisitSeconds);
  EXPECT_TRUE(m.sandglassSet.activeSelf());
  EXPECT_FALSE(m.AlarmSet.activeSelf());
  EXPECT_EQ(m.reservationOrgSetBool, offered);

  TourWalker rest(again, GroupTourRules(again), [&] { return GroupTourOver(again); });
  ASSERT_TRUE(rest.Walk());
  std::vector<std::string> taps = rest.trail();
  std::erase_if(taps, [](const std::string& t) { return t == "the notice" || t == "the check-in board"; });
  EXPECT_EQ(taps, (std::vector<std::string>{"a line", "the hourglass", "a line", "a line"}));
  ExpectTheRoomOpen(again);
  EXPECT_TRUE(m.AlarmSet.activeSelf());  // now the group has left
}

// Closed on the tour's last line, before the daily mission's pop-up: the next start says the line again and
// the pop-up follows it, paying its four hourglasses once.
TEST_F(GroupRoomTour, ARestartOnTheLastLineStillBringsTheDailyMissionPopUp) {
  const std::string dir = Dir("last_line");
  {
    GameHarness g(TourOptions(dir));
    BootReady(g);
    const GroupRoomManager& first = *g.scene->groupRoomManager;
    const TalkManager& talk = *g.scene->talkManager;
    TourWalker walk(g, GroupTourRules(g), [&] { return GroupTourOver(g); });
    ASSERT_TRUE(walk.Walk([&] { return first.groupRoomBoxMoney[0] > 0 && talk.talkSet.activeSelf(); }));
    EXPECT_EQ(talk.catTalkTxt.text(), first.reservationTutorial.at(10)[1]);
    g.Quit();
  }
  GameHarness again(TourOptions(dir));
  again.ClearTutorial();
  again.Boot();
  const GroupRoomManager& m = *again.scene->groupRoomManager;
  const TalkManager& talk = *again.scene->talkManager;
  EXPECT_FALSE(m.reservationTutorialBool);
  ASSERT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.catTalkTxt.text(), m.reservationTutorial.at(10)[1]);
  const BagManager& bag = *again.scene->bagManager;
  const int hourglasses = bag.sandWatch5Min;
  TourWalker rest(again, GroupTourRules(again), [&] { return GroupTourOver(again); });
  ASSERT_TRUE(rest.Walk());
  ExpectTheRoomOpen(again);
  ASSERT_TRUE(again.TapOnScreen(again.scene->missionManager->dayMissionOpenConfirmBtn));
  again.RunFor(1.5);
  EXPECT_EQ(bag.sandWatch5Min, hourglasses + 1);
  EXPECT_FALSE(again.scene->missionManager->dayMissionOpenPopup.activeSelf());
}

}  // namespace
}  // namespace game
