// The comic room's catch-ups, tiers and tips on the rig.
#include <gtest/gtest.h>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "harness/RigTest.h"

namespace game {
namespace {

using Harness = RigTest;

TEST_F(Harness, ComicRoomTipsForALongAbsenceStopAtTheCap) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.comicBookMoneyPerSec = 1000;
  comic.comicBookMoneyPerSecMax = 50'000;
  comic.comicBookAutoMoney = -5;
  AwayFor(60 * 24 * 3600);  // 60 days: the 32-bit product would wrap
  comic.AutoMoneyCheck();
  EXPECT_EQ(comic.comicBookAutoMoney, 50'000);
}

TEST_F(Harness, ComicRoomRentalCatchUp) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.bookRentalTime.assign(500, 0.0f);
  comic.bookRentalBookSelfBool = {true, true, true, false, false, false};
  comic.bookRentalingIndex = {0, 1, 2, 0, 0, 0};
  comic.bookRentalTime[0] = 100;
  comic.bookRentalTime[1] = 30;
  comic.bookRentalTime[2] = 30000;  // longer than any rental: not a real one
  AwayFor(40);
  comic.RentalTimePauseCheck();
  EXPECT_FLOAT_EQ(comic.bookRentalTime[0], 60);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[1], 0);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[2], 0);

  comic.bookRentalingIndex[0] = 9999;  // a damaged save: skipped, not read past the list
  comic.RentalTimePauseCheck();
}

TEST_F(Harness, ComicRoomTierShowsOnlyItsOwnSlot) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  for (int i = 0; i < 6; ++i) comic.gate.push_back(Obj("gate"));
  for (int i = 0; i < 4; ++i) comic.gateUseImg.push_back(Obj("gateUse"));
  comic.GateBuyUpgrade(6802);
  ASSERT_EQ(comic.gateBool.size(), 100u);
  EXPECT_TRUE(comic.gateBool[1]);
  EXPECT_TRUE(comic.gate[1].activeSelf() && comic.gate[2].activeSelf());
  EXPECT_FALSE(comic.gate[0].activeSelf() || comic.gate[3].activeSelf());
  EXPECT_TRUE(comic.gateUseImg[1].activeSelf());

  comic.GateBuyUpgrade(6001);  // a bookshelf id leaves the gate as it is
  EXPECT_TRUE(comic.gateBool[1]);
  EXPECT_TRUE(comic.gate[1].activeSelf());
  comic.NOneBookSelfBuyUpgrade(6802);
  EXPECT_TRUE(comic.nOneBookSelfBool.empty());

  comic.GateBuyUpgrade(6801);
  EXPECT_TRUE(comic.gateBool[0]);
  EXPECT_FALSE(comic.gateBool[1]);
  EXPECT_FALSE(comic.gate[1].activeSelf());
  EXPECT_TRUE(comic.gate[0].activeSelf());
}

TEST_F(Harness, ComicRoomTipsPayOncePerFlight) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.comicBookAutoMoney = 300;
  comic.ComicBookAutoMoneyGet("Ad");
  comic.ComicBookAutoMoneyGet("Ad");  // a second tap while the coins fly
  EXPECT_EQ(comic.comicBookAutoMoney, 0);
  EXPECT_EQ(gameManager.Money(), 0);  // paid when the coins land
  engine.RunFor(2.5);
  EXPECT_EQ(gameManager.Money(), 600);
}

}  // namespace
}  // namespace game
