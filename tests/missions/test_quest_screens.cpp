// The tutorial's screens drawn headless: the opening story, and the first step with its hand on the
// tutorial button over the dimmed cafe.
#include <gtest/gtest.h>

#include <string>

#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "frame/TalkManager.h"
#include "missions/QuestManager.h"
#include "platform/render/render.h"

namespace game {
namespace {

constexpr int kW = 540, kH = 960;  // one pixel is two canvas units

int R(uint32_t c) { return (c >> 16) & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return c & 0xFF; }
int Brightness(uint32_t c) { return R(c) + G(c) + B(c); }

// The pixel of a canvas point.
uint32_t At(const platform::HeadlessScreen& s, float x, float y) {
  return s.PixelAt(static_cast<int>((x + 540) / 2), static_cast<int>((960 - y) / 2));
}

TEST(QuestScreens, TheIntroThenTheFirstStepWithItsHandOnTheTutorialButton) {
  GameHarness::Options options;
  options.language = "English";
  GameHarness game(options);
  QuestManager& q = *game.scene->questManager;
  platform::HeadlessScreen screen(kW, kH);
  ASSERT_TRUE(screen.Valid());

  game.RunFor(2.5);  // the intro has faded in
  screen.Draw(game.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "quest_intro.png"));
  // The dark story panel round a light picture, the top bar hidden under it.
  EXPECT_LT(Brightness(At(screen, 0, 930)), 150);
  EXPECT_GT(Brightness(At(screen, 0, 250)), 450);

  for (int page = 1; page <= 8; ++page) game.Tap(q.plusBtn);
  game.RunFor(2.05);
  game.scene->talkManager->CatTalkEnd();  // Ruzu's greeting tapped away
  game.RunFor(1.0);  // the hand has reached the tutorial button
  screen.Draw(game.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "quest_step_one.png"));
  // The cafe floor is dimmed; the hand (drawn over the dim) touches the tutorial button.
  EXPECT_LT(Brightness(At(screen, 0, 300)), 300);
  EXPECT_TRUE(HandOn(q.questPoint, q.tutorialBtn));
  const platform::Vec3 hand = q.questPoint.position();
  EXPECT_GT(Brightness(At(screen, hand.x, hand.y)), 450);

  // Two lines on, the quest window asks for the counter.
  game.Tap(q.tutorialBtn);
  game.scene->talkManager->CatTalkEnd();
  game.scene->talkManager->CatTalkEnd();
  game.Frames(1);
  ASSERT_TRUE(q.questSet.activeSelf());
  screen.Draw(game.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "quest_window.png"));
  const uint32_t cream = At(screen, -300, 0);
  EXPECT_GT(R(cream), 230);
  EXPECT_GT(G(cream), 220);
  EXPECT_GT(B(cream), 190);
}

}  // namespace
}  // namespace game
