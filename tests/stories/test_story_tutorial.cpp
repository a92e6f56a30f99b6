// The cat-story tutorial walked by taps, from quest 0's scene to its end.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

// Checks the tutorial's table of texts, then plays the whole lesson in one game.
// CatStoryTutorialTalkIndex holds the step that comes next, so it reads 5 once step 4 has run.
// Spoken steps move on with a tap on the dialogue box, while silent ones mostly wait for a certain
// button, so the taps must keep this order.
TEST(CatStoryTutorial, TwentySixEntriesOfWhichNineteenAreSpoken) {
  GameHarness h;
  const CatStoryManager& stories = *h.scene->catStoryManager;
  ASSERT_EQ(stories.catStoryTutorial.size(), 26u);
  int spoken = 0;
  for (const auto& [key, texts] : stories.catStoryTutorial) {
    const bool speaks = !texts[1].empty();
    spoken += speaks;
    // The first text is filled in for every entry, and a silent entry leaves the other four empty.
    // That makes 7 silent entries: 4, 7, 9, 14, 18, 22 and 24.
    for (size_t l = 0; l < 5; ++l) EXPECT_EQ(texts[l].empty(), !speaks && l > 0) << key << " " << l;
  }
  EXPECT_EQ(spoken, 19);
}

TEST(CatStoryTutorial, ByTapsFromTheFirstSceneToTheEnd) {
  GameHarness::Options options;
  // The start is held back so that the stored quest index and the cleared main tutorial are in
  // place before Boot runs.
  options.start = false;
  GameHarness h(options);
  h.owned.store->SetInt("QuestIndex", 33);
  h.scene->questManager->tutorialClearBool = true;
  h.Boot();
  h.RunFor(0.5);
  h.scene->itemManager->FadeBlickExit();
  CatStoryManager& stories = *h.scene->catStoryManager;
  GuestCatManager& cats = *h.scene->guestCatManager;
  TalkManager& talk = *h.scene->talkManager;
  QuestManager& quests = *h.scene->questManager;
  h.scene->bookCafeManager->guestCatFirstVisitBool[0] = true;
  h.scene->missionManager->CatKindVisitCnt[0] = 20;
  // Only the visits are set by hand; the running game has to notice the twentieth one and make the
  // quest ready by itself.
  h.RunFor(5.5);
  ASSERT_TRUE(stories.catQuestReadyBool[0]);

  // The dictionary, tigger's pop-up, its story window, part one's button: quest 0's scene.
  ASSERT_TRUE(h.Tap(quests.bottomBtns[3]));
  ASSERT_TRUE(h.Tap(cats.guestCatImg[0].parent()));
  ASSERT_TRUE(h.Tap(cats.pictureDiaryBtn));
  ASSERT_TRUE(h.Tap(cats.catStoryQuestBtn[0]));
  for (int line = 0; line < 5; ++line) ASSERT_TRUE(h.Tap(talk.talkSet)) << line;
  EXPECT_FALSE(stories.catQuestBool);
  h.RunFor(2.1);  // the flight, then the start check
  h.Frames(2);
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 1);
  EXPECT_TRUE(stories.catStoryTutorialFadeBlack.activeSelf());
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(h.Tap(talk.talkSet)) << line;  // lines 0-3, then step 4
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 5);
  h.RunFor(1.1);
  EXPECT_EQ(quests.pointer.TargetOf(stories.catStoryTutorialQuestPoint), stories.resourceBtns[3]);
  ASSERT_TRUE(h.Tap(stories.resourceBtns[3]));  // step 5 speaks
  ASSERT_TRUE(h.Tap(talk.talkSet));             // line 5 -> line 6
  ASSERT_TRUE(h.Tap(talk.talkSet));             // line 6 -> step 7
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 8);
  ASSERT_TRUE(h.Tap(stories.catQuest[0]));      // step 8 speaks
  ASSERT_TRUE(h.Tap(talk.talkSet));             // step 9 unlocks everything
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 10);
  EXPECT_FALSE(stories.catStoryTutorialFadeBlack.activeSelf());

  // Quest 0 completed and its reward closed: the second half.
  stories.catQuestProgressOneCnt[0] = 15;
  // Both counters stand at their goal of 15, which the complete button needs before it takes a
  // tap.
  stories.catQuestProgressTwoCnt[0] = 15;
  ASSERT_TRUE(h.Tap(stories.resourceBtns[3]));
  ASSERT_TRUE(h.Tap(stories.catQuest[0]));
  ASSERT_TRUE(h.Tap(stories.catQuestCompleteBtn));
  ASSERT_TRUE(h.Tap(stories.questRewardOkBtn));  // step 10 speaks
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(h.Tap(talk.talkSet)) << line;  // 10-13, then step 14
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 15);
  h.RunFor(1.1);
  EXPECT_EQ(quests.pointer.TargetOf(quests.questPoint), quests.bottomBtns[3]);
  ASSERT_TRUE(h.Tap(quests.bottomBtns[3]));
  ASSERT_TRUE(h.Tap(cats.guestCatImg[0].parent()));  // step 15 speaks
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 16);
  for (int line = 0; line < 3; ++line) ASSERT_TRUE(h.Tap(talk.talkSet)) << line;  // 15-17, then step 18
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 19);
  ASSERT_TRUE(h.Tap(cats.pictureDiaryBtn));  // step 19 speaks
  // The lock must refuse a tap while step 19's line is up; it opens only after step 22 has run and
  // the index is 23.
  EXPECT_FALSE(h.Tap(cats.catStoryLockBack[0]));
  for (int line = 0; line < 3; ++line) ASSERT_TRUE(h.Tap(talk.talkSet)) << line;  // 19-21, then step 22
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 23);
  ASSERT_TRUE(h.Tap(cats.catStoryLockBack[0]));
  h.RunFor(1.4);  // the lock opens: step 23 speaks
  EXPECT_EQ(cats.catStoryLockBool[0], 1);
  ASSERT_TRUE(h.Tap(talk.talkSet));  // step 24
  ASSERT_EQ(stories.CatStoryTutorialTalkIndex, 25);
  ASSERT_TRUE(h.Tap(stories.catStoryListReadBtn[0]));  // step 25 speaks and ends
  EXPECT_EQ(stories.CatStoryTutorialTalkIndex, 26);
  ASSERT_TRUE(h.Tap(talk.talkSet));
  // The closing tap only hides the box: 26 is the end value, and the index must not run past it.
  EXPECT_EQ(stories.CatStoryTutorialTalkIndex, 26);
  EXPECT_FALSE(talk.talkSet.activeSelf());
  for (const platform::GameObject& b : quests.bottomBtns) EXPECT_TRUE(b.interactable());
  // An index beyond the end must be left alone: QuestProgress neither moves it nor restarts the
  // lesson.
  stories.CatStoryTutorialTalkIndex = 27;
  stories.QuestProgress();
  EXPECT_EQ(stories.CatStoryTutorialTalkIndex, 27);
}

}  // namespace
}  // namespace game
