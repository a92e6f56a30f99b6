// The stories' lesson walked by taps through the screen's hit test, from its first line to tigger's diary,
// whatever the player does between two taps: closes the game, taps beside the open window, presses the
// back key, or taps the rest of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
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

// Past the main tutorial, tigger met and its first quest taken with its goals met (fifteen comics and
// fifteen dishes); on the first run the lesson's start check begins as the end of quest 0's scene begins it.
void BootWithQuestZeroTaken(GameHarness& g, bool first) {
  g.ClearTutorial();
  CatStoryManager& stories = *g.scene->catStoryManager;
  if (first) {
    g.scene->itemManager->bookBuyBool[0] = g.scene->itemManager->comicBookItemBuyBool[0] = true;
    g.scene->bookCafeManager->guestCatFirstVisitBool.assign(39, false);
    g.scene->bookCafeManager->guestCatFirstVisitBool[0] = true;
  }
  g.Boot();
  g.Frames(1);
  g.scene->uIManager->NoticeSetUIExit();
  if (g.Find("DayCheckExitBtn").activeInHierarchy()) g.Tap("DayCheckExitBtn");
  if (first) {
    stories.catQuestReadyBool[0] = stories.catQuestAcceptBool[0] = true;
    stories.catQuestProgressOneCnt[0] = stories.catQuestProgressTwoCnt[0] = 15;
    stories.StartCoroutine("CatStoryTutorialCheck");
  }
  g.RunFor(0.5);
}

std::vector<TourRule> StoryTourRules(GameHarness& g) {
  CatStoryManager* s = g.scene->catStoryManager;
  GuestCatManager* cats = g.scene->guestCatManager;
  TalkManager* talk = g.scene->talkManager;
  QuestManager* quests = g.scene->questManager;
  auto step = [s] { return s->CatStoryTutorialTalkIndex; };
  UIManager* ui = g.scene->uIManager;
  auto dictionary = [ui] { return Shown(ui->catDictionary); };
  std::vector<TourRule> rules = StartBoardRules(g);
  std::vector<TourRule> tour = {
      {"a line", [=] { return talk->talkSet.activeSelf(); }, [=] { return talk->talkSet; }, nullptr},
      // The first half: the quest list and quest 0's detail.
      {"quest 0", [=] { return step() == 8 && Shown(s->catQuestSet) && !Shown(s->catQuestDescPopUpSet); },
       [=] { return s->catQuest[0]; }, [=] { return s->catStoryTutorialQuestPopupPoint; }},
      {"the quest list", [=] { return step() >= 5 && step() <= 8 && !Shown(s->catQuestSet); }, [=] { return s->resourceBtns[3]; },
       [=] { return s->catStoryTutorialQuestPoint; }},
      // Quest 0 completed by the player (no hand: the lesson has let go).
      {"the reward", [=] { return Shown(s->questRewardSet); }, [=] { return s->questRewardOkBtn; }, nullptr},
      {"complete", [=] { return step() == 10 && Shown(s->catQuestDescPopUpSet); },
       [=] { return s->catQuestCompleteBtn; }, nullptr},
      {"quest 0 to complete", [=] { return step() == 10 && Shown(s->catQuestSet) && !Shown(s->catQuestDescPopUpSet); },
       [=] { return s->catQuest[0]; }, nullptr},
      {"the list to complete", [=] { return step() == 10 && !Shown(s->catQuestSet) && !Shown(s->questRewardSet); },
       [=] { return s->resourceBtns[3]; }, nullptr},
      // The second half: the dictionary, tigger's card, its story window, the lock and the diary.
      {"the diary", [=] { return step() == 25 && Shown(cats->catStoryQuestList); },
       [=] { return s->catStoryListReadBtn[0]; }, [=] { return s->catStoryListQuestPoint; }},
      {"the lock", [=] { return step() == 23 && Shown(cats->catStoryQuestList) && cats->catStoryLockHand[0].activeSelf(); },
       [=] { return s->catStoryListLockBack; }, nullptr},
      {"the story button", [=] { return step() >= 19 && step() <= 25 && Shown(cats->descPopUpSet) && !Shown(cats->catStoryQuestList); }, [=] { return s->catStoryReadBtn; },
       [=] { return s->catStoryDescQuestPoint; }},
      {"tigger's card", [=] { return (step() == 15 || step() >= 19) && step() <= 25 && dictionary() && !Shown(cats->descPopUpSet); },
       [=] { return cats->guestCatImg[0].parent(); }, [=] { return cats->catStoryQuestPoint; }},
      {"the album", [=] { return step() >= 15 && step() <= 25 && !dictionary(); }, [=] { return quests->bottomBtns[3]; },
       [=] { return quests->questPoint; }},
  };
  for (TourRule& r : tour) rules.push_back(std::move(r));
  rules.push_back(WindowInTheWayRule(
      g, {s->catQuestSet, s->catQuestDescPopUpSet, s->questRewardSet, g.scene->uIManager->catDictionary, cats->descPopUpSet,
          cats->catStoryQuestList}));
  return rules;
}

bool StoryTourOver(GameHarness& g) {
  return g.scene->catStoryManager->CatStoryTutorialTalkIndex == 26 && !g.scene->talkManager->talkSet.activeSelf();
}

void ExpectLessonDone(GameHarness& g) {
  const CatStoryManager& s = *g.scene->catStoryManager;
  QuestManager& quests = *g.scene->questManager;
  EXPECT_TRUE(s.catQuestCompltedBool[0]);
  EXPECT_EQ(g.scene->guestCatManager->catStoryLockBool[0], 1);
  for (platform::GameObject b : quests.bottomBtns) EXPECT_TRUE(b.interactable());
  for (platform::GameObject b : s.resourceBtns) EXPECT_TRUE(b.interactable());
  EXPECT_TRUE(quests.questBtn.interactable());
  EXPECT_FALSE(s.catStoryTutorialFadeBlack.activeSelf());
  EXPECT_FALSE(s.catStoryTutorialBookCafeFadeBlack.activeSelf());
  EXPECT_TRUE(quests.pointer.VisibleHands().empty());
}

class StoryTour : public ::testing::Test {
 protected:
  TourFolders folders{"story_tour"};
};

TEST_F(StoryTour, TheLessonByTapsWithTheHandOnEveryStep) {
  GameHarness g(KeptGameOptions(folders.Make("plain")));
  BootWithQuestZeroTaken(g, true);
  TourWalker walk(g, StoryTourRules(g), [&] { return StoryTourOver(g); });
  ASSERT_TRUE(walk.Walk());
  ExpectLessonDone(g);
  for (const char* tap : {"the quest list", "quest 0", "complete", "the album", "tigger's card", "the story button",
                          "the lock", "the diary"})
    EXPECT_EQ(std::count(walk.trail().begin(), walk.trail().end(), tap), 1) << tap;
}

TEST_F(StoryTour, TheLessonSurvivesARestartATapBesideTheBackKeyAndOtherButtonsAtEveryTurn) {
  TourUnderTest t;
  t.boot = BootWithQuestZeroTaken;
  t.rules = StoryTourRules;
  t.over = StoryTourOver;
  t.others = [](GameHarness& g) { return CafeButtonsBesideATour(g, 3); };
  t.done = ExpectLessonDone;
  WalkThroughEveryUpset(folders, t);
}

}  // namespace
}  // namespace game
