// The worker figures on screen: the serving cat drawn on the cafe floor while it works a turn.
#include "workers/WorkerFixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/render/render.h"
#include "workers/ArbeitCat.h"
#include "platform/localization.h"
#include "missions/QuestManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"

namespace game {
namespace {

TEST_F(WorkerTest, ServingCatIsDrawnOnTheCafeFloorAtWork) {
  h.scene->questManager->tutorialClearBool = true;  // past the opening story
  Hire(0);
  ShowWishes(true, false);
  Boot();
  RunTo(11.2);
  ASSERT_TRUE(Flag(0, "isWork"));
  // The player has closed the start's notice and greeting: the floor is in view.
  h.scene->uIManager->NoticeSetUIExit();
  h.scene->talkManager->talkSet.SetActive(false);
  h.Frames(1);

  platform::HeadlessScreen screen(540, 960);
  if (!screen.Valid()) GTEST_SKIP() << "no renderer on this machine";
  screen.Draw(h.engine.objects);
  const char* keep = std::getenv("CATCAFE_SHOT_DIR");
  const std::string dir = keep ? keep : h.dataDir();
  ASSERT_TRUE(screen.SavePng(dir + "/serving_cat_at_work.png"));

  // The figure stands between the counter's two patrol points; half-size picture, y down.
  const platform::Vec3 at = a.bookCafeArbeitCat[0].position();
  const int px = static_cast<int>((at.x + 540) / 2), py = static_cast<int>((960 - at.y) / 2);
  const uint32_t floor = screen.PixelAt(5, 480);
  int differing = 0;
  for (int y = py - 20; y <= py + 20; y += 4)
    for (int x = px - 20; x <= px + 20; x += 4) differing += screen.PixelAt(x, y) != floor ? 1 : 0;
  EXPECT_GT(differing, 60);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(WorkerTest, CookIsDrawnOverTheRiceCookerForThreeSecondsThenUnderItsPlace) {
  Hire(2);
  platform::GameObject kitchenPlace = a.toriInitParent;
  kitchen.riceCookerMachine[0].SetActive(true);
  platform::GameObject machines = a.riceCookerParent;
  ASSERT_EQ(machines, kitchen.riceCookerMachine[0].parent());
  kitchenPlace.SetActive(true);  // figures walk and touch only in the place on show
  Boot();

  // Its third leg, to the work spot in front of the rice cooker, brushes the cooker.
  platform::GameObject cook = a.bookCafeArbeitCat[2];
  double reached = -1;
  for (int frame = 0; frame < 60 * 15 && reached < 0; ++frame) {
    h.Frames(1);
    if (cook.parent() == machines) reached = h.engine.scheduler.Time() - startTime;
  }
  ASSERT_GE(reached, 10.0);
  EXPECT_LT(reached, 12.0);
  EXPECT_EQ(cook.GetSiblingIndex(), machines.childCount() - 1);  // over every machine
  h.RunFor(2.9);
  EXPECT_EQ(cook.parent(), machines);
  h.RunFor(0.2);
  EXPECT_EQ(cook.parent(), kitchenPlace);
  EXPECT_EQ(cook.GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The description window of a hired serving cat at grade B, drawn over the cafe.
TEST_F(WorkerTest, DescriptionWindowIsDrawnOverTheCafe) {
  h.services.localization->SetCurrentLanguage("English");
  h.scene->questManager->tutorialClearBool = true;
  Hire(0);
  a.bookCafeArbeitCatGrade = 1;
  a.bookCafeArbeitCatExp = 120;
  a.bookCafeArbeitCatLevelExp = 960;
  Boot();
  gm.SetMoney(9000);
  h.RunFor(0.6);  // the new day's check-in board opens first; the window opened after it goes over it
  a.ArbeitShopDescPopUp(0);
  h.RunFor(0.6);
  h.scene->talkManager->talkSet.SetActive(false);  // the quest line's first line is up; the picture is of the window
  platform::HeadlessScreen screen(540, 960);
  if (!screen.Valid()) GTEST_SKIP() << "no renderer on this machine";
  screen.Draw(h.engine.objects);
  const char* keep = std::getenv("CATCAFE_SHOT_DIR");
  ASSERT_TRUE(screen.SavePng((keep ? keep : h.dataDir()) + std::string("/worker_description.png")));
  EXPECT_EQ(a.arbeitCatNameDescTxt.text(), "Walnut");
  EXPECT_EQ(a.arbeitCatExpSliderTxt.text(), "120 / 960");
  // The window's cream at its upper left corner, in place of the floor.
  const uint32_t corner = screen.PixelAt((540 - 470) / 2 + 6, (960 - 750) / 2 + 6);
  EXPECT_GT((corner >> 16) & 0xFF, 0xF0u);
  EXPECT_GT((corner >> 8) & 0xFF, 0xE8u);
}

}  // namespace
}  // namespace game
