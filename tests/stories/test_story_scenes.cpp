// Story scenes: the scripts built at start and at a part-three acceptance, line-by-line playback in the
// dialogue box, the illustrations, the music, and the quest button's flight.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/TalkManager.h"
#include "items/ItemManager.h"
#include "harness/GameHarness.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"
#include "stories/cat_story_scripts.h"

namespace game {
namespace {

// Checks the story scripts as plain data, then plays scenes in a running game. Quests 0 to 31 are
// part one, 32 to 63 have no script, and 64 to 95 are part three. The game keeps one list of lines
// per cat, so part-three quest q plays from list q - 64. A scene starts with CatQuestAccept, moves
// on with taps on the dialogue box, and leaves catQuestBool true until its last line is tapped
// away.
TEST(CatStoryScripts, EverySpokenLineIsWrittenInFiveLanguagesOfItsOwn) {
  size_t partOne = 0, partThree = 0, placeholders = 0;
  for (int q = 0; q < 96; ++q) {
    if (q >= 32 && q < 64) {
      EXPECT_TRUE(story_scripts::BuildScript(q).empty()) << q;
      continue;
    }
    const std::vector<CatStoryTalkVO> lines = story_scripts::BuildScript(q);
    (q < 32 ? partOne : partThree) += lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      const CatStoryTalkVO& line = lines[i];
      SCOPED_TRACE(std::to_string(q) + "/" + std::to_string(i));
      EXPECT_EQ(line.catQuestID, q);
      // Placeholders are already in the totals through lines.size(), so the 6 counted here are
      // part of the 199 and 223 below.
      if (story_scripts::IsPlaceholder(q, static_cast<int>(i))) {
        ++placeholders;
        EXPECT_EQ(line.catName, "- 더미 -");
        EXPECT_TRUE(line.catTalk.empty() && line.catEnTalk.empty() && line.catCh1Talk.empty());
        continue;
      }
      const std::string* talks[] = {&line.catTalk, &line.catEnTalk, &line.catJaTalk, &line.catCh0Talk, &line.catCh1Talk};
      // A set drops repeats, so a size of 5 means that no two languages share a text. One empty
      // text would still count as distinct, hence the separate check for emptiness.
      std::set<std::string> distinct;
      for (const std::string* talk : talks) {
        EXPECT_FALSE(talk->empty());
        distinct.insert(*talk);
      }
      EXPECT_EQ(distinct.size(), 5u) << "a line copies another language";
      EXPECT_FALSE(line.catName.empty());
    }
  }
  EXPECT_EQ(partOne, 199u);
  EXPECT_EQ(partThree, 223u);
  EXPECT_EQ(placeholders, 6u);
}

class StorySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.RunFor(0.5);
    h.scene->itemManager->FadeBlickExit();  // the day's check-in greets a new day
  }
  // Takes a cat's list number, not a quest number, and does no range check: quest 71 has to be
  // asked for as 7.
  size_t Lines(int storyCat) const { return stories.catTalkLists[static_cast<size_t>(storyCat)].size(); }
  bool TapBox() { return h.Tap(talk.talkSet); }

  // The harness must stay declared above the two references, because members are initialised in
  // declaration order and both reach through h.scene.
  GameHarness h{GameHarness::PastTheTutorial()};
  CatStoryManager& stories = *h.scene->catStoryManager;
  TalkManager& talk = *h.scene->talkManager;
};

TEST_F(StorySceneTest, ANewGameHoldsEveryPartOneScript) {
  size_t total = 0;
  for (int s = 0; s < 32; ++s) total += Lines(s);
  EXPECT_EQ(total, 199u);
  const std::vector<CatStoryTalkVO>& happy = stories.catTalkLists[2];
  ASSERT_EQ(happy.size(), 5u);
  for (size_t i = 0; i < happy.size(); ++i) {
    EXPECT_EQ(happy[i].catQuestID, 2);
    // The two speakers take turns, so the five lines carry portraits 3, 0, 3, 0, 3.
    EXPECT_EQ(happy[i].catQuestSpriteID, i % 2 == 0 ? 3 : 0) << i;
    EXPECT_EQ(happy[i].catName, i % 2 == 0 ? "- 해피 -" : "- 타로 -");
  }
  // List 16 opens with portrait 0 and answers with 24, so a portrait number can't be worked out as
  // the quest number plus one, as list 2 might suggest.
  EXPECT_EQ(stories.catTalkLists[16].front().catQuestSpriteID, 0);
  EXPECT_EQ(stories.catTalkLists[16][1].catQuestSpriteID, 24);
}

TEST_F(StorySceneTest, ACompletedPartOneLeavesItsListEmptyAtTheNextStart) {
  stories.catQuestCompltedBool[2] = true;
  // The start has already filled the lists, so they are emptied before the rebuild. List 3 coming
  // back with 5 lines shows that the rebuild ran, and list 2 staying empty shows that the
  // completed quest was skipped.
  for (auto& list : stories.catTalkLists) list.clear();
  stories.QuestCatTalkCenerate();
  EXPECT_EQ(Lines(2), 0u);
  EXPECT_EQ(Lines(3), 5u);
}

TEST_F(StorySceneTest, PartThreeAcceptancesReplaceTheirCatsListOnly) {
  struct Case {
    int quest;
    size_t lines;
  };
  for (const Case& c : {Case{86, 10}, Case{73, 4}, Case{81, 4}, Case{95, 4}, Case{64, 7}}) {
    // List 5 belongs to quest 69, which is not among the cases (they use lists 22, 9, 17, 31 and
    // 0), so its size must not move.
    const size_t otherBefore = Lines(5);
    stories.CatQuestAccept(c.quest);
    EXPECT_EQ(Lines(c.quest - 64), c.lines) << c.quest;
    EXPECT_EQ(Lines(5), otherBefore);
    EXPECT_TRUE(stories.catQuestBool);
    // Tap the scene through to its end.
    for (size_t i = 0; i < c.lines + 2 && stories.catQuestBool; ++i) {
      // Six seconds outlast a picture such as quest 71's, which hides the box for a little over
      // three. The tap's result is ignored because the box may be hidden, and the two spare rounds
      // keep a stuck scene from looping forever.
      h.RunFor(6);
      TapBox();
    }
    EXPECT_FALSE(stories.catQuestBool) << c.quest;
  }
}

TEST_F(StorySceneTest, QuestSeventyOnesPictureFollowsItsFirstLine) {
  stories.CatQuestAccept(71);
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "SadBgm");
  ASSERT_TRUE(talk.talkSet.activeSelf());
  EXPECT_EQ(talk.catStoryTalkIndex, 0);
  ASSERT_TRUE(TapBox());
  EXPECT_TRUE(stories.IllustrationImg.activeSelf());
  EXPECT_EQ(stories.IllustrationImg.GetImage()->sprite, "Story/Illustration2");
  EXPECT_EQ(stories.IllustrationImg.GetAnimator()->controller, "CatStoryIllustration2");
  EXPECT_FALSE(talk.talkSet.activeSelf());
  // The two waits bracket the picture's length: still up after 3.2 seconds, gone by 3.35.
  h.RunFor(3.2);
  EXPECT_TRUE(stories.IllustrationImg.activeSelf());
  h.RunFor(0.15);
  EXPECT_FALSE(stories.IllustrationImg.activeSelf());
  EXPECT_FALSE(stories.IllustrationFadeBlack.activeSelf());
  ASSERT_TRUE(talk.talkSet.activeSelf());
  // The index goes from 0 to 2 across the picture, so the box returns with entry 2 of list 7 (71 -
  // 64).
  EXPECT_EQ(talk.catStoryTalkIndex, 2);
  EXPECT_EQ(talk.catTalkTxt.text(), stories.catTalkLists[7][2].catTalk);
}

TEST_F(StorySceneTest, BerrysTearsShowItsCryingPortraitAndTheLastLineBringsBackTheCafeMusic) {
  // Set before the acceptance, so that the box is filled in English from the first line and the
  // name can be compared with "Berry".
  h.owned.localization->SetCurrentLanguage("English");
  stories.CatQuestAccept(80);
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "ShaFocus");
  EXPECT_EQ(talk.catImg.GetImage()->sprite, talk.catSprite[0]);  // Ruzu opens
  EXPECT_EQ(talk.catImg.localPosition().x, 350);
  ASSERT_TRUE(TapBox());
  EXPECT_EQ(talk.catImg.GetImage()->sprite, talk.catCryingBerrySprite);
  // The speakers stand on opposite sides: the opening one at x 350, the answering one at -350.
  EXPECT_EQ(talk.catImg.localPosition().x, -350);
  EXPECT_EQ(talk.catNameTxt.text(), "Berry");
  while (talk.catStoryTalkIndex < 8) {
    h.RunFor(2);
    // The assertion also ends the loop: a tap that misses would leave the index below 8 for good.
    ASSERT_TRUE(TapBox()) << talk.catStoryTalkIndex;
  }
  h.owned.sound->ClearLog();
  // Index 8 is the last line, so this tap ends the scene instead of showing another.
  ASSERT_TRUE(TapBox());
  EXPECT_FALSE(stories.catQuestBool);
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "Bgm");
  EXPECT_TRUE(stories.questCatIconExImg[80].activeSelf());
}

TEST_F(StorySceneTest, APartTwoAcceptanceLightsTheBadgeAndFliesTheButtonWithoutAScene) {
  // The cafe music and an unlit badge are set up first, so the later checks show that no scene
  // music took over and that the badge was lit by this acceptance.
  h.owned.sound->ChangePlaylist("Bgm");
  stories.questCatExImg.SetActive(false);
  stories.CatQuestAccept(40);
  EXPECT_TRUE(stories.catQuestAcceptBool[40]);
  EXPECT_FALSE(stories.catQuestBool);
  EXPECT_FALSE(stories.catStoryFadeBlack.activeSelf());
  EXPECT_FALSE(talk.talkSet.activeSelf());
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "Bgm");
  EXPECT_TRUE(stories.questCatIconExImg[40].activeSelf());
  EXPECT_TRUE(stories.catQuestMoveBtn.activeSelf());
  // A scene would have switched these buttons off; without one they stay usable during the flight.
  for (const platform::GameObject& button : stories.resourceBtns) EXPECT_TRUE(button.interactable());
  h.RunFor(1.6);
  EXPECT_FALSE(stories.catQuestMoveBtn.activeSelf());
  EXPECT_TRUE(stories.questCatExImg.activeSelf());
  // Nothing for a quest without dialogue.
  stories.QuestCatTalk(40, 0);
  EXPECT_FALSE(talk.talkSet.activeSelf());
}

TEST_F(StorySceneTest, ASceneHoldsTheGameOffUntilItsLastLine) {
  stories.CatQuestAccept(2);
  EXPECT_TRUE(stories.catQuestBool);
  EXPECT_TRUE(stories.catStoryFadeBlack.activeSelf());
  EXPECT_FALSE(stories.resourceBtns[3].interactable());
  EXPECT_EQ(talk.talkType, "CatStory");
  EXPECT_EQ(talk.catTalkLength, 5);
  // Five taps for five lines: four bring up the next line and the fifth closes the scene. No time
  // runs between them, so a line can be tapped away at once.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapBox()) << i;
  EXPECT_FALSE(stories.catQuestBool);
  EXPECT_TRUE(stories.resourceBtns[3].interactable());
}

TEST(StoryScenePicture, ASceneShowsItsPortraitAndLine) {
  GameHarness h(GameHarness::PastTheTutorial());
  // This test stands outside the fixture, so it repeats the same opening steps before accepting a
  // quest.
  h.RunFor(0.5);
  h.scene->itemManager->FadeBlickExit();
  CatStoryManager& stories = *h.scene->catStoryManager;
  stories.CatQuestAccept(0);
  h.Frames(2);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  // The picture is only written out for a person to look at; the test checks that saving worked,
  // not what was drawn.
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "story_scene.png"));
  ASSERT_TRUE(h.Tap(h.scene->talkManager->talkSet));
  h.Frames(2);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "story_scene_ruzu.png"));
  EXPECT_TRUE(h.scene->talkManager->talkSet.activeSelf());
}

}  // namespace
}  // namespace game
