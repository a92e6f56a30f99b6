/*
 * Turns calendar fields, 64-bit stamps and the system clock into tick counts and back. Calendar
 * work goes through a day number: ticks are divided into days, shifted to count from 1970, and
 * split into year, month and day. Conversions between UTC and local time ask a TimeZone for an
 * offset in seconds, and the base class derives the offset at a local time from the offsets at UTC
 * instants. Results beyond the calendar are clamped, except in FromCivil and FromBinary, which
 * return nullopt for input that names no date.
 */
#include "platform/datetime.h"

#include "platform/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <utility>

namespace platform {

namespace {

// Serves both as the UTC flag and as the amount added to a negative count to store it. kMaxTicks
// lies below it, so a valid count never touches the flag bits.
constexpr int64_t kTicksCeiling = int64_t{1} << 62;  // bit 62
constexpr int64_t kTicksMask = kTicksCeiling - 1;   // bits 0..61
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kDaysFrom0001To1970 = 719'162;

struct Civil {
  int64_t year;
  int month;
  int day;
};

// Days between 1970-01-01 and a proleptic Gregorian date (negative before 1970).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last and lets one formula give the day
  // of the year. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
  // 146097 + 135080 - 719468 is 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years in 400-year eras of 146097 days.
// The divisions in yoe take out the leap days before dividing by 365. Month index mp 0 is March,
// so 10 and 11 are January and February and belong to the next calendar year.
constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Rounds toward negative infinity where plain division rounds toward zero: one tick before 1970
// must fall in second -1, not in second 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // DaysInMonth indexes its table by month, so the month has to be checked first.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
  const int64_t ticks = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond;
  return DateTime(ticks, kind);
}

// The sum saturates before it is clamped, so a huge argument cannot wrap round to the other end of
// the calendar.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(ClampTicks(SaturatingAdd(ticks_, ticks)), kind_); }

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  if (std::isnan(milliseconds)) return *this;
  // Adding half and truncating rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  const double rounded = std::trunc(milliseconds + (milliseconds >= 0 ? 0.5 : -0.5));
  // One millisecond more than the calendar's whole span. Larger values, infinities included, are
  // settled here, because casting them to int64_t or multiplying them into ticks could overflow.
  constexpr double kLimit = static_cast<double>(kMaxTicks / kTicksPerMillisecond) + 1.0;
  if (rounded >= kLimit) return DateTime(kMaxTicks, kind_);
  if (rounded <= -kLimit) return DateTime(0, kind_);
  return AddTicks(static_cast<int64_t>(rounded) * kTicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }

double DateTime::SecondsBetween(DateTime from, DateTime to) {
  return static_cast<double>(TicksBetween(from, to)) / static_cast<double>(kTicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(ticks_ / kTicksPerDay - kDaysFrom0001To1970).year); }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay - kDaysFrom0001To1970).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay - kDaysFrom0001To1970).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
  const int64_t days = ticks_ / kTicksPerDay;
  const int64_t firstOfYear = DaysFromCivil(Year(), 1, 1) + kDaysFrom0001To1970;
  return static_cast<int>(days - firstOfYear + 1);
}

std::string_view DateTime::DayOfWeekName() const { return WeekdayName(DayOfWeek()); }

std::string_view WeekdayName(int dayOfWeek) {
  if (dayOfWeek < 0 || dayOfWeek > 6) return {};
  return kWeekdayNames[static_cast<size_t>(dayOfWeek)];
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t offset = int64_t{zone.UtcOffsetAtUtc(*this)} * kTicksPerSecond;
  return DateTime(ClampTicks(ticks_ + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const int64_t offset = int64_t{zone.UtcOffsetAtLocal(*this)} * kTicksPerSecond;
  return DateTime(ClampTicks(ticks_ - offset), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary(const TimeZone& zone) const {
  switch (kind_) {
    case DateTimeKind::Local: {
      const int64_t offset = int64_t{zone.UtcOffsetAtLocal(*this)} * kTicksPerSecond;
      int64_t utcTicks = ticks_ - offset;
      // Happens in the first hours of year 1 in a zone ahead of UTC. Midnight on 0001-01-01 at +9
      // hours is -9 hours in UTC and is stored as 2^62 less nine hours of ticks, which FromBinary
      // recognises.
      if (utcTicks < 0) utcTicks += kTicksCeiling;
      return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalBit);
    }
    case DateTimeKind::Utc:
      return ticks_ | kTicksCeiling;
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(int64_t data, const TimeZone& zone) {
  int64_t ticks = data & kTicksMask;
  if ((static_cast<uint64_t>(data) & kLocalBit) != 0) {
    // A stamp just below the ceiling is a negative UTC count from the first day of year 1.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // The zone can only be asked about an instant within the calendar, so the lookup uses a
    // clamped copy. The count itself stays unclamped, because adding the offset may bring it back
    // into range.
    DateTime utc;
    if (ticks < 0) {
      utc = MinValue();
    } else if (ticks > kMaxTicks) {
      utc = MaxValue();
    } else {
      utc = DateTime(ticks, DateTimeKind::Utc);
    }
    ticks += int64_t{zone.UtcOffsetAtUtc(utc)} * kTicksPerSecond;
    if (ticks < 0) ticks += kTicksPerDay;
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Local);
  }
  // Checked here because the DateTime constructor would silently clamp such a count to the last
  // date.
  if (ticks > kMaxTicks) return std::nullopt;
  const bool utcBit = (data & kTicksCeiling) != 0;
  return DateTime(ticks, utcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int32_t TimeZone::UtcOffsetAtLocal(DateTime localTime) const {
  // The offsets a day before and a day after bracket any single change. An offset
  // fits this local time when the UTC instant it gives has that same offset.
  const int64_t local = localTime.Ticks();
  // With a change from +1 to +2 hours at 01:00 UTC, local 02:30 never happens: +1 gives 01:30 UTC,
  // where +2 is in force, and +2 gives 00:30, where +1 is. Neither fits, so the smaller, +1, is
  // returned. With the change the other way round both fit, and the smaller is again +1.
  const int32_t candidates[2] = {UtcOffsetAtUtc(DateTime(local).AddTicks(-DateTime::kTicksPerDay)),
                                 UtcOffsetAtUtc(DateTime(local).AddTicks(DateTime::kTicksPerDay))};
  bool anyFits = false;
  int32_t best = 0;
  for (const int32_t offset : candidates) {
    const DateTime utc(local - int64_t{offset} * DateTime::kTicksPerSecond);
    if (UtcOffsetAtUtc(utc) != offset) continue;
    best = anyFits ? std::min(best, offset) : offset;
    anyFits = true;
  }
  if (anyFits) return best;
  return std::min(candidates[0], candidates[1]);  // skipped local time: standard time
}

TransitionTimeZone::TransitionTimeZone(int32_t initialOffsetSeconds, std::vector<Change> changes)
    : initialOffsetSeconds_(initialOffsetSeconds), changes_(std::move(changes)) {
  // UtcOffsetAtUtc stops at the first later change, so it depends on this order.
  std::sort(changes_.begin(), changes_.end(),
            [](const Change& a, const Change& b) { return a.utcInstant < b.utcInstant; });
}

int32_t TransitionTimeZone::UtcOffsetAtUtc(DateTime utcInstant) const {
  int32_t offset = initialOffsetSeconds_;
  for (const Change& change : changes_) {
    // A change applies from its own instant on, so only a strictly later one ends the search.
    if (change.utcInstant > utcInstant) break;
    offset = change.offsetSeconds;
  }
  return offset;
}

DeviceTimeZone::DeviceTimeZone() { Refresh(); }

// localtime_r is not required to read the zone settings itself, so tzset has to be called for it.
// The setting belongs to the whole process, not to one DeviceTimeZone.
void DeviceTimeZone::Refresh() { tzset(); }

int32_t DeviceTimeZone::UtcOffsetAtUtc(DateTime utcInstant) const {
  const time_t seconds =
      static_cast<time_t>(FloorDiv(utcInstant.Ticks() - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond));
  std::tm parts{};
  // An instant the C library cannot convert is treated as UTC.
  if (localtime_r(&seconds, &parts) == nullptr) return 0;
  return static_cast<int32_t>(parts.tm_gmtoff);
}

const TimeZone& DefaultTimeZone() {
  // Built on the first call, which also reads the zone settings; later changes to TZ need Refresh.
  static const DeviceTimeZone zone;
  return zone;
}

DateTime SystemDeviceClock::NowUtc() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // A tick is 100 ns, so the nanoseconds are cut down to whole ticks: 250 ns counts as 2.
  const int64_t ticks = DateTime::kUnixEpochTicks + int64_t{now.tv_sec} * DateTime::kTicksPerSecond + now.tv_nsec / 100;
  return DateTime(ticks, DateTimeKind::Utc);
}

const DeviceClock& DefaultDeviceClock() {
  static const SystemDeviceClock clock;
  return clock;
}

}  // namespace platform
