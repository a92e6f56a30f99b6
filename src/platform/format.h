#pragma once
// Number text that never depends on the C locale: the shop, the top bar and the save
// record must read and write the same digits on every phone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "{0:n0}": digits grouped by three with ",", a leading "-" when negative.
// FormatN0(1234567) == "1,234,567"; FormatN0(INT64_MIN) == "-9,223,372,036,854,775,808".
std::string FormatN0(int64_t value);

// Plain decimal text: "-42"; no grouping, no "+".
std::string ToText(int32_t value);
std::string ToText(int64_t value);
// Shortest text that reads back to the same value, "." as the decimal point
// (1.5f -> "1.5", 1e10f -> "1e+10", NaN -> "nan", infinity -> "inf" / "-inf").
std::string ToText(float value);
std::string ToText(double value);

// Strict parse of the whole text: optional leading "-", digits (and for the real types
// a "." fraction and an exponent). No spaces, no "+", no grouping; out of range,
// empty or trailing characters give nullopt.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Round to the nearest whole number, halves to the even one: 0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -0.5 -> -0. Independent of the caller's floating-point rounding mode.
double RoundHalfEven(double value);
float RoundHalfEven(float value);

// A real number cut toward zero into 32 bits; beyond the range it saturates at
// INT32_MIN / INT32_MAX, NaN gives 0 (a plain cast would be undefined there).
int32_t TruncateToInt32(double value);
// A 64-bit value stored in 32 bits saturates at INT32_MIN / INT32_MAX instead of wrapping.
int32_t SaturateToInt32(int64_t value);
// a + b, held at INT64_MIN / INT64_MAX instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b);

}  // namespace platform
