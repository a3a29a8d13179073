/*
 * Reads the wall clock for the starting date-time and asks the C library for the zone's offset
 * from UTC, either at a local time or at a UTC instant. Both offsets come back in ticks, positive
 * east of Greenwich.
 */
#include "platform/SystemClock.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace bamboo {

namespace {
// 1970-01-01 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Rounds toward minus infinity where `/` rounds toward zero, so instants before 1970 land in the
// right second: FloorDiv(-1, 10) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
}  // namespace

DateTime SystemLocalNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  CivilTime c{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ms)};
  return DateTime::FromCivil(c).value_or(DateTime{});
}

int64_t SystemTimeZone::OffsetAtLocal(int64_t localTicks) const {
  CivilTime c = DateTime(localTicks).Civil();
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  tm.tm_isdst = -1;  // let the zone decide whether daylight saving applies
  errno = 0;
  // -1 is also the proper answer for the last second before 1970, so it counts as a failure only
  // together with errno, which is why errno is cleared first.
  if (mktime(&tm) == static_cast<std::time_t>(-1) && errno != 0) return 0;
  return int64_t{tm.tm_gmtoff} * TimeSpan::kTicksPerSecond;
}

int64_t SystemTimeZone::OffsetAtUtc(int64_t utcTicks) const {
  std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::kTicksPerSecond));
  std::tm tm{};
  tzset();  // localtime_r alone need not see a changed TZ
  if (!localtime_r(&t, &tm)) return 0;
  return int64_t{tm.tm_gmtoff} * TimeSpan::kTicksPerSecond;
}

}  // namespace bamboo
