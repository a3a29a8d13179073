#pragma once
// The device's local date-time as the game sees it: 100-ns ticks since 0001-01-01 00:00:00.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bamboo {

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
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
  std::string ToIso() const;

  DateTime AddSeconds(double seconds) const;
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

// Days from 0001-01-01 to the given date in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace bamboo
