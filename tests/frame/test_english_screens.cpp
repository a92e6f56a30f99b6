// After the player switches to English, no Korean stays on the screens a new player opens first: the shop
// (every tab and page), its item and background windows, its help, the quest window and the options.
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "frame/UIManager.h"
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

// Hangul syllables, jamo and compatibility jamo, read from UTF-8.
bool HasHangul(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    size_t n = 1;
    if (c >= 0xF0) code = c & 0x07, n = 4;
    else if (c >= 0xE0) code = c & 0x0F, n = 3;
    else if (c >= 0xC0) code = c & 0x1F, n = 2;
    for (size_t k = 1; k < n && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F))
      return true;
  }
  return false;
}

void CollectKorean(GameObject o, const std::string& path, std::vector<std::string>& found) {
  if (!o.activeSelf()) return;
  const std::string here = path.empty() ? o.name() : path + "/" + o.name();
  if (const platform::Text* text = o.GetText(); text && text->enabled && HasHangul(text->text))
    found.push_back(here + ": " + text->text);
  for (int i = 0; i < o.childCount(); ++i) CollectKorean(o.GetChild(i), here, found);
}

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
    std::vector<std::string> found;
    for (uint32_t root : game.engine.objects.Roots()) CollectKorean(game.engine.objects.Handle(root), "", found);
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
