// The main tutorial walked by taps through the screen's hit test, from the opening story to the open cafe,
// whatever the player does between two taps: taps beside the open window, presses the back key, taps other
// buttons, or closes the game (a tutorial left half-way is skipped with its starter items at the next start).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

std::vector<TourRule> MainTourRules(GameHarness& g) {
  QuestManager* q = g.scene->questManager;
  ItemManager* items = g.scene->itemManager;
  TalkManager* talk = g.scene->talkManager;
  BookCafeManager* cafe = g.scene->bookCafeManager;
  UIManager* ui = g.scene->uIManager;
  GameHarness* h = &g;
  auto quest = [q] { return q->nextQuest.questID; };
  // The shop row each purchase step of the tutorial is about.
  auto entry = [q, items]() -> platform::GameObject {
    switch (q->nextQuest.questID) {
      case 1002: return items->bookCafeItemImg[0];   // the counter
      case 1004: return items->bookCafeItemImg[44];  // the cushion
      case 1006: return items->bookCafeItemImg[4];   // the wooden table
      case 1016: return items->kitchenItemImg[0];    // the coffee machine
      case 1018: return items->recipeItemImg[0];     // mixed coffee
      case 2003: return items->comicBookItemImg[0];  // the first comic book
      default: return {};
    }
  };
  auto kitchenEntry = [q] { return q->nextQuest.questID == 1016 || q->nextQuest.questID == 1018; };
  auto shopShown = [items] { return Shown(items->commonUpgradePopUp); };
  auto usable = [](platform::GameObject b) { return b.activeInHierarchy() && b.interactable(); };
  // The player goes on once the hand shows the way (the first coins fly in before it comes).
  auto handUp = [q] { return q->questPoint.activeSelf(); };
  auto handOn = [q](platform::GameObject b) { return q->questPoint.activeSelf() && q->pointer.TargetOf(q->questPoint) == b; };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      // A tap beside the scroll may land on the skip button: the player does not skip.
      {"the skip question", [=] { return Shown(q->tutorialSkipUISet); }, [=] { return h->Find("TutorialSkipNoBtn"); },
       nullptr},
      {"the story", [=] { return Shown(q->tutorialAnimationSet) && q->plusBtn.activeInHierarchy(); },
       [=] { return q->plusBtn; }, nullptr},
      {"buy", [=] { return entry().IsValid() && Shown(items->buyPopUpSet); }, [=] { return items->buyConFirmBtn; },
       [=] { return q->shopPopUpPoint; }},
      {"the recipes", [=] { return quest() == 1018 && shopShown() && !entry().activeInHierarchy(); },
       [=] { return h->Find("TopTab1"); }, nullptr},
      {"the comic books", [=] { return quest() == 2003 && shopShown() && !entry().activeInHierarchy(); },
       [=] { return h->Find("TopTab2On"); }, nullptr},
      {"the shop's row", [=] { return entry().IsValid() && shopShown() && entry().activeInHierarchy(); },
       [=] { return entry(); }, [=] { return q->shopPopUpPoint; }},
      {"the reward", [=] { return Shown(q->questSet) && q->questMoveReward[1].activeInHierarchy(); },
       [=] { return q->questMoveReward[1]; }, [=] { return q->questPoint; }},
      {"accept", [=] { return Shown(q->questSet) && q->questMoveReward[2].activeInHierarchy(); },
       [=] { return q->questMoveReward[2]; }, nullptr},
      {"complete", [=] { return usable(q->questCompleteBtn) && handOn(q->questCompleteBtn); }, [=] { return q->questCompleteBtn; },
       [=] { return q->questPoint; }},
      {"the tutorial button", [=] { return usable(q->tutorialBtn) && handOn(q->tutorialBtn); }, [=] { return q->tutorialBtn; },
       [=] { return q->questPoint; }},
      {"the kitchen", [=] { return entry().IsValid() && kitchenEntry() && ui->nowPlace != "Kitchen" && handUp(); },
       [=] { return q->placeMoveBtn[0]; }, [=] { return q->questPoint; }},
      {"the kitchen's shop", [=] { return entry().IsValid() && ui->nowPlace == "Kitchen" && !shopShown() && handUp(); },
       [=] { return q->kitchenBottomBtns[0]; }, [=] { return q->questPoint; }},
      {"the shop", [=] { return entry().IsValid() && !kitchenEntry() && !shopShown() && ui->nowPlace != "Kitchen" && handUp(); },
       [=] { return q->bottomBtns[0]; }, [=] { return q->questPoint; }},
      {"the book wish", [=] { return quest() == 1012 && usable(cafe->guestCatAskBookItem[0]) && handOn(cafe->guestCatAskBookItem[0]); },
       [=] { return cafe->guestCatAskBookItem[0]; }, [=] { return q->questPoint; }},
      {"the dish wish", [=] { return quest() == 1020 && usable(cafe->guestCatAskCookItem[0]) && handOn(cafe->guestCatAskCookItem[0]); },
       [=] { return cafe->guestCatAskCookItem[0]; }, [=] { return q->questPoint; }},
      {"the money box", [=] { return (quest() == 1013 || quest() == 1022) && usable(cafe->guestCatTableMoneyBox[0]) && handOn(cafe->guestCatTableMoneyBox[0]); },
       [=] { return cafe->guestCatTableMoneyBox[0]; }, [=] { return q->questPoint; }},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  rules.push_back(WindowInTheWayRule(g, {q->questSet, items->commonUpgradePopUp, items->buyPopUpSet}));
  return rules;
}

bool MainTourOver(GameHarness& g) {
  return g.scene->questManager->tutorialClearBool && !g.scene->talkManager->talkSet.activeSelf() &&
         !Shown(g.scene->uIManager->noticeSet);
}

// The cafe a cleared tutorial leaves: the quest line on the sink, the menu usable, no hand.
void ExpectCafeOpen(GameHarness& g) {
  QuestManager& q = *g.scene->questManager;
  EXPECT_EQ(q.QuestIndex(), 27);
  for (platform::GameObject b : q.bottomBtns) EXPECT_TRUE(b.interactable());
  for (platform::GameObject b : q.placeMoveBtn) EXPECT_TRUE(b.interactable());
  EXPECT_TRUE(q.questBtn.activeInHierarchy());
  EXPECT_FALSE(q.tutorialBlack.activeSelf());
  EXPECT_TRUE(q.pointer.VisibleHands().empty());
  EXPECT_TRUE(g.scene->itemManager->bookCafeItemBuyBool[0]);  // the counter
}

class MainTour : public ::testing::Test {
 protected:
  TourFolders folders{"main_tour"};
};

TEST_F(MainTour, TheTutorialByTapsWithTheHandOnEveryStep) {
  GameHarness g(KeptGameOptions(folders.Make("plain")));
  g.Boot();
  TourWalker walk(g, MainTourRules(g), [&] { return MainTourOver(g); });
  ASSERT_TRUE(walk.Walk({}, 300, 40));
  ExpectCafeOpen(g);
}

// The scroll's windows under the tutorial's steps and the back key: the reward window shuts and the hand goes
// back on the button that reopens it; the accept window waits for its answer; the skip question is answered no.
TEST_F(MainTour, TheBackKeyOverTheScrollsWindowsKeepsTheTutorialsHand) {
  GameHarness g(KeptGameOptions(folders.Make("scroll")));
  g.Boot();
  QuestManager& q = *g.scene->questManager;
  UIManager& ui = *g.scene->uIManager;
  const platform::GameObject skipNo = g.Find("TutorialSkipNoBtn");
  auto noQuitQuestion = [&] { return !ui.saveExitFadeBlack.activeSelf(); };
  TourWalker walk(g, MainTourRules(g), [&] { return MainTourOver(g); });

  ASSERT_TRUE(walk.Walk([&] { return Shown(q.questSet) && q.questMoveReward[2].activeInHierarchy(); }, 300, 40));
  g.RunFor(TourWalker::kSettle);
  PressBackKey(g);
  EXPECT_TRUE(Shown(q.questSet)) << "the accept window waits for its answer";
  EXPECT_TRUE(noQuitQuestion());

  ASSERT_TRUE(g.TapOnScreen(q.tutorialSkipBtn));
  g.RunFor(0.6);
  ASSERT_TRUE(Shown(q.tutorialSkipUISet));
  EXPECT_EQ(ui.windows.TopCloseButton(), skipNo);
  PressBackKey(g);
  EXPECT_FALSE(Shown(q.tutorialSkipUISet));
  EXPECT_TRUE(noQuitQuestion());
  EXPECT_FALSE(q.tutorialClearBool) << "the back key skipped the tutorial";

  ASSERT_TRUE(walk.Walk([&] { return Shown(q.questSet) && q.questMoveReward[1].activeInHierarchy(); }, 300, 40));
  g.RunFor(TourWalker::kSettle);
  ASSERT_TRUE(HandOn(q.questPoint, q.questMoveReward[1]));
  const int position = q.QuestIndex();
  PressBackKey(g);
  g.RunFor(TourWalker::kSettle);
  EXPECT_FALSE(Shown(q.questSet));
  EXPECT_FALSE(g.scene->fadeBlack.activeSelf());
  EXPECT_TRUE(noQuitQuestion());
  EXPECT_TRUE(HandOn(q.questPoint, q.questCompleteBtn));
  EXPECT_EQ(q.QuestIndex(), position) << "nothing paid or moved on";

  ASSERT_TRUE(walk.Walk({}, 300, 40));
  ExpectCafeOpen(g);
}

class MainTourUpset : public MainTour, public ::testing::WithParamInterface<TourUpset> {};

TEST_P(MainTourUpset, TheTutorialSurvivesItAtEveryTurn) {
  TourUnderTest t;
  // Left half-way, the tutorial is skipped with its starter items at the next start: the cafe is open.
  t.boot = [](GameHarness& g, bool) { g.Boot(); };
  t.rules = MainTourRules;
  t.over = MainTourOver;
  t.others = [](GameHarness& g) {
    QuestManager& q = *g.scene->questManager;
    std::vector<platform::GameObject> others = {q.bottomBtns[1], q.bottomBtns[2], q.bottomBtns[3], q.placeMoveBtn[1],
                                                q.questBtn, g.Find("BagBtn"), g.Find("OptionBtn")};
    for (platform::GameObject b : g.scene->catStoryManager->resourceBtns) others.push_back(b);
    return others;
  };
  t.done = ExpectCafeOpen;
  t.maxTaps = 300;
  t.patience = 40;
  t.backToTheCafe = false;
  t.upsets = {GetParam()};
  WalkThroughEveryUpset(folders, t);
}

INSTANTIATE_TEST_SUITE_P(ARestartATapBesideTheBackKeyAndOtherButtons, MainTourUpset,
                         ::testing::Values(TourUpset::Restart, TourUpset::TapOutside, TourUpset::BackKey,
                                           TourUpset::OtherButtons, TourUpset::RestartNextDay),
                         [](const ::testing::TestParamInfo<TourUpset>& info) {
                           switch (info.param) {
                             case TourUpset::Restart: return std::string("Restart");
                             case TourUpset::TapOutside: return std::string("TapBeside");
                             case TourUpset::BackKey: return std::string("BackKey");
                             case TourUpset::OtherButtons: return std::string("OtherButtons");
                             case TourUpset::RestartNextDay: return std::string("RestartNextDay");
                           }
                           return std::string("Other");
                         });

}  // namespace
}  // namespace game
