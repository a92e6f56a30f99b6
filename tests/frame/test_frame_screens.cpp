// The shell the frame builds: the tip jar's coins stand at their rest places from the start, so the
// first collect of a run flies them from where every later collect does.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "harness/GameHarness.h"

namespace game {
namespace {

TEST(FrameScreens, TipJarCoinsRestInTheirPlacesFromTheStart) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  platform::GameObject box = h.scene->gameManager->autoMoneyMoveBox;
  ASSERT_EQ(box.childCount(), 10);
  EXPECT_FALSE(box.activeSelf());
  const platform::Vec3 first{-13, 3, 0}, second{-62, 3, 0}, last{-60, -42, 0};
  EXPECT_EQ(box.GetChild(0).localPosition(), first);
  EXPECT_EQ(box.GetChild(1).localPosition(), second);
  EXPECT_EQ(box.GetChild(9).localPosition(), last);
  for (int i = 0; i < box.childCount(); ++i) EXPECT_FALSE(box.GetChild(i).activeSelf()) << i;
}

}  // namespace
}  // namespace game
