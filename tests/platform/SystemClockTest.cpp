#include "platform/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace bamboo {
namespace {

// Sets TZ for one scope.
class ZoneRule {
 public:
  explicit ZoneRule(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ZoneRule() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

DateTime At(const char* iso) { return *DateTime::ParseIso(iso); }

TEST(SystemTimeZone, OffsetsFollowTheZoneRulesWithDaylightSaving) {
  // Central European time as a POSIX rule: needs no zone database.
  ZoneRule cet("CET-1CEST,M3.5.0,M10.5.0/3");
  SystemTimeZone zone;
  constexpr int64_t h = TimeSpan::kTicksPerHour;
  EXPECT_EQ(zone.OffsetAtLocal(At("2024-01-15T12:00:00").Ticks()), 1 * h);
  EXPECT_EQ(zone.OffsetAtLocal(At("2024-07-15T12:00:00").Ticks()), 2 * h);
  EXPECT_EQ(zone.OffsetAtUtc(At("2024-03-31T00:59:59").Ticks()), 1 * h);
  EXPECT_EQ(zone.OffsetAtUtc(At("2024-03-31T01:00:00").Ticks()), 2 * h);

  // The stored form of a summer and a winter moment both come back as written.
  for (const char* iso : {"2024-03-03T14:05:09", "2024-07-15T08:00:00"}) {
    DateTime t = At(iso);
    EXPECT_EQ(DateTime::FromBinary(t.ToBinary(zone), zone), t) << iso;
  }
  EXPECT_EQ(At("2024-03-03T14:05:09").ToBinaryString(zone), "-8584921357764775808");
}

}  // namespace
}  // namespace bamboo
