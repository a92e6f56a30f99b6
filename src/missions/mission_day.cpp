#include "missions/mission_day.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/format.h"

namespace game::mission_day {

namespace {

bool IsEightDigitDate(std::int32_t date) { return date >= 10000000 && date <= 99999999; }

// The stored day as a date, when it is exactly eight digits.
std::optional<std::int32_t> ReadDay(const std::string& day) {
  if (day.size() != 8) return std::nullopt;
  if (!std::all_of(day.begin(), day.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  return platform::ParseInt32(day);
}

// A month of 10-12 keeps its two digits and the day lost its "0"; otherwise the month did.
std::string Widen(const std::string& day) {
  if (day[4] == '1') return day.substr(0, 6) + "0" + day.substr(6);
  return day.substr(0, 4) + "0" + day.substr(4);
}

}  // namespace

bool DayTest(std::string& storedDay, std::int32_t today) {
  if (storedDay.empty()) storedDay = platform::ToText(today);
  if (storedDay.size() == 7) storedDay = Widen(storedDay);
  if (!IsEightDigitDate(today)) return false;
  const std::optional<std::int32_t> stored = ReadDay(storedDay);
  return !stored || *stored != today;
}

}  // namespace game::mission_day
