#include "missions/mission_formulas.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace game::mission_formulas {

namespace {

struct Growth {
  float target;  // base of the target's power
  float reward;  // base of the reward's power
};

// The growth of a row whose target is a power of its level.
Growth PowerGrowth(int row) {
  if (row == 0) return {1.6f, 1.45f};
  if (row == 2) return {1.58f, 1.45f};
  if (row >= 3 && row <= 5) return {1.6f, 1.5f};
  if (row == 42) return {1.7f, 1.7f};
  return {1.7f, 1.45f};  // one story cat's visits
}

// base * trunc(growth^level), the power in single precision.
std::int32_t Grown(int base, float growth, float level) {
  const std::int32_t steps = platform::TruncateToInt32(static_cast<double>(std::pow(growth, level)));
  return platform::SaturateToInt32(static_cast<std::int64_t>(base) * steps);
}

}  // namespace

bool IsLinearRow(int row) { return row == 1 || (row >= 22 && row <= 25); }

double MissionTarget(int row, float level, int funcCnt) {
  if (IsLinearRow(row)) return static_cast<double>(level + static_cast<float>(funcCnt));
  return static_cast<double>(Grown(funcCnt, PowerGrowth(row).target, level));
}

std::int32_t MissionReward(int row, float level, int reward) {
  if (IsLinearRow(row)) {
    const std::int32_t pay = platform::TruncateToInt32(static_cast<double>(level * static_cast<float>(reward)));
    return row == 24 ? std::min(pay, kWakeUpRewardCap) : pay;
  }
  return Grown(reward, PowerGrowth(row).reward, level);
}

}  // namespace game::mission_formulas
