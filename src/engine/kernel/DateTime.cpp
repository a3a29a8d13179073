/*
 * Converts between calendar fields, ticks counted from 0001-01-01 (10,000 per millisecond), text
 * and a 64-bit stored form. ToBinary takes the zone's offset off the local ticks and marks the
 * result with bit 63; FromBinary puts the offset back. FromCivil and the parsers answer bad input
 * with nullopt, while Add clamps to 0..kMaxTicks. The current zone is one process-wide slot, with
 * UTC standing in while it is empty.
 */
#include "engine/kernel/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace bamboo {

namespace {
// The top two bits of the stored form carry the kind; bit 63 alone marks a local value.
constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = ~kKindMask;
// UTC ticks before year 1 (a local midnight of 0001-01-01 east of Greenwich) wrap below this.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

std::shared_ptr<const LocalTimeZone>& ZoneSlot() {
  static std::shared_ptr<const LocalTimeZone> zone;
  return zone;
}
const FixedOffsetTimeZone kUtc{TimeSpan(0)};
}  // namespace

void SetLocalTimeZone(std::shared_ptr<const LocalTimeZone> zone) { ZoneSlot() = std::move(zone); }

// Do not keep the reference across SetLocalTimeZone, as replacing the zone may free it.
const LocalTimeZone& CurrentLocalTimeZone() {
  const auto& z = ZoneSlot();
  return z ? *z : kUtc;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return TimeSpan(0);
  double t = std::round(seconds * kTicksPerSecond);
  // An int64_t ends near 9.223e18, so clamping first keeps the cast in range, for infinities too.
  constexpr double kLimit = 9.2e18;
  if (t > kLimit) t = kLimit;
  if (t < -kLimit) t = -kLimit;
  return TimeSpan(static_cast<int64_t>(t));
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1..12, as it indexes the table unchecked. FromCivil tests the month before it
// calls this.
int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01, which is day 0. For 2024-03-01 the 2023 full years give 738,885 days,
// January and February add 60, and the result is 738,945.
int64_t DaysFromCivil(int y, int m, int d) {
  int64_t yy = y - 1;
  int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  return days + d - 1;
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
      c.second < 0 || c.second > 59 || c.millisecond < 0 || c.millisecond > 999)
    return std::nullopt;
  int64_t t = DaysFromCivil(c.year, c.month, c.day) * kTicksPerDay;
  t += (int64_t{c.hour} * 3600 + c.minute * 60 + c.second) * kTicksPerSecond;
  t += int64_t{c.millisecond} * 10'000;
  return DateTime(t);
}

CivilTime DateTime::Civil() const {
  CivilTime c;
  int64_t days = ticks_ / kTicksPerDay;
  int64_t rem = ticks_ % kTicksPerDay;
  // 400-year cycles have 146097 days.
  int64_t n400 = days / 146097;
  days %= 146097;
  int64_t n100 = days / 36524;
  // A 400-year cycle is one day longer than four centuries of 36,524 days. On 0400-12-31 days is
  // 146,096 and the division gives 4; capping at 3 keeps the date in year 400.
  if (n100 == 4) n100 = 3;
  days -= n100 * 36524;
  int64_t n4 = days / 1461;
  days %= 1461;
  int64_t n1 = days / 365;
  // The same for the last day of a leap year: 1460 / 365 is 4, and the cap leaves day index 365,
  // December 31.
  if (n1 == 4) n1 = 3;
  days -= n1 * 365;
  c.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  c.month = 1;
  while (days >= DaysInMonth(c.year, c.month)) {
    days -= DaysInMonth(c.year, c.month);
    ++c.month;
  }
  c.day = static_cast<int>(days) + 1;
  int64_t secs = rem / kTicksPerSecond;
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  c.millisecond = static_cast<int>(rem % kTicksPerSecond / 10'000);
  return c;
}

// Sunday is 0: day 0 gives 1, and day 6 gives 7 % 7 = 0.
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

std::string DateTime::ToIso() const {
  CivilTime c = Civil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  return buf;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Ticks of today's dates pass 2^53, so the sum is done in integers.
  return Add(TimeSpan::FromSeconds(seconds));
}

std::string DateTime::ToShortDateString() const {
  CivilTime c = Civil();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.month, c.day, c.year);
  return buf;
}

std::string DateTime::ToLongTimeString() const {
  CivilTime c = Civil();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

DateTime DateTime::Add(TimeSpan span) const {
  int64_t d = span.Ticks();
  // Both operands are bounded by kMaxTicks, so the clamp happens before any overflow.
  if (d > kMaxTicks - ticks_) return DateTime(kMaxTicks);
  if (d < -ticks_) return DateTime(0);
  return DateTime(ticks_ + d);
}

int64_t DateTime::ToBinary(const LocalTimeZone& zone) const {
  int64_t stored = ticks_ - zone.OffsetAtLocal(ticks_);
  // One hour east of UTC, local tick 0 becomes -36,000,000,000. Adding the ceiling, 2^62, makes it
  // a positive value that fits the low 62 bits and leaves the kind bits free.
  if (stored < 0) stored += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalMask);
}

std::string DateTime::ToBinaryString(const LocalTimeZone& zone) const { return std::to_string(ToBinary(zone)); }

std::optional<DateTime> DateTime::FromBinary(int64_t binary, const LocalTimeZone& zone) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // Without bit 63 the ticks are taken as they stand, with no zone offset.
  if ((bits & kLocalMask) == 0) {
    if (ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks);
  }
  // Undoes the wrap made by ToBinary: a value within a day of the ceiling stands for a negative
  // one.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  int64_t offset;
  // Outside 0..kMaxTicks the zone is asked about the nearest end of the range instead.
  if (ticks < 0)
    offset = zone.OffsetAtLocal(0);
  else if (ticks > kMaxTicks)
    offset = zone.OffsetAtLocal(kMaxTicks);
  else
    offset = zone.OffsetAtUtc(ticks);
  ticks += offset;
  // Small values wrap into the first day so that times of day still compare.
  if (ticks < 0) ticks += kTicksPerDay;
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::ParseBinaryString(std::string_view text, const LocalTimeZone& zone) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole trimmed text must be one number that fits; a leading '+' is refused as well.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return FromBinary(v, zone);
}

// Takes a date alone, or with hh:mm or hh:mm:ss after a 'T' or a space. Fractions and zone
// suffixes are refused, since a text longer than 16 characters must have exactly 19.
std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  auto num = [&](size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + len; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  CivilTime c;
  // The size test comes before s[4] and s[7] are read.
  if (!num(0, 4, c.year) || s.size() < 10 || s[4] != '-' || !num(5, 2, c.month) || s[7] != '-' ||
      !num(8, 2, c.day))
    return std::nullopt;
  if (s.size() > 10) {
    if ((s[10] != 'T' && s[10] != ' ') || s.size() < 16 || !num(11, 2, c.hour) || s[13] != ':' ||
        !num(14, 2, c.minute))
      return std::nullopt;
    if (s.size() > 16) {
      if (s.size() != 19 || s[16] != ':' || !num(17, 2, c.second)) return std::nullopt;
    }
  }
  // The digits are only known to be digits here; FromCivil rejects a month 13 or a February 30.
  return FromCivil(c);
}

}  // namespace bamboo
