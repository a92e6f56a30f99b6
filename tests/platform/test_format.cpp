/*
 * Checks number texts and rounding against fixed expected values, with extra care for settings
 * shared by the whole process. Two tests change such a setting, the floating-point rounding mode
 * and the C locale, and put it back at their end so that later tests are not affected. Parsers
 * return an empty result for bad input, which the tests read as false.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using platform::FormatN0;

TEST(FormatN0, GroupsByThreeWithCommas) {
  struct Case {
    int64_t value;
    const char* text;
  };
  // The limits matter most: the smallest int64_t has no positive counterpart, so negating it
  // before grouping would overflow. -999 shows that the sign is not counted as a digit.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {150000, "150,000"},
      {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
      {int64_t{2147483648}, "2,147,483,648"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

TEST(FormatN0, Int32ArgumentsConvertWithoutSurprise) {
  const int32_t cash = -5;
  EXPECT_EQ(FormatN0(cash), "-5");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double rounded;
  };
  // 1e15 + 0.5 is held exactly by a double and lies halfway, so it goes to the even 1e15. The -0.4
  // row cannot check the sign of its zero, since -0.0 equals 0.0; the signbit check below does
  // that for -0.5.
  const Case cases[] = {{0.5, 0.0},  {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},   {-1.5, -2.0},
                        {-2.5, -2.0}, {2.4999, 2.0}, {2.5001, 3.0}, {-0.4, -0.0}, {1e15 + 0.5, 1e15}};
  for (const Case& c : cases) EXPECT_EQ(platform::RoundHalfEven(c.value), c.rounded) << c.value;

  const double negativeHalf = platform::RoundHalfEven(-0.5);
  EXPECT_EQ(negativeHalf, 0.0);
  EXPECT_TRUE(std::signbit(negativeHalf)) << "-0.5 rounds to -0";

  EXPECT_EQ(platform::RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(platform::RoundHalfEven(3.5f), 4.0f);
}

TEST(RoundHalfEven, IgnoresAndRestoresTheCallersRoundingMode) {
  // With upward rounding in force, a function that followed the current mode would turn both 2.5
  // and 2.1 into 3.
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  EXPECT_EQ(platform::RoundHalfEven(2.5), 2.0);
  EXPECT_EQ(platform::RoundHalfEven(2.1), 2.0);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  // Without this, the rest of the process would go on rounding upward.
  std::fesetround(FE_TONEAREST);
}

TEST(NumberText, WritesAndParsesIntegers) {
  EXPECT_EQ(platform::ToText(int32_t{-42}), "-42");
  EXPECT_EQ(platform::ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(platform::ToText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(platform::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(platform::ParseInt64("3000000000"), int64_t{3000000000});
  EXPECT_EQ(platform::ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
}

TEST(NumberText, RejectsAnythingButPlainDigits) {
  // The whole text has to be a number: blanks, a plus sign, group commas and trailing letters are
  // refused, so FormatN0 output such as "1,000" does not parse back.
  const char* bad[] = {"", " 1", "1 ", "+1", "1,000", "12a", "0x10", "-", "--1", "1.0"};
  for (const char* text : bad) {
    EXPECT_FALSE(platform::ParseInt64(text)) << '"' << text << '"';
    EXPECT_FALSE(platform::ParseInt32(text)) << '"' << text << '"';
  }
  // One past each limit is refused, not clamped.
  EXPECT_FALSE(platform::ParseInt64("9223372036854775808"));
  EXPECT_FALSE(platform::ParseInt64("-9223372036854775809"));
  EXPECT_FALSE(platform::ParseInt32("2147483648"));
  EXPECT_FALSE(platform::ParseDouble("1,5"));
  EXPECT_FALSE(platform::ParseDouble(""));
  EXPECT_FALSE(platform::ParseFloat("1.5x"));
}

TEST(NumberText, RealNumbersReadBackExactly) {
  EXPECT_EQ(platform::ToText(1.5f), "1.5");
  EXPECT_EQ(platform::ToText(0.1f), "0.1");
  EXPECT_EQ(platform::ToText(-0.0f), "-0");
  EXPECT_EQ(platform::ToText(0.1), "0.1");
  EXPECT_EQ(platform::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(platform::ParseDouble("-2.5e-3"), -2.5e-3);

  // Every kind of float, from denormals to the largest, survives text and back.
  for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00F0F0F1u) {
    float value;
    // memcpy reinterprets the bits without breaking the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    const auto back = platform::ParseFloat(platform::ToText(value));
    ASSERT_TRUE(back) << platform::ToText(value);
    EXPECT_EQ(*back, value);
  }
  const double third = 1.0 / 3.0;
  EXPECT_EQ(platform::ParseDouble(platform::ToText(third)), third);
}

// A phone set to a comma-decimal language must still write "1.5".
TEST(NumberText, DoesNotFollowTheCLocale) {
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"};
  // Copied at once, because the string that setlocale returns may be overwritten by the calls that
  // follow.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool commaActive = false;
  for (const char* name : commaLocales) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // The probe asks printf itself, so a locale counts only if it really writes a comma.
    commaActive = std::string(probe) == "1,5";
    if (commaActive) break;
  }
  if (!commaActive) std::printf("(no comma-decimal locale on this machine; checking the texts only)\n");

  EXPECT_EQ(platform::ToText(1.5), "1.5");
  EXPECT_EQ(platform::ToText(1.25f), "1.25");
  EXPECT_EQ(platform::ParseDouble("1.5"), 1.5);
  EXPECT_FALSE(platform::ParseDouble("1,5"));
  EXPECT_EQ(platform::FormatN0(1234567), "1,234,567");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(TruncateToInt32, CutsTowardZeroAndSaturates) {
  struct Case {
    double value;
    int32_t result;
  };
  // Values beyond the range stop at the nearest limit and NaN gives 0; a plain cast to int32_t
  // would be undefined for these.
  const Case cases[] = {{59.9, 59},
                        {-0.5, 0},
                        {-59.9, -59},
                        {2147483647.0, 2147483647},
                        {3e9, std::numeric_limits<int32_t>::max()},
                        {-6.3e10, std::numeric_limits<int32_t>::min()},
                        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(platform::TruncateToInt32(c.value), c.result) << c.value;
}

}  // namespace
