// The catnip lesson walked by taps through the screen's hit test, whatever the player does between two
// taps: closes the game, taps beside the open window, closes it by its X or the back key, or taps the
// rest of the screen.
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
#include "missions/QuestManager.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

void BootPastTheTutorial(GameHarness& g, bool first) {
  g.ClearTutorial();
  // The tutorial's comic book is on the shelf, as every cafe past the tutorial has it.
  g.scene->itemManager->bookBuyBool[0] = g.scene->itemManager->comicBookItemBuyBool[0] = true;
  if (first) {
    BookCafeManager& cafe = *g.scene->bookCafeManager;
    cafe.guestCatFirstVisitBool.assign(39, false);
    cafe.guestCatFirstVisitBool[5] = true;  // Hatu has been in
  }
  g.Boot();
  g.RunFor(0.5);
}

std::vector<TourRule> BagTourRules(GameHarness& g) {
  BagManager* bag = g.scene->bagManager;
  TalkManager* talk = g.scene->talkManager;
  auto step = [bag] { return bag->CatNipTutoTalkIndex(); };
  // The steps on the way through the bag to Hatu (a window closed on the way is opened again).
  auto inTheBag = [step] { return step() >= 9 && step() <= 12; };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"start the lesson", [=] { return !bag->catNipTutorialBool && Shown(bag->catNipTutoStartBtn); },
       [=] { return bag->catNipTutoStartBtn; }, nullptr},
      {"the lures", [=] { return Shown(bag->catNipRewardPopup); }, [=] { return bag->catNipRewardBtn; }, nullptr},
      {"Hatu", [=] { return step() == 12 && Shown(bag->catNipUsePopup); },
       [=] { return bag->catNipUseCatImg[5]; }, [=] { return bag->catNipUseQuestPoint; }},
      {"use", [=] { return inTheBag() && Shown(bag->bagDescPopup); }, [=] { return bag->itemUseBtn; },
       [=] { return bag->bagSetQuestPoint; }},
      {"the catnip", [=] { return inTheBag() && Shown(bag->bagSet) && !Shown(bag->bagDescPopup); }, [=] { return bag->items[0]; },
       [=] { return bag->bagSetQuestPoint; }},
      {"the bag", [=] { return inTheBag() && !Shown(bag->bagSet) && !Shown(bag->catNipUsePopup); },
       [=] { return bag->bagPosition; }, [=] { return bag->tutorialQuestPoint; }},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  rules.push_back(WindowInTheWayRule(g, {bag->bagSet, bag->catNipUsePopup}));
  return rules;
}

bool BagTourOver(GameHarness& g) {
  return g.scene->bagManager->catNipTutorialClearBool && !g.scene->talkManager->talkSet.activeSelf();
}

// The lesson's end as the walks leave it: Hatu lured, three lures given and one spent, the bag usable.
void ExpectLessonDone(GameHarness& g, int lures) {
  BagManager& bag = *g.scene->bagManager;
  EXPECT_EQ(bag.CatNipTutoTalkIndex(), 14);
  EXPECT_FALSE(bag.catNipTutorialBool);
  EXPECT_EQ(bag.catNip, lures);
  EXPECT_TRUE(g.scene->bookCafeManager->catNipUseBool);
  EXPECT_EQ(g.scene->bookCafeManager->catNipUseCat, 5);
  EXPECT_TRUE(bag.bagPosition.interactable());
  EXPECT_TRUE(g.scene->questManager->pointer.VisibleHands().empty());
}

class BagTour : public ::testing::Test {
 protected:
  std::string Dir(const std::string& name) { return folders.Make(name); }
  TourFolders folders{"bag_tour"};
};

TEST_F(BagTour, TheLessonByTapsWithTheHandOnEveryStep) {
  GameHarness g(KeptGameOptions(Dir("plain")));
  BootPastTheTutorial(g, true);
  TourWalker walk(g, BagTourRules(g), [&] { return BagTourOver(g); });
  ASSERT_TRUE(walk.Walk());
  ExpectLessonDone(g, 2);
  for (const char* tap : {"the lures", "the bag", "the catnip", "use", "Hatu"})
    EXPECT_EQ(std::count(walk.trail().begin(), walk.trail().end(), tap), 1) << tap;
}

// A lure already running on another cat when the lesson starts: the lesson's lure on Hatu takes its place.
TEST_F(BagTour, TheLessonLuresHatuOverALureAlreadyRunning) {
  GameHarness g(KeptGameOptions(Dir("running")));
  BootPastTheTutorial(g, true);
  BookCafeManager& cafe = *g.scene->bookCafeManager;
  cafe.guestCatFirstVisitBool[7] = true;
  BagManager& bag = *g.scene->bagManager;
  bag.catNip = 1;
  bag.CatNipUse(7);
  ASSERT_TRUE(cafe.catNipUseBool);
  TourWalker walk(g, BagTourRules(g), [&] { return BagTourOver(g); });
  ASSERT_TRUE(walk.Walk());
  ExpectLessonDone(g, 2);
  EXPECT_EQ(cafe.catNipUseCnt, 6);
}

// A tap the lesson does not take now is refused with a reason on screen.
TEST_F(BagTour, ARefusedTapDuringTheLessonSaysWhy) {
  GameHarness g(KeptGameOptions(Dir("refused")));
  BootPastTheTutorial(g, true);
  BagManager& bag = *g.scene->bagManager;
  UIManager& ui = *g.scene->uIManager;
  TourWalker walk(g, BagTourRules(g), [&] { return BagTourOver(g); });
  ASSERT_TRUE(walk.Walk([&] { return bag.CatNipTutoTalkIndex() == 10 && Shown(bag.bagSet); }));
  g.RunFor(TourWalker::kSettle);
  bag.silverVineWaterPlus = 1;
  bag.BagSetUiInit();
  ASSERT_TRUE(g.Reaches(bag.items[17]));
  ASSERT_FALSE(ui.refusalSet.activeSelf());
  g.TapOnScreen(bag.items[17]);
  EXPECT_TRUE(ui.refusalSet.activeSelf());
  EXPECT_FALSE(bag.bagDescPopup.activeSelf());
  ASSERT_TRUE(walk.Walk());
}

// Between two taps of the lesson the player does something else; the lesson still plays to its end by taps.
TEST_F(BagTour, TheLessonSurvivesARestartATapBesideTheBackKeyAndOtherButtonsAtEveryTurn) {
  TourUnderTest t;
  t.boot = BootPastTheTutorial;
  t.rules = BagTourRules;
  t.over = BagTourOver;
  t.others = [](GameHarness& g) {
    QuestManager& q = *g.scene->questManager;
    std::vector<platform::GameObject> others = {q.bottomBtns[0], q.bottomBtns[1], q.bottomBtns[2], q.bottomBtns[3],
                                                q.placeMoveBtn[0], q.placeMoveBtn[1], q.questBtn, g.Find("OptionBtn")};
    for (platform::GameObject b : g.scene->catStoryManager->resourceBtns) others.push_back(b);
    return others;
  };
  // The three lures are given once, whenever the game was closed.
  t.done = [](GameHarness& g) { ExpectLessonDone(g, 2); };
  WalkThroughEveryUpset(folders, t);
}

}  // namespace
}  // namespace game
