/*
 * Checks calendar values that hold a count of 100-nanosecond ticks from the first day of year 1
 * and a kind: local, UTC or unspecified. Equality compares the ticks alone, so tests that care
 * about the kind check it separately. Stamps go out through ToBinary and come back through
 * FromBinary, with the zone passed in by the caller. One set of daylight-saving checks runs
 * against both a zone built from listed changes and the device zone. The device zone tests change
 * TZ for the whole process, so the old value is put back after each.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <optional>
#include <string>

#include "platform/format.h"

namespace platform {
// Readable failures.
inline void PrintTo(const DateTime& value, std::ostream* out) {
  *out << value.Year() << '-' << value.Month() << '-' << value.Day() << ' ' << value.Hour() << ':' << value.Minute()
       << ':' << value.Second() << " kind " << static_cast<int>(value.Kind());
}
}  // namespace platform

namespace {

using platform::DateTime;
using platform::DateTimeKind;

// Zone offsets are in seconds, positive east of UTC: 9 * kHour is 32400, or UTC+9.
constexpr int32_t kHour = 3600;

// Builds a date that is expected to exist. It uses EXPECT because ASSERT returns without a value
// and so needs a void function; a bad date marks the test as failed, and the test goes on with a
// default DateTime.
DateTime Civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
  const auto value = DateTime::FromCivil(y, mo, d, h, mi, s, kind);
  EXPECT_TRUE(value) << y << '-' << mo << '-' << d;
  return value.value_or(DateTime());
}

TEST(DateTime, CivilFieldsRoundTrip) {
  const DateTime t = Civil(2021, 3, 1, 9, 5, 7);
  EXPECT_EQ(t.Year(), 2021);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 1);
  EXPECT_EQ(t.Hour(), 9);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 7);
  // 737,849 whole days lie between the first day of year 1 and this date, and a day has
  // 864,000,000,000 ticks; their product is the number expected here.
  EXPECT_EQ(Civil(2021, 3, 1).Ticks(), 637'501'536'000'000'000);
  EXPECT_EQ(Civil(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(Civil(1, 1, 1).Ticks(), 0);

  // Civil fields stop at whole seconds, so the last 9,999,999 ticks are added by hand to reach the
  // largest value.
  const DateTime last = Civil(9999, 12, 31, 23, 59, 59).AddTicks(DateTime::kTicksPerSecond - 1);
  EXPECT_EQ(last.Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(last.Year(), 9999);
  EXPECT_EQ(last.Millisecond(), 999);
}

TEST(DateTime, FromCivilRefusesDatesThatDoNotExist) {
  EXPECT_TRUE(DateTime::FromCivil(2020, 2, 29));
  // A year divisible by 100 is a leap year only if 400 divides it too, so 2000 has a 29 February
  // and 1900 below does not.
  EXPECT_TRUE(DateTime::FromCivil(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(2021, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(1900, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(2021, 4, 31));
  EXPECT_FALSE(DateTime::FromCivil(2021, 13, 1));
  EXPECT_FALSE(DateTime::FromCivil(0, 1, 1));
  EXPECT_FALSE(DateTime::FromCivil(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromCivil(2021, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromCivil(2021, 1, 1, 0, 60));
}

TEST(DateTime, DayOfYearCountsFromOne) {
  struct Case {
    int y, m, d, dayOfYear;
  };
  // 1 March is day 31 + 28 + 1 = 60, or 61 in a leap year, so these rows show whether the leap day
  // is counted from March on.
  const Case cases[] = {{2021, 1, 1, 1},   {2021, 3, 1, 60},    {2020, 3, 1, 61},  {2020, 12, 31, 366},
                        {2021, 12, 31, 365}, {1, 1, 1, 1},       {2021, 5, 31, 151}};
  for (const Case& c : cases) EXPECT_EQ(Civil(c.y, c.m, c.d).DayOfYear(), c.dayOfYear) << c.y << '-' << c.m << '-' << c.d;
}

TEST(DateTime, WeekdaysAndTheirEnglishNames) {
  const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // Weekday numbers start at 0 for Sunday, so the loop begins on one. Its first step also crosses
  // from February into March.
  const DateTime sunday = Civil(2021, 2, 28);
  for (int i = 0; i < 7; ++i) {
    const DateTime day = sunday.AddSeconds(i * 86400.0);
    EXPECT_EQ(day.DayOfWeek(), i);
    EXPECT_EQ(day.DayOfWeekName(), names[i]);
    EXPECT_EQ(platform::WeekdayName(i), names[i]);
  }
  EXPECT_EQ(Civil(2021, 3, 1).DayOfWeekName(), "Monday");
  EXPECT_EQ(Civil(2021, 5, 1).DayOfWeekName(), "Saturday");
  EXPECT_EQ(Civil(1, 1, 1).DayOfWeekName(), "Monday");
  EXPECT_EQ(Civil(1970, 1, 1).DayOfWeekName(), "Thursday");
  // Numbers outside 0 to 6 give an empty name instead of reading past the table.
  EXPECT_EQ(platform::WeekdayName(7), "");
  EXPECT_EQ(platform::WeekdayName(-1), "");
}

TEST(DateTime, AdditionRoundsToMillisecondsAndStaysInTheCalendar) {
  const DateTime t = Civil(2021, 3, 1, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(t.AddSeconds(1).Ticks() - t.Ticks(), DateTime::kTicksPerSecond);
  EXPECT_EQ(t.AddSeconds(1).Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.AddSeconds(0.0004).Ticks(), t.Ticks());
  // Half a millisecond rounds up to a whole one, so halves go away from zero: rounding to even
  // would give 0 here. The negative case below agrees, with -1.5 becoming -2.
  EXPECT_EQ(t.AddSeconds(0.0005).Ticks() - t.Ticks(), DateTime::kTicksPerMillisecond);
  EXPECT_EQ(t.AddMilliseconds(-1.5).Ticks() - t.Ticks(), -2 * DateTime::kTicksPerMillisecond);
  // Results outside the calendar are clamped to its first or last value; they neither wrap nor
  // fail.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(t.AddTicks(INT64_MIN), DateTime::MinValue());

  // SNTP answers: 1900-01-01 UTC plus milliseconds.
  const DateTime ntpEpoch = Civil(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // The sum is 44,254 days of 86,400,000 milliseconds. It is of kind Utc and the expected date is
  // Unspecified, which the comparison ignores.
  EXPECT_EQ(ntpEpoch.AddMilliseconds(3'823'545'600'000.0), Civil(2021, 3, 1));
}

TEST(DateTime, DifferencesIgnoreKinds) {
  const DateTime stamp = Civil(2021, 3, 1, 9, 0, 0, DateTimeKind::Local);
  const DateTime later = stamp.AddMilliseconds(59'900).WithKind(DateTimeKind::Unspecified);
  EXPECT_EQ(DateTime::TicksBetween(stamp, later), 599'000'000);
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(stamp, later), 59.9);
  EXPECT_EQ(platform::TruncateToInt32(DateTime::SecondsBetween(stamp, later)), 59);
  // The cut goes toward zero on both sides, so -59.9 becomes -59; rounding down would give -60.
  EXPECT_EQ(platform::TruncateToInt32(DateTime::SecondsBetween(later, stamp)), -59);
  // Away since the minimum date: beyond 32 bits.
  EXPECT_EQ(platform::TruncateToInt32(DateTime::SecondsBetween(DateTime::MinValue(), stamp)), INT32_MAX);
  EXPECT_EQ(stamp, stamp.WithKind(DateTimeKind::Utc));
  EXPECT_LT(stamp, later);
}

TEST(DateTime, KindConversionsThroughAZone) {
  const platform::FixedOffsetZone seoul(9 * kHour);
  const DateTime utc = Civil(2021, 3, 1, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime(seoul);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, Civil(2021, 3, 1, 9));
  EXPECT_EQ(local.DayOfWeekName(), "Monday");
  // A value that is already Local comes back unchanged; the nine hours are not added a second
  // time.
  EXPECT_EQ(local.ToLocalTime(seoul), local);
  const DateTime back = local.ToUniversalTime(seoul);
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back, utc);
}

// The "Time" key's stamp.
TEST(DateTimeBinary, LocalStampOfMarchFirstAtUtcPlusNine) {
  const platform::FixedOffsetZone seoul(9 * kHour);
  const DateTime local = Civil(2021, 3, 1, 9, 0, 0, DateTimeKind::Local);
  // A local stamp holds the UTC ticks with the top bit set. 09:00 at UTC+9 is 00:00 UTC, or
  // 637501536000000000 ticks, and adding -2^63 gives -8585870500854775808.
  const int64_t stamp = local.ToBinary(seoul);
  EXPECT_EQ(platform::ToText(stamp), "-8585870500854775808");

  const auto read = DateTime::FromBinary(*platform::ParseInt64("-8585870500854775808"), seoul);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  EXPECT_EQ(read->Ticks(), local.Ticks());
}

TEST(DateTimeBinary, ZeroIsTheMinimumDate) {
  const platform::FixedOffsetZone seoul(9 * kHour);
  // An Unspecified value is stored as its bare ticks with both kind bits clear, so the minimum
  // date is plain 0 and the zone plays no part.
  EXPECT_EQ(DateTime::MinValue().ToBinary(seoul), 0);
  const auto read = DateTime::FromBinary(0, seoul);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Ticks(), 0);
  EXPECT_EQ(read->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeBinary, FirstDayOfYearOneWrapsBothWays) {
  // Local 03:00 on the first day at UTC+9 is UTC 18:00 of the day before: negative ticks,
  // stored plus 2^62 under the local bit.
  const platform::FixedOffsetZone seoul(9 * kHour);
  const DateTime early = Civil(1, 1, 1, 3, 0, 0, DateTimeKind::Local);
  const int64_t stamp = early.ToBinary(seoul);
  // The two top bits are 10: the local bit is set, and bit 62 is clear because 2^62 less six hours
  // stays below 2^62.
  EXPECT_EQ(static_cast<uint64_t>(stamp) >> 62, 2u);
  EXPECT_EQ(stamp & ((int64_t{1} << 62) - 1), (int64_t{1} << 62) - 6 * DateTime::kTicksPerHour);
  const auto read = DateTime::FromBinary(stamp, seoul);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, early);

  // UTC 02:00 of the first day read at UTC-5 would fall before the calendar: one day later.
  const platform::FixedOffsetZone newYork(-5 * kHour);
  // Two hours less five is -3 hours; adding a day gives the 21:00 expected below.
  const int64_t utcTwo = int64_t(uint64_t{1} << 63) | (2 * DateTime::kTicksPerHour);
  const auto wrapped = DateTime::FromBinary(utcTwo, newYork);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(*wrapped, Civil(1, 1, 1, 21));
}

TEST(DateTimeBinary, UtcAndBadStamps) {
  const platform::FixedOffsetZone utcZone(0);
  const DateTime utc = Civil(2021, 3, 1, 0, 0, 0, DateTimeKind::Utc);
  const int64_t stamp = utc.ToBinary(utcZone);
  // Bit 62 marks a UTC stamp, and the ticks under it are stored without any shift.
  EXPECT_EQ(stamp, utc.Ticks() | (int64_t{1} << 62));
  const auto read = DateTime::FromBinary(stamp, utcZone);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(*read, utc);

  // Both stamps have clear kind bits but ticks past the end of the calendar. Reading gives no
  // value here, unlike addition, which clamps.
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, utcZone));
  EXPECT_FALSE(DateTime::FromBinary((int64_t{1} << 62) - 1, utcZone));
}

// A zone with the US eastern rules of 2021: EDT (UTC-4) from 2021-03-14 07:00 UTC
// (02:00 local jumps to 03:00) to 2021-11-07 06:00 UTC (02:00 local goes back to 01:00).
class DstZoneTest : public ::testing::Test {
 protected:
  // The first argument is the offset before the first change; each pair then gives a UTC instant
  // and the offset that holds from it on.
  static platform::TransitionTimeZone MakeZone() {
    return platform::TransitionTimeZone(-5 * kHour, {{Civil(2021, 3, 14, 7, 0, 0, DateTimeKind::Utc), -4 * kHour},
                                                     {Civil(2021, 11, 7, 6, 0, 0, DateTimeKind::Utc), -5 * kHour}});
  }
  // Takes the base class so that the listed zone and the device zone answer the same questions.
  static void ExpectEasternRules(const platform::TimeZone& zone) {
    // At UTC instants.
    EXPECT_EQ(zone.UtcOffsetAtUtc(Civil(2021, 3, 14, 6, 59, 59)), -5 * kHour);
    // The instant of the change already has the new offset; one second earlier still has the old
    // one.
    EXPECT_EQ(zone.UtcOffsetAtUtc(Civil(2021, 3, 14, 7)), -4 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtUtc(Civil(2021, 11, 7, 5, 30)), -4 * kHour);  // 01:30 EDT
    EXPECT_EQ(zone.UtcOffsetAtUtc(Civil(2021, 11, 7, 6, 30)), -5 * kHour);  // 01:30 EST
    // At local times.
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 3, 14, 1, 59, 59)), -5 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 3, 14, 2, 30)), -5 * kHour);  // skipped: standard
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 3, 14, 3)), -4 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 7, 1, 12)), -4 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 11, 7, 0, 59)), -4 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 11, 7, 1, 30)), -5 * kHour);  // twice: standard
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 11, 7, 2)), -5 * kHour);
    EXPECT_EQ(zone.UtcOffsetAtLocal(Civil(2021, 12, 24)), -5 * kHour);
  }
};

TEST_F(DstZoneTest, OffsetAtLocalTimeAndAtUtcInstantAcrossTheChanges) { ExpectEasternRules(MakeZone()); }

TEST_F(DstZoneTest, StampsRoundTripInSummerAndWinter) {
  const auto zone = MakeZone();
  // The November time lies before the hour that occurs twice, so it has one offset, -4 hours, on
  // the way out and back.
  for (const DateTime local : {Civil(2021, 7, 1, 12, 0, 0, DateTimeKind::Local),
                               Civil(2021, 1, 15, 23, 59, 59, DateTimeKind::Local),
                               Civil(2021, 11, 7, 0, 30, 0, DateTimeKind::Local)}) {
    const auto read = DateTime::FromBinary(local.ToBinary(zone), zone);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, local);
  }
  // A local time the clock skipped is stored with standard time and reads back an hour on.
  const auto skipped = DateTime::FromBinary(Civil(2021, 3, 14, 2, 30, 0, DateTimeKind::Local).ToBinary(zone), zone);
  // 02:30 taken at UTC-5 is 07:30 UTC, which is after the change, so reading applies UTC-4 and
  // gives 03:30.
  ASSERT_TRUE(skipped);
  EXPECT_EQ(*skipped, Civil(2021, 3, 14, 3, 30));
}

TEST_F(DstZoneTest, TimeAwayAcrossTheSpringChangeCountsTheLocalHourJump) {
  // Stamped at 01:00 EST, read at 04:00 EDT: two real hours, three on the wall clock.
  const auto zone = MakeZone();
  const int64_t stamp = Civil(2021, 3, 14, 1, 0, 0, DateTimeKind::Local).ToBinary(zone);
  const auto read = DateTime::FromBinary(stamp, zone);
  ASSERT_TRUE(read);
  const DateTime now = Civil(2021, 3, 14, 4, 0, 0, DateTimeKind::Local);
  // Differences are taken between wall-clock ticks, so the skipped hour counts as if it had
  // passed.
  EXPECT_EQ(DateTime::SecondsBetween(*read, now), 3 * 3600.0);
}

// The device zone, driven by POSIX TZ rules (no zone database needed).
class DeviceZoneTest : public DstZoneTest {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv may invalidate the pointer from getenv. An empty
    // optional means TZ was not set, which TearDown restores with unsetenv.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Changing the variable is not enough: the zone is refreshed after each change, here so that
    // later tests see the restored one.
    platform::DeviceTimeZone::Refresh();
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    platform::DeviceTimeZone::Refresh();
  }
  std::optional<std::string> saved_;
};

TEST_F(DeviceZoneTest, FollowsTheCLibraryRules) {
  // The rule names the second Sunday of March and the first Sunday of November, at 02:00 by
  // default; in 2021 these are the 14th and the 7th.
  UseZone("EST5EDT,M3.2.0,M11.1.0");
  ExpectEasternRules(platform::DeviceTimeZone());
}

TEST_F(DeviceZoneTest, StampAtUtcPlusNine) {
  // POSIX counts offsets westward, so the -9 here means nine hours ahead of UTC.
  UseZone("KST-9");
  const platform::DeviceTimeZone zone;
  EXPECT_EQ(zone.UtcOffsetAtUtc(Civil(2021, 3, 1)), 9 * kHour);
  EXPECT_EQ(Civil(2021, 3, 1, 9, 0, 0, DateTimeKind::Local).ToBinary(zone), -8585870500854775808LL);
}

TEST(DeviceClock, ManualAndSystemClocks) {
  platform::ManualDeviceClock clock(Civil(2021, 3, 1));
  const platform::FixedOffsetZone seoul(9 * kHour);
  // The clock was set from an Unspecified date and still answers with kind Utc, which the
  // conversion to local time relies on.
  EXPECT_EQ(clock.NowUtc().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.NowLocal(seoul), Civil(2021, 3, 1, 9));
  EXPECT_EQ(clock.NowLocal(seoul).Kind(), DateTimeKind::Local);
  clock.AdvanceSeconds(61);
  EXPECT_EQ(clock.NowLocal(seoul), Civil(2021, 3, 1, 9, 1, 1));

  const platform::SystemDeviceClock system;
  const DateTime now = system.NowUtc();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  // The bounds are wide because the real clock is read; a machine whose clock is set before 2024
  // fails here.
  EXPECT_GE(now.Year(), 2024);
  EXPECT_LT(now.Year(), 2200);
}

}  // namespace
