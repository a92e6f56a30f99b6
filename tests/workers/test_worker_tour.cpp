// The workers' lesson (hiring the serving cat) walked by taps through the screen's hit test, whatever the
// player does between two taps: closes the game, taps beside the open window, presses the back key, or
// taps the rest of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

// The start's notice and check-in board are closed first, as the player closes them (the lesson's hand
// may show on the recruit button under their dim meanwhile).
void BootPastTheTutorial(GameHarness& g) {
  g.ClearTutorial();
  // The tutorial's comic book is on the shelf, as every cafe past the tutorial has it.
  g.scene->itemManager->bookBuyBool[0] = g.scene->itemManager->comicBookItemBuyBool[0] = true;
  g.Boot();
  g.Frames(1);
  g.scene->uIManager->NoticeSetUIExit();
  if (g.Find("DayCheckExitBtn").activeInHierarchy()) g.Tap("DayCheckExitBtn");
  g.RunFor(0.5);
}

// The sixth table's first tier bought as the shop's buy button buys it: the lesson begins.
void BuySixthTable(GameHarness& g) {
  ItemManager& items = *g.scene->itemManager;
  for (const ItemVO& row : items.bookCafeItemList) {
    if (row.itemID != 2025) continue;
    g.scene->gameManager->SetMoney(row.itemPrice);
    g.scene->gameManager->SetPopularity(1000);
    BuyAsItsButtonDoes(items, row);
  }
  g.Frames(1);
}

std::vector<TourRule> WorkerTourRules(GameHarness& g) {
  ArbeitManager* a = g.scene->arbeitManager;
  TalkManager* talk = g.scene->talkManager;
  QuestManager* quest = g.scene->questManager;
  MissionManager* missions = g.scene->missionManager;
  auto step = [a] { return a->ArrbeitCatTalkIndex(); };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"the reward", [=] { return Shown(missions->dayMissionOpenPopup); },
       [=] { return missions->dayMissionOpenConfirmBtn; }, nullptr},
      {"employ", [=] { return step() == 4 && Shown(a->arbeitCatShopDescPopUp); }, [=] { return a->arbeitCatEmployBtn; },
       [=] { return a->arbeitDescPopUpPoint; }},
      {"the serving cat", [=] { return step() >= 3 && step() <= 4 && Shown(a->arbeitPopUp) && !Shown(a->arbeitCatShopDescPopUp); },
       [=] { return a->arbeitCatImg[0]; }, [=] { return a->arbeitPopUpPoint; }},
      {"the recruit button", [=] { return step() >= 2 && step() <= 4 && !Shown(a->arbeitPopUp); },
       [=] { return quest->bottomBtns[1]; }, [=] { return quest->questPoint; }},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  rules.push_back(WindowInTheWayRule(g, {a->arbeitPopUp, a->arbeitCatShopDescPopUp, missions->dayMissionOpenPopup}));
  // The quest window is not one of the stacked windows: the player closes it by its X.
  rules.push_back({"the quest window", [=] { return Shown(quest->questSet); }, [=] { return quest->questSetExitBtn; },
                   nullptr});
  return rules;
}

bool WorkerTourOver(GameHarness& g) {
  const ArbeitManager& a = *g.scene->arbeitManager;
  return a.arbeitCatEmployBool[0] && !a.servArbeitCatFirstVisitBool && !g.scene->talkManager->talkSet.activeSelf() &&
         !g.scene->missionManager->dayMissionOpenPopup.activeSelf();
}

// The lesson's end as the walks leave it: the serving cat hired for nothing, the buttons usable again, no hand.
void ExpectLessonDone(GameHarness& g) {
  const ArbeitManager& a = *g.scene->arbeitManager;
  QuestManager& quest = *g.scene->questManager;
  EXPECT_EQ(a.ArrbeitCatTalkIndex(), 6);
  EXPECT_FALSE(a.arbeitCatTutoBool);
  EXPECT_TRUE(a.bookCafeArbeitCat[0].activeSelf());
  for (platform::GameObject b : quest.bottomBtns) EXPECT_TRUE(b.interactable());
  EXPECT_TRUE(quest.placeMoveBtn[0].interactable());
  EXPECT_TRUE(quest.questBtn.interactable());
  EXPECT_TRUE(quest.pointer.VisibleHands().empty());
  EXPECT_FALSE(quest.tutorialBlack.activeSelf());
}

class WorkerTour : public ::testing::Test {
 protected:
  TourFolders folders{"worker_tour"};
};

TEST_F(WorkerTour, TheLessonByTapsWithTheHandOnEveryStep) {
  GameHarness g(KeptGameOptions(folders.Make("plain")));
  BootPastTheTutorial(g);
  BuySixthTable(g);
  TourWalker walk(g, WorkerTourRules(g), [&] { return WorkerTourOver(g); });
  ASSERT_TRUE(walk.Walk());
  ExpectLessonDone(g);
  EXPECT_EQ(g.scene->gameManager->Money(), 0) << "the serving cat costs nothing";
  for (const char* tap : {"the recruit button", "the serving cat", "employ", "the reward"})
    EXPECT_EQ(std::count(walk.trail().begin(), walk.trail().end(), tap), 1) << tap;
}

TEST_F(WorkerTour, ARefusedTapDuringTheLessonSaysWhy) {
  GameHarness g(KeptGameOptions(folders.Make("refused")));
  BootPastTheTutorial(g);
  BuySixthTable(g);
  ArbeitManager& a = *g.scene->arbeitManager;
  UIManager& ui = *g.scene->uIManager;
  TourWalker walk(g, WorkerTourRules(g), [&] { return WorkerTourOver(g); });
  ASSERT_TRUE(walk.Walk([&] { return a.ArrbeitCatTalkIndex() == 3 && Shown(a.arbeitPopUp) && !g.scene->talkManager->talkSet.activeSelf(); }));
  g.RunFor(TourWalker::kSettle);
  ASSERT_TRUE(g.Reaches(a.arbeitCatImg[2]));
  ASSERT_FALSE(ui.refusalSet.activeSelf());
  g.TapOnScreen(a.arbeitCatImg[2]);  // the cook, not yet
  EXPECT_TRUE(ui.refusalSet.activeSelf());
  EXPECT_FALSE(Shown(a.arbeitCatShopDescPopUp));
  ASSERT_TRUE(walk.Walk());
  ExpectLessonDone(g);
}

TEST_F(WorkerTour, TheLessonSurvivesARestartATapBesideTheBackKeyAndOtherButtonsAtEveryTurn) {
  TourUnderTest t;
  t.boot = [](GameHarness& g, bool first) {
    BootPastTheTutorial(g);
    if (first) BuySixthTable(g);
  };
  t.rules = WorkerTourRules;
  t.over = WorkerTourOver;
  t.others = [](GameHarness& g) { return CafeButtonsBesideATour(g, 1); };
  t.done = ExpectLessonDone;
  WalkThroughEveryUpset(folders, t);
}

}  // namespace
}  // namespace game
