// Pictures of a player's way in: the loading scene passes to the cafe, the options open, the language
// switches. Written as PNG files to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "frame/LoadingManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/TestSession.h"
#include "missions/QuestManager.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "root/Session.h"

namespace game {
namespace {

class ShellPictureTest : public ::testing::Test {
 protected:
  void Frame() {
    test.engine.Step(test.engine.FrameInterval());
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  bool Tap(const char* name) { return platform::Input::Tap(test.engine.objects.FindByName(name)); }
  std::string Shot(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    EXPECT_TRUE(screen.Valid());
    screen.Draw(test.engine.objects);
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(screen.SavePng(path));
    std::printf("picture: %s\n", path.c_str());
    return path;
  }

  TestSession test{[] {
    TestSessionOptions o;
    o.realHttp = true;  // the version text shipped with the game, read through its file address
    return o;
  }()};
};

TEST_F(ShellPictureTest, FromTheLoadingSceneToTheOptionsInKoreanAndEnglish) {
  // A player who has finished the tutorial, so the cafe shows rather than the opening story.
  test.scene->questManager->tutorialClearBool = true;
  test.session->BootLoading();
  LoadingManager& loader = *test.scene->loadingManager;
  // The version answer arrives in real time: bound the wait by the clock on the wall.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!loader.sliderUI.activeSelf() && std::chrono::steady_clock::now() < deadline) Frame();
  ASSERT_TRUE(loader.sliderUI.activeSelf()) << "the shipped version matches the app's";
  Frame();
  Shot("shell_loading.png");
  for (int i = 0; i < 60 * 3 && !test.session->GameSceneLoaded(); ++i) Frame();  // the bar: under 3 s
  ASSERT_TRUE(test.session->GameSceneLoaded());

  UIManager& ui = *test.scene->uIManager;
  if (ui.noticeSet.activeSelf()) {
    ASSERT_TRUE(Tap("NoticeExitBtn"));
  }
  // The narrator greets the returning player: tap the lines away.
  for (int i = 0; i < 10 && test.engine.objects.FindByName("TalkSet").activeSelf(); ++i) {
    Tap("TalkSet");
    Frame();
  }
  Frame();
  Shot("shell_cafe.png");
  ASSERT_TRUE(Tap("OptionBtn"));
  Frame();
  EXPECT_EQ(test.engine.objects.FindByName("OptionTitle").text(), "- 설정 -");
  Shot("shell_options_ko.png");

  ASSERT_TRUE(Tap("LanguageBtn"));
  Frame();
  Shot("shell_languages.png");
  ASSERT_TRUE(Tap("Language_English"));
  Frame();
  EXPECT_EQ(test.services.localization->CurrentLanguage(), "English");
  EXPECT_TRUE(ui.optionSet.activeSelf());
  EXPECT_EQ(test.engine.objects.FindByName("OptionTitle").text(), "- Options -");
  Shot("shell_options_en.png");
}

}  // namespace
}  // namespace game
