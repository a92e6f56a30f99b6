// The dictionary, the cat description pop-up, the story window with its locks, and the picture diaries.
#include <gtest/gtest.h>

#include "shop/DayCheckManager.h"

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "frame/UIManager.h"
#include "harness/Fingers.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

// Drives the cat catalogue's windows in a whole booted game, by taps, touches or direct calls, and
// reads back texts, images, flags and the playing music. The windows build on each other: a cat is
// selected for the description pop-up, the story window opens for that selection, and the diary
// opens from there. The manager references point into the scene of the fixture's own harness, so
// each test changes one game's live state. The last test stands apart from the fixture and checks
// the diary text tables directly.
class CatalogueTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }
  // The tutorial is cleared before the boot, which is why the options keep the harness from
  // starting by itself. The half second lets the start run before the item manager is told to
  // close what it has up.
  void SetUp() override {
    h.ClearTutorial();
    h.Boot();
    h.RunFor(0.5);
    h.scene->itemManager->FadeBlickExit();
  }
  // Sets the first-visit flag directly instead of playing a visit. The index counts from 0 and is
  // not checked, so it must lie inside the saved list.
  void Meet(int g) { h.scene->bookCafeManager->guestCatFirstVisitBool[static_cast<size_t>(g)] = true; }
  // Writes a picture to the test's temporary folder. Nothing is compared with a reference image;
  // only an invalid screen or a failed save is an error. A failing ASSERT leaves this helper
  // alone, and the calling test goes on.
  void Snap(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name));
  }

  // Must stay above the two references: members are initialised in the order they are declared,
  // and both read h.scene.
  GameHarness h{Options()};
  GuestCatManager& cats = *h.scene->guestCatManager;
  CatStoryManager& stories = *h.scene->catStoryManager;
};

TEST_F(CatalogueTest, TheDictionaryShowsMetCatsAndSilhouettes) {
  // Cats 0 and 18 are met and cat 1 is not, so one opened list shows both kinds of entry.
  Meet(0);
  Meet(18);
  // A quest waiting to be accepted is what the mark on the first entry, checked below, stands for.
  stories.catQuestReadyBool[0] = true;
  ASSERT_TRUE(h.Tap(h.scene->questManager->bottomBtns[3]));
  EXPECT_TRUE(h.scene->uIManager->catDictionary.activeSelf());
  EXPECT_EQ(cats.guestCatNameTxt[0].text(), "호랑이무늬 고양이 티거");
  EXPECT_EQ(cats.guestCatNameTxt[1].text(), "- ????? -");
  EXPECT_EQ(cats.guestCatImg[1].GetImage()->color.r, 0);
  EXPECT_TRUE(cats.catDictionryExImg[0].activeSelf());
  Snap("catalogue_dictionary.png");

  // A cat not met: black icon, "- ????? -", but its likes in full.
  ASSERT_TRUE(h.Tap(cats.guestCatImg[1].parent()));
  EXPECT_EQ(cats.descPopUpCatName.text(), "- ????? -");
  EXPECT_EQ(cats.descPopUpCatImg.GetImage()->color.r, 0);
  EXPECT_FALSE(cats.pictureDiaryBtn.activeSelf());
  // rfind with position 0 is a "starts with" test: it gives 0 when the label leads the text and
  // npos otherwise, whatever books follow.
  EXPECT_EQ(cats.descPopUpCatLikeBook.text().rfind("좋아하는 책 : ", 0), 0u);
  cats.DescPopUpExit();

  // A met garret guest: its ability, no medals, no story button.
  cats.catMedalGrade[18] = 2;
  // Index 18 is one of the garret guests (16 to 22). Its grade of 2 was set first, so the hidden
  // medals cannot come from a grade of zero.
  cats.SelectGuestCatPopUp(18);
  EXPECT_EQ(cats.descPopUpCatLikeBook.text(), "고유 능력 : 30초마다 +500 팁을 던진다");
  EXPECT_FALSE(cats.descPopUpCatLikeCook.activeSelf());
  EXPECT_FALSE(cats.metalSet.activeSelf());
  EXPECT_FALSE(cats.pictureDiaryBtn.activeSelf());
}

// A part is offered while its lock still covers the entry: its button, with its word, stands over the lock
// plate, and a finger on it takes the quest.
TEST_F(CatalogueTest, AnOfferedPartIsTakenByAFingerOnItsButtonOverTheLock) {
  Meet(0);
  stories.catQuestReadyBool[0] = true;
  h.scene->uIManager->NoticeSetUIExit();  // the start's notice
  if (h.scene->dayCheckManager->dayCheckSet.activeSelf()) {
    ASSERT_TRUE(h.Tap("DayCheckExitBtn"));  // then the board
  }
  ASSERT_TRUE(TouchAt(h, h.scene->questManager->bottomBtns[3]));
  // The entry's button is the parent of the cat's image, so the parent is what gets touched.
  ASSERT_TRUE(TouchAt(h, cats.guestCatImg[0].parent()));
  h.RunFor(0.6);
  ASSERT_TRUE(TouchAt(h, cats.pictureDiaryBtn));
  ASSERT_TRUE(cats.catStoryQuestList.activeInHierarchy());
  // Without the closed lock the touch below would prove nothing about which of the two lies on
  // top.
  ASSERT_TRUE(cats.catStoryLockBack[0].activeInHierarchy()) << "the lock of part 1 is still closed";
  h.RunFor(0.6);
  Snap("catalogue_story_offered.png");
  for (size_t part = 0; part < 3; ++part) EXPECT_FALSE(cats.catStoryQuestBtnTxt[part].text().empty()) << part;
  EXPECT_TRUE(cats.catStoryQuestBtn[0].interactable());
  ASSERT_TRUE(TouchAt(h, cats.catStoryQuestBtn[0]));
  EXPECT_TRUE(stories.catQuestAcceptBool[0]);
}

// First asks for the lock texts directly by cat, part and language, cat and part both counted from
// 0, then opens the first lock in the window and sees the second become ready.
TEST_F(CatalogueTest, LocksNameTheirConditionsAndOpenOneAfterAnother) {
  EXPECT_EQ(cats.LockCondition(0, 0, "Korean"), "① 방문20회.");
  EXPECT_EQ(cats.LockCondition(0, 2, "English"), "① Visit 135 times.\n② Berry: Complete stage 2 of the cat story.");
  // One condition can wait for several cats: their names and stages are joined by commas under a
  // single number.
  EXPECT_EQ(cats.LockCondition(38, 2, "Korean"), "① 방문70회.\n② 점순 3단계, 또또 3단계, 춘향 3단계 고양이 이야기 완료");
  EXPECT_EQ(cats.LockCondition(0, 0, "Chinese"), "① 访问20次");
  // The cat waited for is named as the catalogue names it.
  EXPECT_EQ(cats.LockCondition(0, 2, "Japanese"), "① 訪問135回\n② ベリーの猫物語 2段階完了.");
  // A garret guest gets the placeholder of an unknown cat instead of conditions.
  EXPECT_EQ(cats.LockCondition(17, 2, "Korean"), "- ????? -");

  Meet(0);
  // With both quests complete and the medal grade set, the second lock has what it needs and is
  // held back just by the first one still being closed.
  stories.catQuestCompltedBool[0] = true;
  stories.catQuestCompltedBool[32] = true;
  cats.catMedalGrade[0] = 2;
  cats.SelectGuestCatPopUp(0);
  ASSERT_TRUE(h.Tap(cats.pictureDiaryBtn));
  EXPECT_TRUE(cats.catStoryQuestList.activeSelf());
  EXPECT_FALSE(cats.catStoryLockBack[1].interactable());
  ASSERT_TRUE(h.Tap(cats.catStoryLockBack[0]));
  // The opening is still running here, and its lock must not start it again.
  EXPECT_FALSE(h.Tap(cats.catStoryLockBack[0]));  // no second tap
  // Another cat chosen meanwhile is not credited.
  cats.selectCatID = 5;
  // The two waits bracket the opening: nothing is recorded 1.2 s after the tap, and the lock is
  // open by 1.4 s. The credit goes to the cat selected at the tap, not the one selected when it
  // ends.
  h.RunFor(1.2);
  EXPECT_EQ(cats.catStoryLockBool[0], 0);
  h.RunFor(0.2);
  EXPECT_EQ(cats.catStoryLockBool[0], 1);
  EXPECT_EQ(cats.catStoryLockBool[5], 0);
  // The window is drawn for the selected cat, so the selection goes back to 0 before the refresh.
  cats.selectCatID = 0;
  cats.CatStoryQuestListUICall();
  EXPECT_FALSE(cats.catStoryLockBack[0].activeSelf());
  EXPECT_TRUE(cats.catStoryLockBack[1].interactable());
  EXPECT_TRUE(cats.catStoryLockHand[1].activeSelf());
  // substr counts bytes, not letters: two Hangul syllables of 3 bytes each plus the 3 bytes of " :
  // " make 9.
  EXPECT_EQ(cats.catStoryQuestTalkTxt[0].text().substr(0, 9), "티거 : ");
  EXPECT_EQ(cats.catStoryQuestTitleTxt[1].text().front(), '<');
  Snap("catalogue_story_window.png");
}

TEST_F(CatalogueTest, TheDiariesPlayTheirMusicAndHoldTheSwipesOff) {
  Meet(1);
  cats.SelectGuestCatPopUp(1);
  cats.CatStoryQuestListUICall();
  cats.PictureDiaryUiCall();
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "SadBgm");
  EXPECT_TRUE(cats.pictureDiarySet.activeSelf());
  EXPECT_EQ(cats.pictureDiaryTitleTxt.text(), "주인 사랑해");
  // The place is noted before the swipes and both directions are tried, since a swipe towards a
  // side with no room would change nothing even if it got through.
  const std::string place = h.scene->uIManager->nowPlace;
  h.Swipe({-300, 0}, {300, 0});
  h.Swipe({300, 0}, {-300, 0});
  EXPECT_EQ(h.scene->uIManager->nowPlace, place);
  // Moving on to the second diary shows the "not open yet" notice in its place, as this cat's
  // second part is not finished.
  cats.PictureDiaryBuMove(1);
  EXPECT_TRUE(cats.pictureDiaryNoOpenSet.activeSelf());
  EXPECT_EQ(cats.pictureDiaryNoOpenTxt.text(), "아직 고양이 이야기 2부가 오픈되지 않았습니다.");
  cats.PictureDiaryUiExit();
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "Bgm");
  // Opened directly, the second diary has a playlist of its own; leaving either diary must bring
  // the cafe's music back.
  cats.PictureDiary2UiCall();
  EXPECT_EQ(h.owned.sound->CurrentPlaylist(), "HappySad");
  cats.PictureDiaryUiExit();
  // The selection has to change before the story window and the diary are called, or they would
  // show the previous cat.
  cats.SelectGuestCatPopUp(0);
  cats.CatStoryQuestListUICall();
  cats.PictureDiaryUiCall();
  h.RunFor(0.6);
  Snap("catalogue_diary.png");
  EXPECT_FALSE(cats.pictureDiaryDescTxt.text().empty());
  cats.PictureDiaryUiExit();
  cats.SelectGuestCatPopUp(1);
  cats.CatStoryQuestListUICall();
  cats.PictureDiaryUiCall();
  h.RunFor(0.6);
  EXPECT_NE(cats.pictureDiaryDescTxt.text().find("꾹꾹이"), std::string::npos);
  Snap("catalogue_diary_candy.png");
}

TEST(PictureDiaryTexts, ThirtyTwoKeysOfFiveTitlesEach) {
  GameHarness h;
  GuestCatManager& cats = *h.scene->guestCatManager;
  cats.PictureDiaryGenerate();
  // Sizes are asserted, not just expected, because the loops below index all 32 keys.
  ASSERT_EQ(cats.PictureDiaryTitle.size(), 32u);
  ASSERT_EQ(cats.PictureDiaryTitle2.size(), 32u);
  for (int s = 0; s < 32; ++s) {
    for (int l = 0; l < 5; ++l) {
      EXPECT_FALSE(cats.PictureDiaryTitle[s][static_cast<size_t>(l)].empty()) << s << " " << l;
      EXPECT_FALSE(cats.PictureDiaryTitle2[s][static_cast<size_t>(l)].empty()) << s << " " << l;
      EXPECT_FALSE(cats.PictureDiaryDesc[s][static_cast<size_t>(l)].empty()) << s << " " << l;
      EXPECT_FALSE(cats.PictureDiaryDesc2[s][static_cast<size_t>(l)].empty()) << s << " " << l;
      if (l > 0) {  // the other languages' titles hold no Hangul and more than a full stop
        for (const std::string& title : {cats.PictureDiaryTitle[s][static_cast<size_t>(l)],
                                         cats.PictureDiaryTitle2[s][static_cast<size_t>(l)]}) {
          // Searches for single bytes: Hangul syllables start with EA to ED in UTF-8 (블 is EB B8
          // 94), while kana and the common Chinese characters start with E3 to E9 and pass.
          EXPECT_EQ(title.find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << s << " " << l << " " << title;
          EXPECT_NE(title, ".") << s << " " << l;
        }
      }
    }
    // Each language has its own entry; traditional Chinese is not the simplified text again.
    for (int a = 0; a < 5; ++a) {
      // Starting b at a + 1 compares each pair of languages once, ten pairs for each key.
      for (int b = a + 1; b < 5; ++b) {
        EXPECT_NE(cats.PictureDiaryDesc[s][static_cast<size_t>(a)], cats.PictureDiaryDesc[s][static_cast<size_t>(b)]) << s;
        EXPECT_NE(cats.PictureDiaryDesc2[s][static_cast<size_t>(a)], cats.PictureDiaryDesc2[s][static_cast<size_t>(b)]) << s;
      }
    }
  }
  EXPECT_EQ(cats.PictureDiaryTitle[16][0], "블루베리");
  EXPECT_EQ(cats.PictureDiaryTitle[31][1], "Three reflections a day");
  // Titles may coincide between languages, as here in columns 2 and 4, which is why the pairwise
  // check above covers the descriptions alone.
  EXPECT_EQ(cats.PictureDiaryTitle[3][2], cats.PictureDiaryTitle[3][4]);
}

}  // namespace
}  // namespace game
