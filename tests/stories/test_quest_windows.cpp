// The quest list window, the detail pop-up, completion with its rewards, and the resource bar's locks.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

// Drives the quest windows of a whole running game through taps, and reads back the texts,
// visibility and rewards. Each fixture test builds its own GameHarness past the tutorial. Quests
// are put under way by writing into CatStoryManager: Accept sets the flag, Reach also raises the
// counters to the targets in the quest table, and Complete opens the detail pop-up and taps its
// button. Expected texts are Korean until a test switches the language. The picture test at the
// end stands outside the fixture and makes its own harness.
class QuestWindowTest : public ::testing::Test {
 protected:
  void Language(const char* name) { h.owned.localization->SetCurrentLanguage(name); }
  // Writes the flag directly and does not go through CatQuestAccept, so no other effect of an
  // acceptance takes place.
  void Accept(int q) { stories.catQuestAcceptBool[static_cast<size_t>(q)] = true; }
  // Accepted and with every goal reached.
  void Reach(int q) {
    Accept(q);
    const CatStoryVO& row = stories.questCatList[static_cast<size_t>(q)];
    stories.catQuestProgressOneCnt[static_cast<size_t>(q)] = row.catQuestCompleteCnt[0];
    // The target list is only as long as catQuestKindCnt, so the second and third entries may be
    // read only when the quest has that many goals.
    if (row.catQuestKindCnt > 1) stories.catQuestProgressTwoCnt[static_cast<size_t>(q)] = row.catQuestCompleteCnt[1];
    if (row.catQuestKindCnt > 2) stories.catQuestProgressThreeCnt[static_cast<size_t>(q)] = row.catQuestCompleteCnt[2];
  }
  // The pop-up has to be opened first, since it decides which quest the button completes and
  // whether it takes a tap. A failed assertion leaves this helper but not the calling test.
  void Complete(int q) {
    Reach(q);
    stories.QuestDescPopupCall(q);
    ASSERT_TRUE(h.Tap(stories.catQuestCompleteBtn)) << q;
  }

  // Declared first because the references below are bound to managers inside it.
  GameHarness h{GameHarness::PastTheTutorial()};
  CatStoryManager& stories = *h.scene->catStoryManager;
  GuestCatManager& cats = *h.scene->guestCatManager;
  ItemManager& items = *h.scene->itemManager;
};

TEST_F(QuestWindowTest, TheListGrowsByRowsOfThreeUpToEighteenIcons) {
  struct Case {
    int shown;
    float height;
  };
  // Nine icons fill three rows, 10 and 12 need four, 15 five and 18 six. Larger and smaller counts
  // alternate so that the list is seen to shrink as well as grow; 19 is expected at 600, the same
  // height as the case before it.
  const Case cases[] = {{9, 475}, {10, 600}, {18, 830}, {12, 600}, {19, 600}, {0, 475}, {15, 705}};
  for (const Case& c : cases) {
    // Writes all 96 icons, so none stays visible from the previous case.
    for (int q = 0; q < 96; ++q) stories.catQuest[static_cast<size_t>(q)].SetActive(q < c.shown);
    ASSERT_TRUE(h.Tap(stories.resourceBtns[3]));
    EXPECT_EQ(stories.catStoryContent.sizeDelta().y, c.height) << c.shown;
    EXPECT_TRUE(stories.catQuestSet.activeSelf());
    EXPECT_TRUE(items.scene().fadeBlack.activeSelf());
    // The dark cover also closes the list, which leaves it shut for the next round.
    ASSERT_TRUE(h.Tap(items.scene().fadeBlack));
    EXPECT_FALSE(stories.catQuestSet.activeSelf());
  }
}

TEST_F(QuestWindowTest, TheFirstListBeforeAnyStoryIsCoveredAndItsCoverClosesIt) {
  ASSERT_TRUE(h.Tap(stories.resourceBtns[3]));
  EXPECT_TRUE(stories.firstCatFadeBlack.activeSelf());
  EXPECT_FALSE(stories.firstCatFadeBlackTxt.text().empty());
  ASSERT_TRUE(h.Tap(stories.firstCatFadeBlack));
  EXPECT_FALSE(stories.catQuestSet.activeSelf());
  // The note's tap has to remove the dark cover along with the list; otherwise the cover would
  // stay over the scene.
  EXPECT_FALSE(items.scene().fadeBlack.activeSelf());
}

// The note stands over the list only before the first story: a list closed by its X or the back key while the
// note showed opens clear once a story is under way.
TEST_F(QuestWindowTest, TheFirstStoryNoteGoesOnceAStoryIsUnderWay) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "X");
    // The round before accepted this quest, so the flag is taken back to return to the state
    // before any story.
    stories.catQuestAcceptBool[0] = false;
    stories.CatQuestUiCall();
    h.Frames(1);
    ASSERT_TRUE(stories.firstCatFadeBlack.activeInHierarchy());
    if (backKey) {
      // The key goes down for one frame and is then released, which the game sees as one press.
      h.engine.input.InjectKey(platform::Key::Escape, true);
      h.Frames(1);
      h.engine.input.InjectKey(platform::Key::Escape, false);
      h.Frames(2);
    } else {
      ASSERT_TRUE(h.Tap(h.Find("CatQuestExitBtn")));
    }
    // The list must be closed by a way that does not go through the note itself, because that is
    // the case in which the note could be left standing.
    ASSERT_FALSE(stories.catQuestSet.activeInHierarchy());
    Accept(0);
    stories.CatQuestUiCall();
    h.Frames(1);
    EXPECT_FALSE(stories.firstCatFadeBlack.activeInHierarchy()) << "the list is drawn under the note";
    const platform::Vec3 at = stories.catQuestSet.position();
    // A cover takes taps as well as hiding things, so the hit test at the list's own position must
    // find something other than the note.
    EXPECT_NE(platform::Input::HitTest(h.engine.objects, {at.x, at.y}), stories.firstCatFadeBlack);
    items.FadeBlickExit();
    h.Frames(1);
  }
}

TEST_F(QuestWindowTest, TheDetailShowsEachGoalInItsColourAndItsNumbers) {
  Accept(34);
  // While the game runs this counter follows the player's money. No frame passes between this
  // write and the pop-up, so the written number is the one shown.
  stories.catQuestProgressOneCnt[34] = 1'234;
  stories.QuestDescPopupCall(34);
  // A goal still open is drawn in BF281E and a reached one in 8C644B. The Korean line groups its
  // digits, as in 1,234, while the English one below prints 1234.
  EXPECT_EQ(stories.catQuestCntTxt.text(), "<color=#BF281E>물고기 모으기 (1,234 / 70,000)</color>");
  EXPECT_FALSE(stories.catQuestCompleteBtn.interactable());
  EXPECT_EQ(stories.catQuestCompleteBtnTxt.text(), "진행중");

  Language("English");
  Accept(46);
  stories.catQuestProgressOneCnt[46] = 1;
  stories.catQuestProgressTwoCnt[46] = 1'234;
  stories.QuestDescPopupCall(46);
  EXPECT_EQ(stories.catQuestCntTxt.text(),
            "<color=#8C644B>Buy the 'Luxury dessert bar' (1 / 1)</color>\n"
            "<color=#BF281E>Collect fish (1234 / 200000)</color>");
  EXPECT_EQ(stories.catQuestCompleteBtnTxt.text(), "In progress");
  // The tap is refused because one of the two goals is still open.
  EXPECT_FALSE(h.Tap(stories.catQuestCompleteBtn));

  // Reached: the button takes the tap and the list button's badge lights.
  stories.questCatExImg.SetActive(false);
  // The badge was switched off just before, so finding it lit below shows that it was raised again
  // for the reached quest.
  Reach(46);
  stories.QuestDescPopupCall(46);
  EXPECT_TRUE(stories.catQuestCompleteBtn.interactable());
  EXPECT_EQ(stories.catQuestCompleteBtnTxt.text(), "Quest complete");
  EXPECT_TRUE(stories.questCatExImg.activeSelf());
}

TEST_F(QuestWindowTest, WarningsNameTheMissingItemsOrTheUnfinishedRoom) {
  // Opens the pop-up afresh on each call, because the warning is worked out when it opens.
  auto warned = [&](int q) {
    stories.QuestDescPopupCall(q);
    return stories.catStoryWarningTxt.activeSelf();
  };
  // Items are indexed by id from the start of their range: 4036 - 4001 = 35 and 5044 - 5001 = 43.
  // Quest 55 needs both, so either one alone still warns.
  items.bookBuyBool[35] = true;  // comic book 4036, but not recipe 5044
  EXPECT_TRUE(warned(55));
  items.bookBuyBool[35] = false;
  items.recipeBuyBool[43] = true;
  EXPECT_TRUE(warned(55));
  items.bookBuyBool[35] = true;
  EXPECT_FALSE(warned(55));
  EXPECT_FALSE(warned(0));
  // This quest depends on the comic room and not on items, and its warning goes once
  // comicBookQuestClear is set.
  EXPECT_TRUE(warned(38));
  EXPECT_EQ(stories.catStoryWarningTxt.text(), "!! 만화 서재를 확장해 주세요. !! ");
  h.scene->comicBookManager->comicBookQuestClear = true;
  EXPECT_FALSE(warned(38));
}

TEST_F(QuestWindowTest, CompletionRaisesTheCatsGradeOnceAndAnnouncesThePart) {
  // Quests 16, 48 and 80 are all guest cat 23's.
  Complete(48);
  // The grade counts completions and not parts: the part-two quest is finished here without part
  // one, and the grade is 1.
  EXPECT_EQ(cats.catMedalGrade[23], 1);
  EXPECT_TRUE(stories.catQuestCompltedBool[48]);
  EXPECT_TRUE(stories.questRewardSet.activeSelf());
  EXPECT_EQ(stories.questRewardBookPriceTxt.text(), "베리의 만화책 요금이 5% 인상되었습니다.");
  EXPECT_TRUE(stories.catQuestRewardCashImg.activeSelf());
  EXPECT_TRUE(stories.catDiaryDescExImgBool[23]);
  // A second tap on a completed quest pays nothing more.
  stories.CatQuestRewardUiCall();
  // CatQuestRewardUiCall was called directly, past the button, so the method itself has to refuse
  // a quest that is already completed.
  EXPECT_EQ(cats.catMedalGrade[23], 1);
  ASSERT_TRUE(h.Tap(stories.questRewardOkBtn));
  EXPECT_FALSE(stories.catQuest[48].activeSelf());

  Language("English");
  Complete(80);
  EXPECT_EQ(cats.catMedalGrade[23], 2);
  // The cash picture was shown for the part-two quest and must be hidden again for this part-three
  // one.
  EXPECT_FALSE(stories.catQuestRewardCashImg.activeSelf());
  EXPECT_EQ(stories.questRewardCatStoryTxt.text(),
            "Blueberry cat, 'Berry'\nPart 2 of the cat story is now open.");
  EXPECT_EQ(stories.questRewardGradeTxt.text(), "Blueberry cat, 'Berry'\nThe guest's grade has gone up.");
  EXPECT_EQ(stories.rewardMedalImg.GetImage()->sprite, "Story/Medal3");
}

TEST_F(QuestWindowTest, APartTwoFishCanIsKeptEvenWhenTheAppClosesDuringItsFlight) {
  GameManager& gm = *h.scene->gameManager;
  // The checks compare against this starting balance, so they do not depend on what the harness
  // begins with.
  const int32_t before = gm.CashMoney();
  Complete(40);
  EXPECT_EQ(gm.CashMoney(), before + 1);  // paid with the completion
  // Confirming the reward starts the flight. The can is already in the balance, so closing the
  // game from here on cannot lose it.
  ASSERT_TRUE(h.Tap(stories.questRewardOkBtn));
  EXPECT_TRUE(stories.rewardCashBox.activeSelf());
  // Outlasts the flight, so the box must be hidden again and the landing sound must be the latest
  // in the log.
  h.RunFor(1.1);
  EXPECT_FALSE(stories.rewardCashBox.activeSelf());
  EXPECT_EQ(gm.CashMoney(), before + 1);  // the flight only shows it
  EXPECT_EQ(h.owned.sound->Log().back().name, "MoneyGet");
  // A part-one quest pays no fish can.
  Complete(5);
  ASSERT_TRUE(h.Tap(stories.questRewardOkBtn));
  h.RunFor(1.1);
  EXPECT_EQ(gm.CashMoney(), before + 1);
}

// The catnip lesson locks the resource bar, then frees the bag button alone.
TEST_F(QuestWindowTest, TheCatnipLessonsLockLeavesOnlyTheBagButton) {
  BagManager& bag = *h.scene->bagManager;
  TalkManager& talk = *h.scene->talkManager;
  // This flag and one catnip are set before time runs, and the lesson's start button can be tapped
  // afterwards.
  h.scene->bookCafeManager->guestCatFirstVisitBool[5] = true;
  bag.catNip = 1;
  h.RunFor(1.1);
  ASSERT_TRUE(h.Tap(bag.catNipTutoStartBtn));
  h.Frames(1);
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(h.Tap(talk.talkSet));
  ASSERT_TRUE(h.Tap(bag.catNipRewardBtn));
  h.RunFor(1.1);
  // Lines 5 and 6; the resource bar is locked throughout.
  for (int line = 0; line < 2; ++line) {
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(h.Tap(stories.resourceBtns[static_cast<size_t>(i)])) << i;
    ASSERT_TRUE(h.Tap(talk.talkSet));
  }
  ASSERT_TRUE(h.Tap(talk.talkSet));  // line 7 hands over to the bag step
  // The lesson must have reached its bag step here, or the checks below would be testing the full
  // lock again.
  ASSERT_EQ(bag.CatNipTutoTalkIndex(), 9);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(h.Tap(stories.resourceBtns[static_cast<size_t>(i)])) << i;
  // Button 3 normally opens the quest list, so a closed list confirms that the locked button had
  // no effect.
  EXPECT_FALSE(stories.catQuestSet.activeSelf());
  EXPECT_TRUE(h.Tap(stories.resourceBtns[4]));
  EXPECT_TRUE(bag.bagSet.activeSelf());
}

TEST(QuestWindowPicture, TheListShowsTwoRunningQuests) {
  GameHarness h(GameHarness::PastTheTutorial());
  CatStoryManager& stories = *h.scene->catStoryManager;
  for (int q : {0, 34}) stories.catQuestAcceptBool[static_cast<size_t>(q)] = true;
  stories.catQuestProgressOneCnt[0] = 15;
  stories.catQuestProgressTwoCnt[0] = 15;
  // Gives the manager time to show the icons of the accepted quests and to light the badge of
  // quest 0, which are checked at the end.
  h.RunFor(0.4);
  h.scene->itemManager->FadeBlickExit();  // the day's check-in greets a new day
  ASSERT_TRUE(h.Tap(stories.resourceBtns[3]));
  stories.QuestDescPopupCall(34);
  h.RunFor(0.3);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  // The image is only written to the temporary directory for a person to look at; no pixels are
  // compared.
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "story_quest_detail.png"));
  // The detail lies over the list, so it is closed before the second picture is drawn.
  stories.QuestDescPopUpExit();
  h.RunFor(0.3);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "story_quest_list.png"));
  EXPECT_TRUE(stories.catQuest[0].activeSelf());
  EXPECT_TRUE(stories.catQuest[34].activeSelf());
  EXPECT_TRUE(stories.questCatIconExImg[0].activeSelf());
}

}  // namespace
}  // namespace game
