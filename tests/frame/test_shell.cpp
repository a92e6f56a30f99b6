// The UI shell: the rating prompt, the switches, the cloud dialog, the mail, save and quit, the internet
// watch, the notice, the language choice and the wide-screen cafe.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/DataManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/QuestManager.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/reachability.h"
#include "platform/sound.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

using platform::GameObject;

// Plays the UI shell through a whole game harness: tests tap widgets by name, advance frames or
// seconds, then read the widgets, the sound volumes and what the fake phone recorded. The two
// references point into the harness's scene, so the harness must stay declared first. State
// carries over between the rows of a case table, which is why loops reset flags and windows
// themselves, and some rows lean on the one before. The start-up notice test builds its own
// harness instead, because its flags must be set before the UI starts.
class ShellTest : public ::testing::Test {
 protected:
  GameHarness game;
  SceneContext& s = *game.scene;
  UIManager& ui = *s.uIManager;
};

TEST_F(ShellTest, TheRatingPromptOpensOnceAsAnHourOfPlayIsCrossedAfterAnyHoldOff) {
  struct Case {
    std::string why;
    // Turns the obstacle on or off. It is a flag for some managers and an active object for
    // others, so a function covers both.
    std::function<void(bool)> hold;
  };
  const Case cases[] = {
      {"none", [](bool) {}},
      {"worker's first talk", [&](bool on) { s.arbeitManager->servArbeitCatFirstVisitBool = on; }},
      {"worker tutorial", [&](bool on) { s.arbeitManager->arbeitCatTutoBool = on; }},
      {"greeting", [&](bool on) { s.bookCafeManager->firstCatVisitBool = on; }},
      {"story scene", [&](bool on) { s.catStoryManager->catQuestBool = on; }},
      {"story tutorial", [&](bool on) { s.catStoryManager->catStoryTutorialFadeBlack.SetActive(on); }},
      {"group tutorial", [&](bool on) { s.groupRoomManager->reservationTutorialBool = on; }},
      {"group hourglass", [&](bool on) { s.groupRoomManager->sandItemUseBool = on; }},
      {"group story", [&](bool on) { s.groupRoomManager->catQuestShotCutFadeBlack.SetActive(on); }},
      {"comic tutorial", [&](bool on) { s.comicBookManager->comicbookQuestTutoBool = on; }},
      {"comic hourglass", [&](bool on) { s.comicBookManager->sandItemUseBool = on; }},
      {"catnip tutorial", [&](bool on) { s.bagManager->catNipTutorialBool = on; }},
      {"garret tutorial", [&](bool on) { s.garretManager->garretTutorialBool = on; }},
      {"submarine", [&](bool on) { s.flatBirdManager->flatBirdBack.SetActive(on); }},
  };
  // The table's functions look these objects up when called, so assigning them after the table is
  // fine, but it must be done before the loop.
  s.catStoryManager->catStoryTutorialFadeBlack = game.engine.objects.Create("StoryTutorialBlack");
  s.groupRoomManager->catQuestShotCutFadeBlack = game.engine.objects.Create("ShotCutBlack");
  s.flatBirdManager->flatBirdBack = game.engine.objects.Create("FlatBirdBack");
  for (GameObject o : {s.catStoryManager->catStoryTutorialFadeBlack, s.groupRoomManager->catQuestShotCutFadeBlack,
                       s.flatBirdManager->flatBirdBack}) {
    // They start inactive, or they would hold the prompt back in the rows of the other obstacles
    // too.
    o.SetActive(false);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The previous row left this flag set by opening the prompt. Without the reset the prompt
    // would count as already shown and the row could not open it.
    ui.appraisalBool = false;
    ui.appraisalSet.SetActive(false);
    c.hold(false);
    ui.appraisalTime = 3599.9f;
    game.Frames(5);  // 0.083 s: still short of the hour
    EXPECT_FALSE(ui.appraisalSet.activeSelf());
    // From here the obstacle is in place while the hour passes; the row without one has to open at
    // the crossing itself.
    c.hold(c.why != "none");
    // Seven frames in all give 3599.9 + 7 / 60 = 3600.017. The sixth lands almost exactly on 3600,
    // so the second frame here keeps rounding from deciding the result.
    game.Frames(2);  // the h is crossed
    EXPECT_EQ(ui.appraisalSet.activeSelf(), c.why == "none");
    // The clock reaches the hour even while the prompt is held back. That is what lets it open one
    // frame after the obstacle goes, rather than being missed.
    EXPECT_GE(ui.appraisalTime, 3600.0f);
    c.hold(false);
    game.Frames(1);
    EXPECT_TRUE(ui.appraisalSet.activeSelf());
    EXPECT_TRUE(ui.appraisalSetFadeBlack.activeSelf());
    EXPECT_TRUE(ui.appraisalBool);
    // Closing without rating never brings it back, though the play time stays at the hour.
    ASSERT_TRUE(game.Tap("AppraisalLaterBtn"));
    EXPECT_FALSE(ui.appraisalSet.activeSelf());
    game.Frames(30);
    EXPECT_FALSE(ui.appraisalSet.activeSelf());
  }
  // Rating goes to the store page.
  ui.AppraisalUICall();
  // The prompt was opened by a direct call this time, so no play time is involved.
  ASSERT_TRUE(game.Tap("AppraisalRateBtn"));
  EXPECT_EQ(game.phone().openedURLs.back(), ui.links.storeURL);
  EXPECT_FALSE(ui.appraisalSet.activeSelf());
}

TEST_F(ShellTest, OptionsSwitchSoundMusicAndNotifications) {
  ASSERT_TRUE(game.Tap("OptionBtn"));
  EXPECT_TRUE(ui.optionSet.activeSelf());
  EXPECT_TRUE(s.fadeBlack.activeSelf());
  platform::Sound& sound = *game.services.sound;

  ASSERT_TRUE(game.Tap("SfxBtn"));
  EXPECT_FLOAT_EQ(sound.EffectsVolume(), 0.0f);
  // Images 0 and 1 are the on and off pictures of the effects switch. The music switch has its own
  // pair, with 3 as its off picture.
  EXPECT_FALSE(ui.soundImage[0].activeSelf());
  EXPECT_TRUE(ui.soundImage[1].activeSelf());
  EXPECT_FLOAT_EQ(sound.MusicVolume(), 1.0f);  // the music switch is its own
  ASSERT_TRUE(game.Tap("SfxBtn"));
  EXPECT_FLOAT_EQ(sound.EffectsVolume(), 1.0f);
  EXPECT_TRUE(ui.soundImage[0].activeSelf());
  EXPECT_FALSE(ui.soundImage[1].activeSelf());

  ASSERT_TRUE(game.Tap("BgmBtn"));
  EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.0f);
  EXPECT_TRUE(ui.soundImage[3].activeSelf());
  EXPECT_FLOAT_EQ(sound.EffectsVolume(), 1.0f);
  // Music is off at this point, so an unknown name treated as the music switch would show up as a
  // volume of 1.
  ui.SoundManager("other");  // no such switch
  EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.0f);

  // Each tap flips the notification switch; the options show it as saved.
  EXPECT_FALSE(ui.alramBool);
  ASSERT_TRUE(game.Tap("AlramBtn"));
  EXPECT_TRUE(ui.alramBool);
  EXPECT_TRUE(ui.alramImg[1].activeSelf());
  EXPECT_FALSE(ui.alramImg[0].activeSelf());
  ASSERT_TRUE(game.Tap("AlramBtn"));
  EXPECT_FALSE(ui.alramBool);
  ui.alramBool = true;
  ui.OptionUICall();
  // The flag was changed behind the UI's back while the pictures still showed it off, so opening
  // the options has to redraw them from the flag.
  EXPECT_TRUE(ui.alramImg[1].activeSelf());
  EXPECT_FALSE(ui.alramImg[0].activeSelf());

  // The X closes the dimming with the window: nothing is left to eat the next tap.
  ASSERT_TRUE(game.Tap("OptionExitBtn"));
  EXPECT_FALSE(ui.optionSet.activeSelf());
  EXPECT_FALSE(s.fadeBlack.activeSelf());
  // The dim behind closes it too.
  ui.OptionUICall();
  EXPECT_TRUE(s.fadeBlack.activeSelf());
  ASSERT_TRUE(game.Tap("FadeBlack"));
  EXPECT_FALSE(ui.optionSet.activeSelf());
  EXPECT_FALSE(s.fadeBlack.activeSelf());
}

TEST_F(ShellTest, TheCloudDialogSpeaksTheLanguageAndTheStatus) {
  struct Case {
    std::string language, status, title, desc;
    // True when the save button should show; the load button must then be hidden, and the other
    // way round.
    bool save;
  };
  const Case cases[] = {
      {"Korean", "Save", "- 클라우드 저장 -", "현재 데이터를 저장하시겠습니까?\n마지막으로 저장된 데이터는 덮어쓰기 됩니다.", true},
      {"Korean", "Load", "- 클라우드 불러오기 -", "저장된 데이터를 불러오시겠습니까?\n현재 진행중인 데이터는 사라집니다.", false},
      {"English", "", "- Load from the cloud -", "Load the saved game?\nYour current progress will be lost.", false},
      {"Chinese (Hong Kong)", "Save", "- 云存档 -", "确定要保存当前数据吗?\n最后保存的数据将被覆盖.", true},
      {"Chinese (Hong Kong)", "save", "- 裝入雲數據 -", "確定要裝入保存的數據嗎?\n正在進行的數據將會消失.", false},
      // A language outside the list keeps whatever the dialog showed.
      {"Klingon", "Save", "- 裝入雲數據 -", "確定要裝入保存的數據嗎?\n正在進行的數據將會消失.", true},
  };
  // The order of the rows matters: the unknown language expects the texts left by the row before
  // it. Its buttons still follow the status, so the save button appears under the loading text.
  // The status is matched exactly, and both an empty one and a lower-case "save" count as loading.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + "/" + c.status);
    game.services.localization->SetCurrentLanguage(c.language);
    // Opened by hand on each pass, so that the check below proves the dialog closes the options
    // rather than finding them closed already.
    ui.optionSet.SetActive(true);
    ui.CloudUICall(c.status);
    EXPECT_TRUE(ui.cloudUISet.activeSelf());
    EXPECT_FALSE(ui.optionSet.activeSelf());
    EXPECT_TRUE(s.fadeBlack.activeSelf());
    EXPECT_EQ(ui.cloudTitleTxt.text(), c.title);
    EXPECT_EQ(ui.cloudDescTxt.text(), c.desc);
    EXPECT_EQ(ui.cloudSaveLoadBtn[0].activeSelf(), c.save);
    EXPECT_EQ(ui.cloudSaveLoadBtn[1].activeSelf(), !c.save);
  }
  ASSERT_TRUE(game.Tap("CloudExitBtn"));
  EXPECT_FALSE(ui.cloudUISet.activeSelf());
  EXPECT_FALSE(s.fadeBlack.activeSelf());
}

TEST_F(ShellTest, TheBugReportMailCarriesTheDeviceAndDecodesToTheTextsAsWritten) {
  struct Case {
    // The language names are matched as spelled, with or without the space before the bracket. An
    // unknown one gives an empty subject, yet the mail still opens with its body.
    std::string language, subject;
  };
  const Case cases[] = {{"Korean", "별솔서가 버그 리포트 / 기타 문의사항"},
                        {"English", "Bug report / Other questions"},
                        {"Chinese(Taiwan)", "错误报告 / 其他咨询事项"},
                        {"Chinese (Hong Kong)", "錯誤報告 / 其他諮詢事項"},
                        {"Klingon", ""}};
  const platform::DeviceInfo device = game.phone().device;
  for (const Case& c : cases) {
    game.services.localization->SetCurrentLanguage(c.language);
    ui.MailAddress();
    const std::string url = game.phone().openedURLs.back();
    // Spaces have to travel as %20. A plus sign stands for a space in web forms but not in a
    // mailto address, where the mail program would show it as a plus.
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    EXPECT_EQ(url.find('+'), std::string::npos) << url;
    std::string to, subject, body;
    // Parsing the address back checks the text the player will see, including the line breaks and
    // the Korean and Chinese subjects, without fixing how it is encoded.
    ASSERT_TRUE(platform::ParseMailto(url, to, subject, body)) << url;
    EXPECT_EQ(to, ui.links.supportMail);
    EXPECT_EQ(subject, c.subject) << c.language;
    EXPECT_EQ(body, "\n\n\n\n________Device Model : " + device.deviceModel + "\n\nDevice OS : " +
                        device.operatingSystem + "\n\nNow VerSion : " + device.appVersion + "\n\n________");
  }
  // Letters stay as they are, while the space, plus and slash become one escape each. The Korean
  // syllable is three bytes in UTF-8, EB 83 A5, so it becomes three escapes.
  EXPECT_EQ(UIManager::EscapeURL("a b+c/냥"), "a%20b%2Bc%2F%EB%83%A5");
}

TEST_F(ShellTest, ThePhonesActionsSayOnScreenWhatHappened) {
  struct Case {
    const char* button;
    const char* language;
    std::string line;
  };
  const Case cases[] = {
      {"BugReportBtn", "English", "Your bug report mail was written to the outbox folder, meow."},
      {"BlogBtn", "English", "The blog's address went to your browser and into the outbox folder, meow."},
      {"ShareTextBtn", "English", "Your share was written to the outbox folder, meow."},
      // No screen capture here: the screenshot cannot be taken, and the player hears so.
      {"ShareShotBtn", "English", "Sharing didn't work just now, meow. Please try again later."},
      {"ShareTextBtn", "Korean", "공유할 내용을 outbox 폴더에 적어 두었다냥."},
      {"BugReportBtn", "Japanese", "不具合報告のメールを outbox フォルダに書き出したにゃん。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    game.services.localization->SetCurrentLanguage(c.language);
    // Hidden again before each tap; otherwise the message from the previous row would satisfy the
    // check.
    ui.refusalSet.SetActive(false);
    ui.OptionUICall();
    game.Frames(30);
    ASSERT_TRUE(game.Tap(c.button));
    game.Frames(2);  // the screenshot waits for the frame's end
    EXPECT_TRUE(ui.refusalSet.activeSelf());
    EXPECT_EQ(ui.refusalTxt.text(), c.line);
  }
  // Two rows send the bug report and two share the text. The blog adds to neither list, and the
  // failed screenshot leaves no share behind.
  EXPECT_EQ(game.phone().mails.size(), 2u);
  EXPECT_EQ(game.phone().shares.size(), 2u);
}

TEST_F(ShellTest, TheBackKeyOffersToSaveAndQuitAndOnlyTheConfirmationSaves) {
  // Press and release get a frame each, so that a second call is seen as a new press and not as
  // the key still being held.
  auto pressBack = [&] {
    game.engine.input.InjectKey(platform::Key::Escape, true);
    game.Frames(1);
    game.engine.input.InjectKey(platform::Key::Escape, false);
    game.Frames(1);
  };
  const std::filesystem::path saveFile = std::filesystem::path(game.dataDir()) / "morvelinData.json";
  // This dialog opens and closes by scaling between 0 and 1, so its scale is checked instead of
  // its active flag. The 0.6 s waits below let that movement finish.
  EXPECT_FLOAT_EQ(ui.saveExitSet.localScale().x, 0.0f);
  pressBack();
  game.RunFor(0.6);
  EXPECT_TRUE(ui.saveExitFadeBlack.activeSelf());
  EXPECT_FLOAT_EQ(ui.saveExitSet.localScale().x, 1.0f);
  pressBack();  // again while open: it stays open
  game.RunFor(0.6);
  EXPECT_FLOAT_EQ(ui.saveExitSet.localScale().x, 1.0f);
  // Opening the dialog, even with the key pressed twice, must neither write the file nor ask the
  // engine to quit.
  EXPECT_FALSE(std::filesystem::exists(saveFile));
  EXPECT_FALSE(game.engine.QuitRequested());

  ASSERT_TRUE(game.Tap("SaveExitNoBtn"));
  game.RunFor(0.6);
  EXPECT_FALSE(ui.saveExitFadeBlack.activeSelf());
  EXPECT_FLOAT_EQ(ui.saveExitSet.localScale().x, 0.0f);

  pressBack();
  game.RunFor(0.6);
  ASSERT_TRUE(game.Tap("SaveExitYesBtn"));
  // The save may still be on its way to disk after the tap, so looking for the file without this
  // wait would depend on timing.
  game.scene->dataManager->WaitForSaveFile();  // the save's writer is done
  EXPECT_TRUE(std::filesystem::exists(saveFile));
  EXPECT_TRUE(game.engine.QuitRequested());
}

TEST_F(ShellTest, TheNoInternetNoticeComesBackUntilARetryFindsTheNetwork) {
  // The cast relies on the harness supplying the fixed kind, whose answer a test can set at will.
  auto& reachability = static_cast<platform::FixedReachability&>(*game.owned.reachability);
  game.Frames(1);
  EXPECT_TRUE(ui.internetBool);
  EXPECT_FALSE(ui.internetNoticeSet.activeSelf());
  reachability.Set(platform::NetworkReachability::NotReachable);
  game.Frames(1);
  EXPECT_FALSE(ui.internetBool);
  EXPECT_TRUE(ui.internetNoticeSet.activeSelf());
  EXPECT_TRUE(ui.internetNoticeSetFadeBlack.activeSelf());
  ASSERT_TRUE(game.Tap("GameRetryBtn"));
  // Still offline, so the retry must end with the notice on screen. The wait is long enough for it
  // to have come back.
  game.RunFor(1.1);
  EXPECT_TRUE(ui.internetNoticeSet.activeSelf());
  // Back online: the notice stays until a retry clears it.
  reachability.Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  game.Frames(2);
  EXPECT_TRUE(ui.internetNoticeSet.activeSelf());
  ASSERT_TRUE(game.Tap("GameRetryBtn"));
  // Checked twice after the retry, at 0.5 s and at 1.1 s. The later look covers the time by which
  // the offline retry above had its notice back.
  game.RunFor(0.5);
  EXPECT_FALSE(ui.internetNoticeSet.activeSelf());
  game.RunFor(0.6);
  EXPECT_FALSE(ui.internetNoticeSet.activeSelf());
  EXPECT_FALSE(ui.internetNoticeSetFadeBlack.activeSelf());
}

TEST(ShellStartTest, TheNoticeShowsAtEveryStartAfterTheTutorialUntilClosed) {
  struct Case {
    bool tutorialClear, noticeClosed, shown;
  };
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    GameHarness::Options o;
    // Start is held back because it decides about the notice from the two flags, which therefore
    // have to be set first.
    o.start = false;
    GameHarness game(o);
    game.scene->questManager->tutorialClearBool = c.tutorialClear;
    game.scene->uIManager->noticeBool107 = c.noticeClosed;
    game.scene->uIManager->Start();
    EXPECT_EQ(game.scene->uIManager->noticeSet.activeSelf(), c.shown) << c.tutorialClear << c.noticeClosed;
    if (c.shown) {
      ASSERT_TRUE(game.Tap("NoticeExitBtn"));
      // Closing sets the same flag that the second row starts with, which is the state in which a
      // start shows no notice.
      EXPECT_TRUE(game.scene->uIManager->noticeBool107);
      EXPECT_FALSE(game.scene->uIManager->noticeSetFadeBlack.activeSelf());
    }
  }
}

TEST_F(ShellTest, TheLanguageChoiceSwitchesAndClosesThePanel) {
  ui.LocalizationUiCall();
  EXPECT_TRUE(ui.localizationSet.activeSelf());
  ASSERT_TRUE(game.Tap("Language_English"));
  EXPECT_EQ(game.services.localization->CurrentLanguage(), "English");
  EXPECT_FALSE(ui.localizationSet.activeSelf());
  EXPECT_FALSE(ui.localizationSetFadeBlack.activeSelf());
  // The labels change at once, with no frame stepped, and this includes the quit dialog, which is
  // not open here.
  EXPECT_EQ(game.Find("OptionTitle").text(), "- Options -");
  EXPECT_EQ(game.Find("SaveNExitBtnTxt").text(), "Save & Quit");
  EXPECT_EQ(game.Find("SaveExitDesc").text(), "Save and quit the game, meow?");

  // A name the facility does not know leaves the language; the panel closes all the same.
  ui.LocalizationUiCall();
  // Called directly, as it takes any name. English staying in place shows that an unknown name
  // does not fall back to a default language.
  ui.ApplyLanguage("Klingon");
  EXPECT_EQ(game.services.localization->CurrentLanguage(), "English");
  EXPECT_FALSE(ui.localizationSet.activeSelf());
  ui.ApplyLanguage("Korean");
  EXPECT_EQ(game.Find("OptionTitle").text(), "- 설정 -");
}

TEST_F(ShellTest, ShopListsSlideAndTheWideScreenMovesTheCafeOnce) {
  platform::World& w = game.engine.objects;
  ui.bookCafeContent = {w.Create("CafeList0"), w.Create("CafeList1")};
  ui.kitchenContent = {w.Create("KitchenList")};
  ui.comicBookContent = {w.Create("ComicList")};
  struct Case {
    int view;
    std::vector<GameObject>* list;
    float x;
  };
  const Case cases[] = {{0, &ui.bookCafeContent, -230}, {1, &ui.bookCafeContent, 230}, {2, &ui.kitchenContent, -230},
                        {3, &ui.kitchenContent, 230},   {4, &ui.comicBookContent, -230}, {5, &ui.comicBookContent, 230}};
  // Views come in pairs: view / 2 picks the list, an even view slides it to -230 and an odd one to
  // 230. View 3, for example, moves the kitchen list to 230. As the sides alternate, every list
  // really has to travel in its second row.
  for (const Case& c : cases) {
    ui.MoreViewMove(c.view);
    game.RunFor(0.55);
    for (GameObject o : *c.list) EXPECT_FLOAT_EQ(o.localPosition().x, c.x) << c.view;
  }
  // View 6 belongs to no list, so the comic list stays where view 5 put it.
  ui.MoreViewMove(6);
  game.RunFor(0.55);
  EXPECT_FLOAT_EQ(ui.comicBookContent[0].localPosition().x, 230);

  // Only a width of exactly 1440 moves the cafe; one pixel less or more leaves it alone. Fresh
  // objects are made for each width, so a move from one pass cannot leak into the next.
  for (int width : {1439, 1440, 1441}) {
    ui.tableSet = {w.Create("Table0"), w.Create("Table1")};
    ui.sittingCusion = {w.Create("Cushion0"), w.Create("Cushion1")};
    ui.catTargetMove = {w.Create("Target")};
    for (GameObject o : ui.tableSet) o.SetLocalPosition({10, 5, 0});
    ui.width = width;
    ui.WideScreenLayout();
    const bool wide = width == 1440;
    // The tables begin at y = 5, which shows that they are placed at -90 and not lowered by 90, as
    // that would give -85. Their x must stay at 10.
    for (GameObject o : ui.tableSet) EXPECT_FLOAT_EQ(o.localPosition().y, wide ? -90 : 5) << width;
    for (GameObject o : ui.tableSet) EXPECT_FLOAT_EQ(o.localPosition().x, 10);
    for (GameObject o : ui.sittingCusion) EXPECT_FLOAT_EQ(o.localPosition().y, wide ? 80 : 0) << width;
    EXPECT_FLOAT_EQ(ui.catTargetMove[0].localPosition().x, wide ? 150 : 0) << width;
  }
}

}  // namespace
}  // namespace game
