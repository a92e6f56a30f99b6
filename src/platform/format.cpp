/*
 * Turns numbers into text and back, and narrows, rounds or adds them with a defined result at the
 * limits. Both directions of plain text go through two templates over to_chars and from_chars,
 * which ignore the locale. The functions keep no state between calls, and failure to parse shows
 * as nullopt.
 */
#include "platform/format.h"

#include <algorithm>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

std::string FormatN0(int64_t value) {
  // Work on the magnitude as unsigned so INT64_MIN has no positive twin problem.
  const bool negative = value < 0;
  uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[32];
  int count = 0;
  // Digits come out lowest first, and the loop runs at least once so that 0 gives "0".
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  text.reserve(static_cast<size_t>(count + count / 3 + 1));
  if (negative) text.push_back('-');
  for (int i = count - 1; i >= 0; --i) {
    text.push_back(digits[i]);
    // i digits are still to come, so a comma goes wherever that is a multiple of three: 1234567
    // gets one after the 1 (i = 6) and one after the 4 (i = 3).
    if (i > 0 && i % 3 == 0) text.push_back(',');
  }
  return text;
}

namespace {

template <typename T>
std::string ToTextImpl(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no closing NUL; the length comes from result.ptr.
  return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> ParseImpl(std::string_view text) {
  if (text.empty()) return std::nullopt;
  T value{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use: "12a" yields 12 with ptr at the "a",
  // which is refused here.
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

}  // namespace

std::string ToText(int32_t value) { return ToTextImpl(value); }
std::string ToText(int64_t value) { return ToTextImpl(value); }
// Kept apart from double so that 0.1f gives "0.1" and not the longer digits of its double value.
std::string ToText(float value) { return ToTextImpl(value); }
std::string ToText(double value) { return ToTextImpl(value); }

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseImpl<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseImpl<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseImpl<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseImpl<double>(text); }

namespace {

// nearbyint follows the current rounding mode; pin it to nearest-even for the call
// and put the caller's mode back.
template <typename T>
T NearbyIntToNearest(T value) {
  const int saved = std::fegetround();
  if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const T rounded = std::nearbyint(value);
  if (saved != FE_TONEAREST) std::fesetround(saved);
  return rounded;
}

}  // namespace

double RoundHalfEven(double value) { return NearbyIntToNearest(value); }
float RoundHalfEven(float value) { return NearbyIntToNearest(value); }

int32_t TruncateToInt32(double value) {
  // Tested first, because NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
  // was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
  return sum;
}

}  // namespace platform
