// After the player switches to English, no Korean stays on the screens a new player opens first: the shop
// (every tab and page), its item and background windows, its help, the quest window and the options.
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "frame/UIManager.h"
#include "harness/LabelChecks.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

using platform::GameObject;

class EnglishScreensTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }
  void SetUp() override {
    game.ClearTutorial();
    game.scene->dayCheckManager->toDayCheckBool = true;
    ui.noticeBool107 = true;
    game.Boot();  // built and started in Korean
    game.Frames(2);
    // The player's way: the options, their language list, "English".
    ui.OptionUICall();
    ui.LocalizationUiCall();
    game.Frames(2);
    ASSERT_TRUE(game.Tap("Language_English"));
    ui.OptionUIExit();
    items.FadeBlickExit();
    game.Frames(2);
  }
  // Every shown label that still has Korean in it, with where it was seen.
  std::vector<std::string> KoreanOnScreen(const std::string& where) {
    std::vector<std::string> found = ShownHangul(game.engine.objects);
    for (std::string& f : found) f = where + " | " + f;
    return found;
  }
  void Expect(const std::string& where) {
    game.Frames(2);
    for (const std::string& f : KoreanOnScreen(where)) ADD_FAILURE() << f;
  }

  GameHarness game{Options()};
  UIManager& ui = *game.scene->uIManager;
  ItemManager& items = *game.scene->itemManager;
  QuestManager& quest = *game.scene->questManager;
};

TEST_F(EnglishScreensTest, NoKoreanStaysInTheShopItsWindowsTheQuestWindowOrTheOptions) {
  ASSERT_EQ(game.services.localization->CurrentLanguage(), "English");
  Expect("cafe floor");

  items.CommonUpgradePopUpCall("BookCafe");
  const char* pages[] = {"Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Special"};
  for (const char* page : pages) {
    items.InteriorBottomTabChange(page);
    Expect(std::string("shop interior ") + page);
  }
  platform::HeadlessScreen screen(540, 960);
  screen.Draw(game.engine.objects);
  EXPECT_TRUE(screen.SavePng(::testing::TempDir() + "english_shop_" + std::to_string(getpid()) + ".png"));
  for (int tab = 1; tab < 4; ++tab) {
    items.TopTabChange(tab);
    Expect("shop top tab " + std::to_string(tab));
  }
  items.TopTabChange(0);

  // The item windows of each list, unowned and owned.
  struct Window {
    const char* what;
    std::function<void()> open;
  };
  const Window windows[] = {
      {"counter", [&] { items.SelectBookCafeItemPopUp(0); }},
      {"table", [&] { items.SelectBookCafeItemPopUp(9); }},
      {"coffee machine", [&] { items.SelectKitchenItemPopUp(0); }},
      {"kitchen row 1", [&] { items.SelectKitchenItemPopUp(1); }},
      {"first recipe", [&] { items.SelectRecipeItemPopUp(0); }},
      {"first book", [&] { items.SelectComicBookItemPopUp(0); }},
      {"comic room row", [&] { items.SelectComicBookRoomItemPopUp(0); }},
      {"owned book", [&] { items.SelectComicBookItemConFirmPopUp(0); }},
      {"owned recipe", [&] { items.SelectRecipeItemConFirmPopUp(0); }},
      {"owned cafe row", [&] { items.SelectBookCafeItemConfirmPopUp(0); }},
  };
  for (const Window& w : windows) {
    w.open();
    game.RunFor(0.6);
    Expect(std::string("item window ") + w.what);
    items.ItemPopUpExit();
    game.RunFor(0.6);
  }
  items.InteriorBottomTabChange("Special");
  items.SelectSpecialItemPopup(0);
  game.RunFor(0.6);
  Expect("background window");
  items.ItemPopUpExit();
  game.RunFor(0.6);
  items.QuestionSetUICall();
  Expect("shop help");
  items.QuestionSetUIExit();
  items.FadeBlickExit();
  game.Frames(2);

  quest.QuestInIt();
  Expect("quest window");
  quest.QuestSetExit();
  items.FadeBlickExit();

  ui.OptionUICall();
  game.RunFor(0.6);
  Expect("options");
}

}  // namespace
}  // namespace game
