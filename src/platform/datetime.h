#pragma once
// Dates and times as the game's rules count them: 100-ns ticks since 0001-01-01 00:00:00,
// with a kind (unspecified, UTC or local). Local times are converted through an injected
// TimeZone, so tests can run on any zone, daylight-saving ones included.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class TimeZone;

class DateTime {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
  // 1970-01-01 00:00:00
  static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  // The minimum date, 0001-01-01 00:00:00, unspecified kind.
  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks are clamped into the range.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  // From calendar fields; nullopt when a field is out of range (year 1..9999, a real
  // day of that month, hour 0..23, minute and second 0..59).
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // Additions keep the kind. Seconds and milliseconds are rounded to the nearest whole
  // millisecond (halves away from zero); results beyond the calendar are clamped to
  // MinValue / MaxValue.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;

  // to - from, tick by tick; the kinds are ignored.
  static constexpr int64_t TicksBetween(DateTime from, DateTime to) { return to.ticks_ - from.ticks_; }
  static double SecondsBetween(DateTime from, DateTime to);

  int Year() const;
  int Month() const;       // 1..12
  int Day() const;         // 1..31
  int Hour() const;        // 0..23
  int Minute() const;      // 0..59
  int Second() const;      // 0..59
  int Millisecond() const; // 0..999
  int DayOfWeek() const;   // 0 Sunday .. 6 Saturday
  int DayOfYear() const;   // 1..366
  // "Sunday" .. "Saturday"
  std::string_view DayOfWeekName() const;

  // Kind conversions through a zone. ToLocalTime takes an unspecified value as UTC;
  // ToUniversalTime takes an unspecified value as local. A value already of the target
  // kind is returned as it is.
  DateTime ToLocalTime(const TimeZone& zone) const;
  DateTime ToUniversalTime(const TimeZone& zone) const;

  // The 64-bit stamp of the "Time" key.
  // Local: bit 63 set, bits 0..61 the same instant as UTC ticks (the zone's offset at
  // this local time removed; a negative count is stored plus 2^62).
  // UTC: bit 62 set, ticks in bits 0..61. Unspecified: the ticks themselves.
  int64_t ToBinary(const TimeZone& zone) const;
  // The reverse. A local stamp gets the zone's offset at its UTC instant back (a result
  // before 0001-01-01 is moved one day later). nullopt for a stamp that names no date.
  static std::optional<DateTime> FromBinary(int64_t data, const TimeZone& zone);

  // Equality and order compare the instants' ticks only, not the kinds.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// English weekday name for 0 (Sunday) .. 6 (Saturday); empty for anything else.
std::string_view WeekdayName(int dayOfWeek);

// A UTC offset source. Offsets are local minus UTC, in whole seconds.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  // The offset in force at a UTC instant (the value's kind is ignored).
  virtual int32_t UtcOffsetAtUtc(DateTime utcInstant) const = 0;
  // The offset in force at a local wall-clock time (kind ignored). Where the clock is
  // put back (a local time that happens twice) or forward (a local time that never
  // happens), the smaller of the two offsets around it, i.e. standard time.
  virtual int32_t UtcOffsetAtLocal(DateTime localTime) const;
};

class FixedOffsetZone final : public TimeZone {
 public:
  explicit FixedOffsetZone(int32_t offsetSeconds) : offsetSeconds_(offsetSeconds) {}
  int32_t UtcOffsetAtUtc(DateTime) const override { return offsetSeconds_; }
  int32_t UtcOffsetAtLocal(DateTime) const override { return offsetSeconds_; }

 private:
  int32_t offsetSeconds_;
};

// A zone given by explicit changes: initialOffset until the first change, then each
// change's offset from its UTC instant on. Used to test daylight-saving edges.
class TransitionTimeZone final : public TimeZone {
 public:
  struct Change {
    DateTime utcInstant;
    int32_t offsetSeconds;
  };
  TransitionTimeZone(int32_t initialOffsetSeconds, std::vector<Change> changes);
  int32_t UtcOffsetAtUtc(DateTime utcInstant) const override;

 private:
  int32_t initialOffsetSeconds_;
  std::vector<Change> changes_;  // sorted by instant
};

// The device's zone, from the C library (TZ variable or the system's zone file).
class DeviceTimeZone final : public TimeZone {
 public:
  DeviceTimeZone();
  int32_t UtcOffsetAtUtc(DateTime utcInstant) const override;
  // Re-reads the zone settings (after TZ changed).
  static void Refresh();
};

// The zone of the running game.
const TimeZone& DefaultTimeZone();

// Wall clock of the device (not game time: that is the scheduler's).
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime NowUtc() const = 0;  // kind Utc
  DateTime NowLocal(const TimeZone& zone) const { return NowUtc().ToLocalTime(zone); }
};

class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime NowUtc() const override;
};

// A clock that moves only when told to.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(DateTime utcNow) : now_(utcNow.WithKind(DateTimeKind::Utc)) {}
  DateTime NowUtc() const override { return now_; }
  void SetUtc(DateTime utcNow) { now_ = utcNow.WithKind(DateTimeKind::Utc); }
  void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

// The clock of the running game.
const DeviceClock& DefaultDeviceClock();

}  // namespace platform
