// The cafe floor drawn headless with guests at their tables.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"

namespace game {
namespace {

TEST(CafePicture, SeatedGuestsShowAtTheirTables) {
  GameHarness::Options options;
  // The start is held back so that the owned items, the earlier visits and the active tables are
  // all in place before Boot runs.
  options.start = false;
  GameHarness h(options);
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  ItemManager& items = *h.scene->itemManager;
  items.bookBuyBool.assign(45, false);
  items.recipeBuyBool.assign(62, false);
  // Both lists are indexed by id minus the first id, so books 0 to 2 are 4001 to 4003, while the
  // step of three picks recipes 0, 3 and 6, which are 5001, 5004 and 5007.
  for (int i = 0; i < 3; ++i) {  // kinds 0-2
    items.bookBuyBool[static_cast<size_t>(i)] = true;
    items.recipeBuyBool[static_cast<size_t>(i * 3)] = true;
  }
  cafe.guestCatFirstVisitBool.assign(39, true);
  // Six first-tier tables with their cushions, as the shop shows them once bought.
  for (auto* tiers : {&cafe.nOneTable, &cafe.nTwoTable, &cafe.nThreeTable, &cafe.nFourTable, &cafe.nFiveTable,
                      &cafe.nSixTable})
    (*tiers)[0].SetActive(true);
  for (auto& seat : cafe.tableSet) seat.SetActive(true);
  h.ClearTutorial();
  h.Boot();
  h.RunFor(30);  // six guests seated, the first with their books
  if (h.scene->uIManager->noticeSet.activeSelf()) {
    ASSERT_TRUE(h.Tap("NoticeExitBtn"));  // the start's notice, closed as a player would
  }

  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  const std::string path = ::testing::TempDir() + "cafe_seated.png";
  ASSERT_TRUE(screen.SavePng(path));
  // Where seat 4's guest sits the picture is not the floor's colour.
  const platform::Vec3 seat = cafe.guestCatClone[4].position();
  // This samples pixel (20, 830), near the lower left edge and away from the seat, as the colour
  // to compare with.
  const uint32_t floor = screen.PixelAt(540 / 2 - 250, 960 / 2 + 350);
  // Canvas positions count from the centre with y upwards, pixels from the top left at half the
  // size. Canvas (100, 200) becomes pixel (320, 380).
  const uint32_t guest = screen.PixelAt(static_cast<int>((seat.x + 540) / 2), static_cast<int>((960 - seat.y) / 2));
  EXPECT_NE(guest, floor);
  EXPECT_TRUE(cafe.guestCatClone[4].activeInHierarchy());
}

TEST(CafePicture, TheKitchenShowsItsMachinesCooking) {
  GameHarness h;
  KitchenManager& kitchen = *h.scene->kitchenManager;
  for (auto* tiers : {&kitchen.coffeeMachine, &kitchen.ramenMachine, &kitchen.ovenMachine, &kitchen.popConMachine,
                      &kitchen.riceCookerMachine, &kitchen.drinkingMachine, &kitchen.friedMachine})
    (*tiers)[0].SetActive(true);
  kitchen.sink[0].SetActive(true);
  for (int i = 0; i < 5; ++i) kitchen.SinkDishesFull();
  // An order holds seat, recipe, seconds and machine. There are seven machines but six seats, so
  // machine 6 wraps round to seat 0. Ten seconds is long enough for the orders to be still cooking
  // when the picture is taken.
  for (int m = 0; m < 7; ++m) kitchen.MakeCook({m % 6, 5001, 10, m});
  h.scene->uIManager->MovePlace("Kitchen");
  h.scene->uIManager->kitchenSet.SetActive(true);
  h.scene->uIManager->bookCafeSet.SetActive(false);
  h.RunFor(4);

  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "kitchen_cooking.png"));
  EXPECT_EQ(kitchen.sinkDishesCnt, 5);
  for (int m = 0; m < 7; ++m) {
    EXPECT_TRUE(kitchen.makeRecipeItemSet[static_cast<size_t>(m)].activeInHierarchy()) << m;
    // Four of the ten seconds have run, so the fill is 0.4. The tolerance of 0.02 allows 0.2 s of
    // cooking either way.
    EXPECT_NEAR(kitchen.makeRecipeItemImg[static_cast<size_t>(m)].GetImage()->fillAmount, 0.4f, 0.02f) << m;
  }
}

}  // namespace
}  // namespace game
