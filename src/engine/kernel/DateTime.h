#pragma once
// The device's local date-time as the game sees it: 100-ns ticks since 0001-01-01 00:00:00.
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bamboo {

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

// A signed length of time in 100-ns ticks.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * kTicksPerDay); }
  static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(int64_t minutes) { return TimeSpan(minutes * kTicksPerMinute); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Whole parts, truncated toward zero (Days of -1.5 days is -1; Hours is then -12).
  constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

// The rules of the device's time zone, used only to pack and unpack the stored binary form: that
// form holds local values as UTC ticks. Offsets are local minus UTC, in ticks.
class LocalTimeZone {
 public:
  virtual ~LocalTimeZone() = default;
  virtual int64_t OffsetAtLocal(int64_t localTicks) const = 0;
  virtual int64_t OffsetAtUtc(int64_t utcTicks) const = 0;
};

class FixedOffsetTimeZone : public LocalTimeZone {
 public:
  explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset.Ticks()) {}
  int64_t OffsetAtLocal(int64_t) const override { return offset_; }
  int64_t OffsetAtUtc(int64_t) const override { return offset_; }

 private:
  int64_t offset_;
};

// The zone of the whole process: UTC until the platform installs the device's zone. Null restores UTC.
void SetLocalTimeZone(std::shared_ptr<const LocalTimeZone> zone);
const LocalTimeZone& CurrentLocalTimeZone();

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
  static constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}

  // Out-of-range parts give nullopt.
  static std::optional<DateTime> FromCivil(const CivilTime& c);
  // "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T; seconds and time optional).
  static std::optional<DateTime> ParseIso(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }
  CivilTime Civil() const;
  // 0 Sunday .. 6 Saturday
  int DayOfWeek() const;
  // Midnight of the same day, and the time since then.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }
  std::string ToIso() const;
  // The platform's short date and long time texts: "03/03/2024" and "14:05:09".
  std::string ToShortDateString() const;
  std::string ToLongTimeString() const;

  // The stored form of a date: one signed 64-bit value with the kind in bits 62-63 (local = 2) and
  // the moment as UTC ticks in the rest, written as decimal text. Stored games hold this form.
  int64_t ToBinary(const LocalTimeZone& zone = CurrentLocalTimeZone()) const;
  std::string ToBinaryString(const LocalTimeZone& zone = CurrentLocalTimeZone()) const;
  // Local values come back as the local wall-clock reading; values of the other kinds keep their
  // ticks. Bits that name no date give nullopt.
  static std::optional<DateTime> FromBinary(int64_t binary, const LocalTimeZone& zone = CurrentLocalTimeZone());
  static std::optional<DateTime> ParseBinaryString(std::string_view text,
                                                   const LocalTimeZone& zone = CurrentLocalTimeZone());

  // Sums stay inside 0001-01-01 .. 9999-12-31.
  DateTime AddSeconds(double seconds) const;
  DateTime Add(TimeSpan span) const;
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  // The difference of the two wall-clock readings (no time-zone or daylight-saving correction).
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

// Days from 0001-01-01 to the given date in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace bamboo
