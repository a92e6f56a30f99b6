#pragma once
// Targets and rewards of the cumulative missions by level. Powers are single precision, cut toward zero
// before they multiply the row's base; products that would leave 32 bits are held at INT32_MAX.
#include <cstdint>

namespace game::mission_formulas {

// Cap of the worker wake-up row's reward.
inline constexpr std::int32_t kWakeUpRewardCap = 10000;

// The count row `row` (0-42) must reach at `level`, with the row's base target `funcCnt`.
// Whole in every case: a power-grown target, or level + funcCnt for the rows that grow by one.
double MissionTarget(int row, float level, int funcCnt);

// The money a claim of row `row` pays at `level`, with the row's base reward `reward`.
std::int32_t MissionReward(int row, float level, int reward);

// True for the rows whose target grows by one a level (new cats, books, recipes, wake-ups, adverts).
bool IsLinearRow(int row);

}  // namespace game::mission_formulas
