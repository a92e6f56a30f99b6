// The garret's tour as a player taps through it: from the opening to the placed cat, through a restart,
// a tap beside the open window, a window shut by its X and the screen's other buttons at every turn,
// and with a step's goal met before the step.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "garret/GarretFixture.h"
#include "garret/GarretTourUpsets.h"
#include "harness/PointerChecks.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"

namespace game {
namespace {

using platform::GameObject;

std::vector<TourRule> GarretTourRules(GameHarness& g) {
  GarretManager* m = g.scene->garretManager;
  TalkManager* talk = g.scene->talkManager;
  GameHarness* h = &g;
  auto at = [m] { return m->garretTutoTalkIndex; };
  auto hand = [m] { return m->garretTutorialQuestPoint; };
  auto inWindow = [m] { return m->garretDescQuestPoint; };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      {"open the garret", [=] { return !m->garretOpenBool && !Shown(m->garretOpenSet); },
       [=] { return m->openGarretBtn; }, nullptr},
      {"confirm the opening", [=] { return Shown(m->garretOpenSet); }, [=] { return h->Find("GarretOpenConfirmBtn"); },
       nullptr},
      {"up to the garret", [=] { return at() == 5; }, [=] { return m->garretMoveBtn; }, hand},
      {"buy the room", [=] { return at() == 10 && Shown(m->garretLockOpenSet); }, [=] { return h->Find("GarretRoomOpenBtn"); },
       hand},
      {"the room's plate", [=] { return at() == 9; }, [=] { return m->lockGarretRoom[0]; }, hand},
      {"invite", [=] { return at() == 14 && Shown(m->GarretCatDictionaryDesc); }, [=] { return m->garretCatComeBtn; },
       inWindow},
      {"place", [=] { return at() == 19 && Shown(m->GarretCatDictionaryDesc); }, [=] { return m->batchBtn; }, inWindow},
      {"the first cat", [=] { return (at() == 13 || at() == 18) && Shown(m->garretCatDictionarySet); },
       [=] { return m->gCatDictionaryCatImg[0]; }, inWindow},
      {"the album", [=] { return at() == 12; }, [=] { return m->garretCatDictionary; }, hand},
      {"the room", [=] { return at() == 17; }, [=] { return m->garretRoom[0]; }, hand},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  return rules;
}

bool GarretTourOver(GameHarness& g) {
  return g.scene->garretManager->garretTutoTalkIndex == 22 && !g.scene->talkManager->talkSet.activeSelf();
}

// A cafe ready for the garret: a cat tower in the cafe, the money and the popularity for the garret and
// its first room.
void ReadyToOpen(GarretWorld& world) {
  world.Boot();
  world.items.bookCafeItemBuyBool.resize(60, false);
  world.items.bookCafeItemBuyBool[40] = true;
  world.gm.SetMoney(60'000);
  world.gm.SetPopularity(400);
  world.h.RunFor(0.6);
}

// The tour played to its end leaves the first cat staying in the first room and the garret free.
void ExpectTourDone(GarretWorld& world) {
  GarretManager& m = world.garret;
  EXPECT_TRUE(m.lockGarretRoomOpenBool[0]);
  EXPECT_TRUE(m.lockGarretRoomCatBool[0]);
  EXPECT_TRUE(m.lockGarretRoomBatchBool[0]);
  EXPECT_FALSE(m.garretTutorialBool);
  EXPECT_TRUE(m.garretCatDictionary.GetButton()->interactable);
  EXPECT_TRUE(m.bookCafePlaceMoveBtn.GetButton()->interactable);
  EXPECT_TRUE(world.h.scene->questManager->pointer.VisibleHands().empty());
}

class GarretTourTest : public ::testing::Test {
 protected:
  std::string Dir(const std::string& name) { return folders_.Make(name); }

  TourFolders folders_{"garret_tour"};
};

TEST_F(GarretTourTest, TheTourByTapsEndsWithTheFirstCatPlaced) {
  GarretWorld world;
  ReadyToOpen(world);
  TourWalker walk(world.h, GarretTourRules(world.h), [&] { return GarretTourOver(world.h); });
  ASSERT_TRUE(walk.Walk());
  ExpectTourDone(world);
  EXPECT_EQ(world.gm.Money(), 0);  // the garret and its first room, each paid once
}

// The step a restart picks up at, by the index it left: lines again, a step inside a window back to what
// opens the window.
// The start's notice and the day's check-in board over the tour: the hand is not drawn beside them, and it is
// back on its target once they are closed.
TEST_F(GarretTourTest, TheDaysFirstWindowsHideTheHandUntilTheyAreClosed) {
  GarretWorld world;
  ReadyToOpen(world);
  TutorialPointer& pointer = world.h.scene->questManager->pointer;
  TourWalker walk(world.h, GarretTourRules(world.h), [&] { return GarretTourOver(world.h); });
  // The hand on the garret's room, with no line up.
  ASSERT_TRUE(walk.Walk([&] { return world.garret.garretTutoTalkIndex >= 8 && !pointer.VisibleHands().empty() && !world.talk.talkSet.activeSelf(); }));
  world.h.RunFor(TourWalker::kSettle);
  const platform::GameObject hand = pointer.VisibleHands().front();
  const platform::GameObject target = pointer.TargetOf(hand);
  struct Case {
    const char* window;
    std::function<void()> open;
    const char* close;
  };
  const Case cases[] = {
      {"the notice", [&] { world.ui.NoticeSetUICall(); }, "NoticeExitBtn"},
      {"the check-in board", [&] { world.h.scene->dayCheckManager->DayCheckUICall(); }, "DayCheckExitBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    world.h.RunFor(0.6);
    EXPECT_TRUE(pointer.VisibleHands().empty()) << "a hand is drawn beside the window";
    ASSERT_TRUE(world.h.TapOnScreen(world.h.Find(c.close)));
    world.h.RunFor(TourWalker::kSettle);
    EXPECT_TRUE(HandOn(hand, target));
  }
  ASSERT_TRUE(walk.Walk());
  ExpectTourDone(world);
}

TEST_F(GarretTourTest, ARestartPicksUpAtTheLineOrAtWhatOpensTheWindow) {
  struct Case {
    int saved, resumed;
  };
  const Case cases[] = {{1, 0},   {4, 3},   {5, 4},   {6, 5},   {9, 8},   {10, 8},  {11, 10}, {12, 11},
                        {13, 11}, {14, 11}, {15, 14}, {17, 16}, {18, 16}, {19, 16}, {20, 19}, {21, 20}};
  for (const Case c : cases) EXPECT_EQ(GarretManager::ResumeStep(c.saved), c.resumed) << c.saved;
}

// At every turn the player does something else: closes the game, taps beside the open window, closes it
// by its X, presses the back key, or taps the screen's other buttons; the tour still plays to its end by taps.
TEST_F(GarretTourTest, TheTourSurvivesARestartATapOutsideAClosedWindowTheBackKeyAndOtherButtonsAtEveryTurn) {
  GarretTourUnderTest t;
  t.start = ReadyToOpen;
  t.rules = [](GameHarness& g) {
    std::vector<TourRule> r = GarretTourRules(g);
    GarretManager& m = *g.scene->garretManager;
    for (TourRule& w : WindowsInTheWayRules(g, {m.garretOpenSet, m.garretLockOpenSet, m.garretCatDictionarySet,
                                                m.GarretCatDictionaryDesc}))
      r.push_back(std::move(w));
    return r;
  };
  t.plainRules = t.rules;
  t.over = GarretTourOver;
  t.others = {"PlaceMoveBtn0", "BottomBtn0", "BottomBtn1", "BottomBtn3", "QuestBtn", "OptionBtn", "BagBtn", "CashShopBtn"};
  t.done = ExpectTourDone;
  t.doneAfterRestart = ExpectTourDone;
  WalkGarretTourThroughEveryUpset(folders_, t);
}

// Every refused tap of the tour says why: the locked buttons point at the hand, another cat than the
// tour's waits for it, and a cat not met yet cannot be placed.
TEST_F(GarretTourTest, ARefusedTapDuringTheTourSaysWhy) {
  GarretWorld world;
  world.h.services.localization->SetCurrentLanguage("English");
  ReadyToOpen(world);
  GarretManager& m = world.garret;
  TourWalker walk(world.h, GarretTourRules(world.h), [&] { return GarretTourOver(world.h); });
  auto said = [&world] {
    return world.ui.refusalSet.activeInHierarchy() ? world.ui.refusalTxt.text() : std::string("nothing");
  };
  // The hand on the way up: the ways to the other rooms wait, the player stays on the cafe floor.
  ASSERT_TRUE(walk.Walk([&] { return m.garretTutoTalkIndex == 5 && !world.talk.talkSet.activeSelf(); }));
  world.h.RunFor(TourWalker::kSettle);
  const std::string floor = world.ui.nowPlace;
  ASSERT_TRUE(world.h.TapOnScreen(world.h.scene->questManager->placeMoveBtn[0]));
  EXPECT_EQ(said(), "Tap where the hand points first.");
  EXPECT_EQ(world.ui.nowPlace, floor);
  // The hand on the first room's plate: the album, the bag and the way back wait.
  ASSERT_TRUE(walk.Walk([&] { return m.garretTutoTalkIndex == 9 && !world.talk.talkSet.activeSelf(); }));
  for (GameObject locked : {m.garretCatDictionary, world.h.Find("BagBtn"), m.bookCafePlaceMoveBtn}) {
    world.ui.refusalSet.SetActive(false);
    ASSERT_TRUE(world.h.TapOnScreen(locked)) << locked.name();
    EXPECT_EQ(said(), "Tap where the hand points first.") << locked.name();
  }
  // Nor does a swipe lead out of the garret.
  world.h.Swipe({0, -300}, {0, 300});
  world.h.Swipe({0, 300}, {0, -300});
  world.h.RunFor(1);
  EXPECT_EQ(world.ui.nowPlace, "Garret");
  // The hand on the first cat of the album: another cat's portrait waits.
  ASSERT_TRUE(walk.Walk([&] { return m.garretTutoTalkIndex == 13; }));
  world.h.RunFor(TourWalker::kSettle);
  ASSERT_TRUE(world.h.TapOnScreen(m.gCatDictionaryCatImg[1]));
  EXPECT_EQ(said(), "Tap the cat the hand points at first. Meow~");
  world.Shot("garret_tour_other_cat.png");
  EXPECT_FALSE(Shown(m.GarretCatDictionaryDesc));
  ASSERT_TRUE(walk.Walk());
  // After the tour: a cat not met yet, picked from the second room, cannot be placed.
  world.gm.SetMoney(30'000);
  world.gm.SetPopularity(450);
  world.h.RunFor(0.6);
  ASSERT_TRUE(world.h.TapOnScreen(m.lockGarretRoom[1]));
  ASSERT_TRUE(world.h.TapOnScreen(world.h.Find("GarretRoomOpenBtn")));
  ASSERT_TRUE(world.h.TapOnScreen(m.garretRoom[1]));
  ASSERT_TRUE(world.h.TapOnScreen(m.gCatDictionaryCatImg[2]));
  world.ui.refusalSet.SetActive(false);
  ASSERT_TRUE(world.h.TapOnScreen(m.batchBtn));
  EXPECT_EQ(said(), "Invite this cat from the album first. Meow~");
}

// A step whose goal was met before it (a save from the middle of the tour) is not waited for: the tour
// goes on with the line after the goal.
TEST_F(GarretTourTest, AGoalMetBeforeItsStepIsNotWaitedFor) {
  struct Case {
    const char* name;
    int saved;                                    // the tour's step when the game closed
    std::function<void(GarretManager&)> made;     // what the player had done by then
    int line;                                     // the line the tour goes on with
  };
  const Case cases[] = {
      {"the room bought", 9, [](GarretManager& m) { m.lockGarretRoomOpenBool[0] = true; }, 10},
      {"the cat met", 12,
       [](GarretManager& m) {
         m.lockGarretRoomOpenBool[0] = true;
         m.lockGarretRoomCatBool[0] = true;
       },
       14},
      {"the cat placed and back from its stay", 17,
       [](GarretManager& m) {
         m.lockGarretRoomOpenBool[0] = true;
         m.lockGarretRoomCatBool[0] = true;
         m.returnVisitTime.assign(100, 0.0f);
         m.returnVisitTime[0] = 300;
       },
       19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarretWorld world;
    world.OpenGarret(0, {});
    c.made(world.garret);
    world.garret.garretTutoTalkIndex = c.saved;
    world.h.ClearTutorial();
    world.h.Boot();
    world.h.Frames(1);
    // The day's first start puts the notice and the check-in board up too: the player closes them.
    world.ui.NoticeSetUIExit();
    if (world.h.scene->dayCheckManager->dayCheckSet.activeSelf()) world.h.Tap("DayCheckExitBtn");
    EXPECT_EQ(world.garret.garretTutoTalkIndex, c.line + 1);
    EXPECT_TRUE(world.talk.talkSet.activeSelf());
    EXPECT_EQ(world.ui.nowPlace, "Garret");
    world.Shot(std::string("garret_tour_resumed_") + std::to_string(c.saved) + ".png");
    TourWalker walk(world.h, GarretTourRules(world.h), [&] { return GarretTourOver(world.h); });
    ASSERT_TRUE(walk.Walk());
    EXPECT_FALSE(world.garret.garretTutorialBool);
    EXPECT_TRUE(world.h.scene->questManager->pointer.VisibleHands().empty());
  }
}

// A save from before the tour's step was kept holds no step: a garret opened then has no tour.
TEST_F(GarretTourTest, AnOpenGarretWithoutAKeptStepHasNoTour) {
  GarretWorld world;
  world.OpenGarret(1, {0});
  world.Boot();
  EXPECT_EQ(world.garret.garretTutoTalkIndex, 0);
  EXPECT_FALSE(world.garret.garretTutorialBool);
  EXPECT_FALSE(world.talk.talkSet.activeSelf());
  EXPECT_TRUE(world.garret.garretMoveBtn.GetButton()->interactable);
}

}  // namespace
}  // namespace game
