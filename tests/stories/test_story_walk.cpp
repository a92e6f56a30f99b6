// A cat's story walked as a player walks it, every tap a finger on the screen: the offer in the album, the
// quest taken, its progress in the quest list, its completion and reward, the lock it opens, the diary, and
// the second part with its fish can and its lock.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "catalogue/catalogue_tables.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/Fingers.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

class StoryWalk {
 public:
  explicit StoryWalk(const std::string& language) : h(Options(language)) {
    h.ClearTutorial();
    stories.CatStoryTutorialTalkIndex = 26;  // the stories' lesson is behind the player
    h.Boot();
    h.scene->bookCafeManager->guestCatFirstVisitBool[0] = true;  // tigger has visited
    h.scene->uIManager->NoticeSetUIExit();
    h.RunFor(0.5);
    if (h.Find("DayCheckExitBtn").activeInHierarchy()) Touch(h.Find("DayCheckExitBtn"));
  }
  static GameHarness::Options Options(const std::string& language) {
    GameHarness::Options o;
    o.language = language;
    o.start = false;
    return o;
  }
  // A finger on the middle of the object, hit-tested as the window's touches are; then the time a player
  // takes before the next tap.
  bool Touch(platform::GameObject target) {
    const bool reached = TouchAt(h, target);
    EXPECT_TRUE(reached) << target.name() << ": the middle meets "
                         << platform::Input::HitTest(h.engine.objects, {target.position().x, target.position().y}).name();
    h.RunFor(0.6);
    return reached;
  }
  // Taps the story scene's lines away until it ends.
  void ReadTheScene() {
    TalkManager& talk = *h.scene->talkManager;
    for (int line = 0; line < 80 && stories.catQuestBool; ++line) {
      if (talk.talkSet.activeInHierarchy()) {
        Touch(talk.talkSet);
      } else {
        h.RunFor(0.5);
      }
    }
    EXPECT_FALSE(stories.catQuestBool) << "the scene ends";
  }
  std::string Word(const std::array<std::string, 5>& texts) const {
    return texts[static_cast<size_t>(platform::LanguageIndex(h.services.localization->CurrentLanguage()))];
  }
  void Shot(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name + ".png"));
  }
  GameHarness h;
  CatStoryManager& stories = *h.scene->catStoryManager;
  GuestCatManager& cats = *h.scene->guestCatManager;
  QuestManager& quests = *h.scene->questManager;
};

void h_RunFor(StoryWalk& w, double seconds) { w.h.RunFor(seconds); }

TEST(StoryWalk, TiggersFirstStoryFromTheOfferToItsDiary) {
  for (const char* language : {"Korean", "English", "Japanese"}) {
    SCOPED_TRACE(language);
    StoryWalk w(language);
    const std::string tag = std::string("walk_") + language + "_";
    w.stories.catQuestReadyBool[0] = true;  // tigger's twentieth visit has brought the offer
    ASSERT_TRUE(w.Touch(w.quests.bottomBtns[3]));  // the album
    ASSERT_TRUE(w.Touch(w.h.Find("GuestCatCell1001")));
    w.Shot(tag + "1_cat");
    ASSERT_TRUE(w.Touch(w.cats.pictureDiaryBtn));  // its story window
    w.Shot(tag + "2_story");
    ASSERT_TRUE(w.Touch(w.cats.catStoryQuestBtn[0])) << "take the quest";
    EXPECT_TRUE(w.stories.catQuestAcceptBool[0]);
    w.Shot(tag + "3_scene");
    w.ReadTheScene();
    // Its progress in the quest list.
    ASSERT_TRUE(w.Touch(w.stories.resourceBtns[3]));
    ASSERT_TRUE(w.Touch(w.stories.catQuest[0]));
    w.Shot(tag + "4_detail");
    EXPECT_NE(w.stories.catQuestCntTxt.text().find("(0 / 15)"), std::string::npos) << w.stories.catQuestCntTxt.text();
    EXPECT_FALSE(w.stories.catQuestCompleteBtn.interactable());
    ASSERT_TRUE(w.Touch(w.h.Find("CatQuestDescExitBtn")));
    ASSERT_TRUE(w.Touch(w.h.Find("CatQuestExitBtn")));
    // Fifteen comics shown and fifteen dishes served to tigger, counted as the cafe counts a served wish.
    for (int n = 0; n < 15; ++n) {
      w.stories.RaiseQuestCounter(0, 1);
      w.stories.RaiseQuestCounter(0, 2);
    }
    h_RunFor(w, 1);
    ASSERT_TRUE(w.Touch(w.stories.resourceBtns[3]));
    ASSERT_TRUE(w.Touch(w.stories.catQuest[0]));
    EXPECT_NE(w.stories.catQuestCntTxt.text().find("(15 / 15)"), std::string::npos) << w.stories.catQuestCntTxt.text();
    // Completed: the reward, a medal for tigger and the first lock ready to open.
    ASSERT_TRUE(w.Touch(w.stories.catQuestCompleteBtn));
    w.Shot(tag + "5_reward");
    EXPECT_TRUE(w.stories.catQuestCompltedBool[0]);
    EXPECT_EQ(w.cats.catMedalGrade[0], 1);
    EXPECT_TRUE(w.stories.questRewardGradeTxt.activeInHierarchy());
    ASSERT_TRUE(w.Touch(w.stories.questRewardOkBtn));
    h_RunFor(w, 3);
    EXPECT_FALSE(w.stories.questRewardSet.activeInHierarchy());
    // The album: the story window's first lock opens at a tap, then the first diary reads.
    if (w.h.Find("CatQuestExitBtn").activeInHierarchy()) {
      ASSERT_TRUE(w.Touch(w.h.Find("CatQuestExitBtn")));
    }
    ASSERT_TRUE(w.Touch(w.quests.bottomBtns[3]));
    ASSERT_TRUE(w.Touch(w.h.Find("GuestCatCell1001")));
    ASSERT_TRUE(w.Touch(w.cats.pictureDiaryBtn));
    w.Shot(tag + "6_lock");
    // The finished part's button says so, and takes no tap.
    EXPECT_EQ(w.cats.catStoryQuestBtnTxt[0].text(), w.Word(catalogue_tables::StoryLabelTexts().finished));
    EXPECT_FALSE(w.cats.catStoryQuestBtn[0].interactable());
    ASSERT_TRUE(w.Touch(w.cats.catStoryLockBack[0])) << "open the first lock";
    h_RunFor(w, 2);
    EXPECT_FALSE(w.cats.catStoryLockBack[0].activeSelf());
    EXPECT_EQ(w.cats.catStoryLockBool[0], 1);
    w.Shot(tag + "7_opened");
    ASSERT_TRUE(w.Touch(w.stories.catStoryListReadBtn[0]));
    w.Shot(tag + "8_diary");
    EXPECT_TRUE(w.cats.pictureDiaryOpenSet.activeInHierarchy());
    // Its second part's tab, not open yet, says so in the player's language, and its OK goes back to part 1.
    ASSERT_TRUE(w.Touch(w.h.Find("PictureDiaryTab1")));
    EXPECT_TRUE(w.cats.pictureDiaryNoOpenSet.activeInHierarchy());
    EXPECT_EQ(w.cats.pictureDiaryNoOpenTxt.text(), w.Word(catalogue_tables::PartNotOpenLine(2)));
    EXPECT_EQ(w.h.Find("PictureDiaryNoOpenBtnTxt").text(), w.Word(catalogue_tables::NoticeOkLabel()));
    w.Shot(tag + "8_diary_part_two_shut");
    ASSERT_TRUE(w.Touch(w.h.Find("PictureDiaryNoOpenBtn")));
    EXPECT_FALSE(w.cats.pictureDiaryNoOpenSet.activeInHierarchy());
    EXPECT_TRUE(w.cats.pictureDiaryOpenSet.activeInHierarchy());
    ASSERT_TRUE(w.Touch(w.h.Find("PictureDiaryExitBtn")));

    // Part two: offered at the 85th visit, taken without a scene, done once the group room stands; its
    // reward is a fish can that flies to the counter, and it opens the second lock.
    w.stories.catQuestReadyBool[32] = true;
    w.h.scene->groupRoomManager->groupRoomBuyLevel = 1;
    ASSERT_TRUE(w.Touch(w.h.Find("CatStoryQuestListExitBtn")));  // back to tigger's card, and in again
    ASSERT_TRUE(w.Touch(w.cats.pictureDiaryBtn));
    ASSERT_TRUE(w.Touch(w.cats.catStoryQuestBtn[1])) << "take part two";
    EXPECT_TRUE(w.stories.catQuestAcceptBool[32]);
    h_RunFor(w, 1);
    ASSERT_TRUE(w.Touch(w.stories.resourceBtns[3]));
    ASSERT_TRUE(w.Touch(w.stories.catQuest[32]));
    EXPECT_NE(w.stories.catQuestCntTxt.text().find("(1 / 1)"), std::string::npos) << w.stories.catQuestCntTxt.text();
    const int32_t cans = w.h.scene->gameManager->CashMoney();
    ASSERT_TRUE(w.Touch(w.stories.catQuestCompleteBtn));
    EXPECT_TRUE(w.stories.catQuestRewardCashImg.activeInHierarchy());
    w.Shot(tag + "9_reward2");
    ASSERT_TRUE(w.Touch(w.stories.questRewardOkBtn));
    h_RunFor(w, 3);
    EXPECT_GT(w.h.scene->gameManager->CashMoney(), cans) << "the fish can has landed";
    EXPECT_EQ(w.cats.catMedalGrade[0], 2);
    if (w.h.Find("CatQuestExitBtn").activeInHierarchy()) {
      ASSERT_TRUE(w.Touch(w.h.Find("CatQuestExitBtn")));
    }
    ASSERT_TRUE(w.Touch(w.quests.bottomBtns[3]));
    ASSERT_TRUE(w.Touch(w.h.Find("GuestCatCell1001")));
    ASSERT_TRUE(w.Touch(w.cats.pictureDiaryBtn));
    ASSERT_TRUE(w.Touch(w.cats.catStoryLockBack[1])) << "open the second lock";
    h_RunFor(w, 2);
    EXPECT_EQ(w.cats.catStoryLockBool[0], 2);
  }
}

}  // namespace
}  // namespace game
