// Cumulative claims on a rig: each claim pays the row at its stored level and raises the level by one,
// testing the target itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "missions/MissionManager.h"
#include "platform/kv_store.h"
#include "platform/sound.h"

namespace game {
namespace {

class MissionClaimTest : public ::testing::Test {
 protected:
  MissionClaimTest() { missions.Generated(); }

  // The money one claim of `row` pays.
  int64_t Claim(int row) {
    const int64_t before = gm.Money();
    missions.MissionRewardCharge(row);
    return gm.Money() - before;
  }

  int Rewards() const {
    int n = 0;
    for (const std::string& e : rig.owned.sound->EventNames()) n += e == "Reward";
    return n;
  }

  SceneRig rig;
  MissionManager& missions = *rig.scene->missionManager;
  GameManager& gm = *rig.scene->gameManager;
  platform::KeyValueStore& store = *rig.owned.store;
};

TEST_F(MissionClaimTest, FortyFivePickUpsAllowThreeClaimsThenTheTargetIsSixty) {
  missions.SetMoneyRamassageCnt(45);
  EXPECT_EQ(Claim(0), 100);
  EXPECT_EQ(Claim(0), 200);
  EXPECT_EQ(Claim(0), 300);
  EXPECT_FLOAT_EQ(missions.MoneyRamassageLevel(), 4.0f);
  EXPECT_EQ(missions.MissionTarget(0), 60);
  EXPECT_EQ(Claim(0), 0);  // 45 is short of 60: the claim pays nothing and keeps the level
  EXPECT_FLOAT_EQ(missions.MoneyRamassageLevel(), 4.0f);
  EXPECT_EQ(missions.MoneyRamassageCnt(), 45);  // claims never touch the counter
  EXPECT_EQ(Rewards(), 3);
}

TEST_F(MissionClaimTest, WakeUpRowPaysAtMostTenThousand) {
  missions.SetWakeUpArbeitCatCnt(1000);
  missions.SetWakeUpArbeitCatLevel(66.0f);
  EXPECT_EQ(Claim(24), 9900);
  EXPECT_FLOAT_EQ(missions.WakeUpArbeitCatLevel(), 67.0f);
  EXPECT_EQ(Claim(24), 10000);
}

TEST_F(MissionClaimTest, PerCatRowRaisesItsListEntryAndNoKey) {
  missions.CatKindVisitCnt[20] = 5;
  EXPECT_EQ(Claim(30), 100);
  EXPECT_FLOAT_EQ(missions.CatKindVisitLevel[20], 2.0f);
  EXPECT_FLOAT_EQ(missions.CatKindVisitLevel[19], 1.0f);
  EXPECT_EQ(Claim(30), 0);  // level 2 asks for 10 visits
  missions.CatKindVisitCnt[16] = 5;
  EXPECT_EQ(Claim(26), 100);
  EXPECT_FLOAT_EQ(missions.CatKindVisitLevel[16], 2.0f);
  for (const char* key : {"CatKindVisitLevel", "MoneyRamassageLevel", "TotalCatVisitLevel"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
}

TEST_F(MissionClaimTest, GardenLevelStoredAsZeroPaysLevelOneAndStoresTwo) {
  missions.SetSilverVineWaterCntLevel(0.0f);
  missions.silverVineWaterCnt = 5;
  EXPECT_EQ(Claim(42), 100);
  EXPECT_FLOAT_EQ(missions.SilverVineWaterCntLevel(), 2.0f);
}

TEST_F(MissionClaimTest, RowsOutsideTheTableAndRowsShortOfTheirTargetPayNothing) {
  missions.SetMoneyRamassageCnt(9);
  for (int row : {-1, 43, 1000, 0}) EXPECT_EQ(Claim(row), 0) << row;
  EXPECT_FLOAT_EQ(missions.MoneyRamassageLevel(), 1.0f);
  EXPECT_EQ(Rewards(), 0);
  missions.SetNewCatVisitCnt(1);  // row 1's first target is level 1 + 0
  EXPECT_EQ(Claim(1), 1000);
}

TEST_F(MissionClaimTest, ClaimAddsToMoneyWithoutWrapping) {
  gm.SetMoney(INT64_MAX - 50);
  missions.SetMoneyRamassageCnt(10);
  missions.MissionRewardCharge(0);
  EXPECT_EQ(gm.Money(), INT64_MAX);
}

}  // namespace
}  // namespace game
