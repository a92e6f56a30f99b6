#pragma once
// The new-day test on the stored day (yyyymmdd text) against today's network date.
#include <cstdint>
#include <string>

namespace game::mission_day {

// Runs the test and says whether a new day has begun (a reset is due). On the way it fills an empty
// stored day with today's date text (no reset: the first day a game sees), and widens a seven-digit day
// whose one-digit month or day lost its "0" (2020915 -> 20200915, 2020105 -> 20201005).
// A reset is due when the stored day is not eight digits (damaged, or "0" from before the network date
// arrived) or differs from today; a later stored day counts too, so a clock set back cannot hold resets off.
// While today's date is not known yet (not eight digits, such as 0) no reset is due.
bool DayTest(std::string& storedDay, std::int32_t today);

}  // namespace game::mission_day
