// The bag window and the catnip pop-up drawn headless.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "harness/GameHarness.h"
#include "shop/DayCheckManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"

namespace game {
namespace {

uint32_t PixelOver(const platform::HeadlessScreen& screen, platform::GameObject o) {
  const platform::Vec3 at = o.position();
  return screen.PixelAt(static_cast<int>((at.x + 540) / 2), static_cast<int>((960 - at.y) / 2));
}

TEST(BagPicture, TheBagShowsItsSlotsAndTheCatnipListItsCats) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  BagManager& bag = *h.scene->bagManager;
  h.ClearTutorial();
  h.scene->dayCheckManager->toDayCheckBool = true;  // checked in today: no board at start
  h.Boot();
  bag.catNip = 2;
  bag.sandWatch10Min = 1;
  bag.cookBooster20Cnt = 3;
  bag.silverVineFruit2 = 5;
  bag.silverVineWaterPlus = 1;
  h.scene->bookCafeManager->guestCatFirstVisitBool.assign(39, false);
  for (int g : {0, 1, 2, 5, 24}) h.scene->bookCafeManager->guestCatFirstVisitBool[static_cast<size_t>(g)] = true;

  ASSERT_TRUE(h.Tap(bag.bagPosition));
  ASSERT_TRUE(h.Tap(bag.items[0]));
  h.Frames(2);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "bag_window.png"));
  // A lit slot is drawn over the window; an empty place of the grid is the window's own colour.
  const uint32_t window = PixelOver(screen, bag.items[1]);
  EXPECT_NE(PixelOver(screen, bag.items[0]), window);
  EXPECT_NE(PixelOver(screen, bag.itemUseBtn), window);

  ASSERT_TRUE(h.Tap(bag.itemUseBtn));
  h.Frames(2);
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "bag_catnip.png"));
  EXPECT_NE(PixelOver(screen, bag.catNipUseCatImg[5]), PixelOver(screen, bag.catNipUseCatImg[6]));
}

TEST(BagPicture, TheLessonPointsAtTheBagButton) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  BagManager& bag = *h.scene->bagManager;
  h.ClearTutorial();
  h.scene->dayCheckManager->toDayCheckBool = true;  // checked in today: no board at start
  h.Boot();
  h.scene->uIManager->NoticeSetUIExit();  // the start's notice
  h.owned.store->SetInt("CatNipTutoTalkIndex", 8);
  bag.catNipTutorialBool = true;
  bag.CatNipTutorialGenerate();  // step 8: the hand and the frame go to the bag button
  h.RunFor(1.1);
  const platform::Vec3 frame = bag.tutorialWhite.position();
  const platform::Vec3 button = bag.bagPosition.position();
  EXPECT_NEAR(frame.x, button.x, 1);
  EXPECT_NEAR(frame.y, button.y, 1);
  EXPECT_NEAR(bag.tutorialWhite.lossyScale().x * 110, bag.bagPosition.sizeDelta().x, 1);
  EXPECT_TRUE(bag.tutorialBlack.activeInHierarchy());
  EXPECT_EQ(bag.tutorialBlack.position(), (platform::Vec3{0, 0, 0}));
  EXPECT_EQ(bag.tutorialBlack.parent().name(), "TopBar");
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "bag_lesson.png"));
  // The floor is dimmed while the bag button is not.
  const uint32_t dimmed = screen.PixelAt(270, 700);
  bag.tutorialBlack.SetActive(false);
  screen.Draw(h.engine.objects);
  EXPECT_NE(screen.PixelAt(270, 700), dimmed);
}

}  // namespace
}  // namespace game
