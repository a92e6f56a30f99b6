/*
 * Checks how the target and the reward of a cumulative mission follow from its row, its level and
 * the row's base numbers. The fixture builds the mission table anew for each test, and the bases
 * come from that table, so a change to a tested row there shows up here too. Growth over the first
 * levels, the cap on one row and the hold at the largest int are tested apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "missions/mission_formulas.h"
#include "missions/mission_tables.h"

namespace game {
namespace {

using mission_formulas::MissionReward;
using mission_formulas::MissionTarget;

class MissionFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override { mission_tables::CumulativeMissionGenerate(rows); }
  std::vector<MissionVO> rows;
};

// Targets and rewards at levels 1-6, one row of every group.
TEST_F(MissionFormulaTest, TargetsAndRewardsOfEveryGroupAtLevelsOneToSix) {
  // Entry 0 is level 1. Rows 1 and 22 to 25 grow evenly: row 24 at level 6 pays 6 * 150 = 900. Row
  // 42 pays 100 times the whole part of 1.7^level: 1.7^5 is about 14.2, so 1400.
  struct Case {
    int row;
    int targets[6];
    int rewards[6];
  };
  const Case cases[] = {
      {0, {10, 20, 40, 60, 100, 160}, {100, 200, 300, 400, 600, 900}},
      {1, {1, 2, 3, 4, 5, 6}, {1000, 2000, 3000, 4000, 5000, 6000}},
      {2, {3, 6, 9, 18, 27, 45}, {150, 300, 450, 600, 900, 1350}},
      {3, {15, 30, 60, 90, 150, 240}, {50, 100, 150, 250, 350, 550}},
      {4, {10, 20, 40, 60, 100, 160}, {100, 200, 300, 500, 700, 1100}},
      {5, {15, 30, 60, 90, 150, 240}, {100, 200, 300, 500, 700, 1100}},
      {6, {5, 10, 20, 40, 70, 120}, {100, 200, 300, 400, 600, 900}},
      {41, {5, 10, 20, 40, 70, 120}, {100, 200, 300, 400, 600, 900}},
      {22, {1, 2, 3, 4, 5, 6}, {400, 800, 1200, 1600, 2000, 2400}},
      {23, {1, 2, 3, 4, 5, 6}, {500, 1000, 1500, 2000, 2500, 3000}},
      {24, {1, 2, 3, 4, 5, 6}, {150, 300, 450, 600, 750, 900}},
      {25, {1, 2, 3, 4, 5, 6}, {500, 1000, 1500, 2000, 2500, 3000}},
      {42, {5, 10, 20, 40, 70, 120}, {100, 200, 400, 800, 1400, 2400}},
  };
  for (const Case& c : cases) {
    const MissionVO& row = rows[c.row];
    for (int l = 1; l <= 6; ++l) {
      const float level = static_cast<float>(l);
      EXPECT_EQ(MissionTarget(c.row, level, row._funcCnt), c.targets[l - 1]) << "row " << c.row << " level " << l;
      EXPECT_EQ(MissionReward(c.row, level, row._reward), c.rewards[l - 1]) << "row " << c.row << " level " << l;
    }
  }
}

TEST_F(MissionFormulaTest, WakeUpRewardStopsAtTenThousand) {
  const int reward = rows[24]._reward;
  // 150 * 66 is 9900; 150 * 67 would be 10050, so the cap takes over from level 67 on.
  EXPECT_EQ(MissionReward(24, 66.0f, reward), 9900);
  EXPECT_EQ(MissionReward(24, 67.0f, reward), 10000);
  EXPECT_EQ(MissionReward(24, 500.0f, reward), 10000);
  EXPECT_EQ(MissionReward(25, 67.0f, rows[25]._reward), 33500);  // only the wake-up row has a cap
}

TEST_F(MissionFormulaTest, HugeLevelsHoldAtTheLargestIntInsteadOfWrapping) {
  // 1.7^32 is some 24 million: times 100 leaves 32 bits.
  EXPECT_EQ(MissionReward(42, 32.0f, rows[42]._reward), INT32_MAX);
  // Compared as a double, which holds INT32_MAX exactly; a float would round it up to 2147483648.
  EXPECT_EQ(MissionTarget(0, 200.0f, rows[0]._funcCnt), static_cast<double>(INT32_MAX));
  // 1.7^31 is about 13.9 million, and times 100 that still fits an int.
  EXPECT_GT(MissionReward(42, 31.0f, rows[42]._reward), 0);
}

}  // namespace
}  // namespace game
