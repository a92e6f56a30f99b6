// The buttons round the cafe's top corners during the tutorial: each one where a finger can reach it,
// none drawn over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/input.h"

namespace game {
namespace {

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST(CafeCorners, TheTutorialsButtonsUnderTheTopBarDoNotOverlap) {
  GameHarness::Options o;
  o.language = "English";
  GameHarness game(o);
  QuestManager& quest = *game.scene->questManager;
  game.RunFor(2.0);  // the intro's first page fades in
  for (int page = 1; page <= 8; ++page) ASSERT_TRUE(game.Tap(quest.plusBtn)) << page;
  game.RunFor(2.1);  // the last page fades out and the tutorial begins
  ASSERT_FALSE(quest.tutorialAnimationSet.activeInHierarchy());
  ASSERT_TRUE(quest.tutorialSkipBtn.activeInHierarchy()) << "a new player's cafe";
  // The garret's plate and its way up take turns in one spot; each is checked against the rest.
  const std::vector<std::string> names = {"TutorialSkipBtn", "CashShopBtn", "BagBtn",      "OpenGarretBtn",
                                          "GarretMoveBtn",   "CatQuestBtn", "OptionBtn",   "DayCheckBtn",
                                          "AutoMoneyTipBtn"};
  std::vector<platform::GameObject> buttons;
  for (const std::string& name : names) {
    buttons.push_back(game.Find(name));
    ASSERT_TRUE(buttons.back().IsValid()) << name;
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const CanvasRect a = RectOnCanvas(buttons[i]);
    EXPECT_TRUE(a.left >= -540 && a.right <= 540 && a.bottom >= -960 && a.top <= 960) << names[i] << " is cut off";
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      if (names[i] == "OpenGarretBtn" && names[j] == "GarretMoveBtn") continue;
      EXPECT_FALSE(Overlap(a, RectOnCanvas(buttons[j]))) << names[i] << " and " << names[j];
    }
  }
  // Past the first lines, a finger on the Skip button reaches it.
  TalkManager& talk = *game.scene->talkManager;
  for (int i = 0; i < 10 && talk.talkSet.activeSelf(); ++i) game.Tap(talk.talkSet);
  game.RunFor(1.0);
  const platform::Vec2 skip = RectOnCanvas(quest.tutorialSkipBtn).Centre();
  EXPECT_EQ(platform::Input::ButtonAt(game.engine.objects, skip).name(), "TutorialSkipBtn");
}

}  // namespace
}  // namespace game
