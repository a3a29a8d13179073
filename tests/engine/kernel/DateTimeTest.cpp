#include <gtest/gtest.h>

#include "engine/kernel/DateTime.h"

namespace bamboo {
namespace {

DateTime At(const char* iso) { return *DateTime::ParseIso(iso); }

const FixedOffsetTimeZone kUtc{TimeSpan(0)};
const FixedOffsetTimeZone kPlusOne{TimeSpan::FromHours(1)};
const FixedOffsetTimeZone kMinusFive{TimeSpan::FromHours(-5)};

TEST(DateTimeTest, CivilTicksAndTextsOfAKnownMoment) {
  DateTime t = At("2024-03-03T14:05:09");
  EXPECT_EQ(t.Ticks(), 638450715090000000);
  EXPECT_EQ(t.DayOfWeek(), 0);  // a Sunday
  EXPECT_EQ(t.ToIso(), "2024-03-03T14:05:09");
  EXPECT_EQ(t.ToShortDateString(), "03/03/2024");
  EXPECT_EQ(t.ToLongTimeString(), "14:05:09");
  EXPECT_EQ(t.Date().ToIso(), "2024-03-03T00:00:00");
  EXPECT_EQ(t.TimeOfDay().TotalSeconds(), 14 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(At("0001-01-01").DayOfWeek(), 1);  // a Monday
  EXPECT_EQ(At("2000-02-29").ToShortDateString(), "02/29/2000");
  EXPECT_EQ(At("0001-01-01T09:00:00").ToShortDateString(), "01/01/0001");
  EXPECT_FALSE(DateTime::ParseIso("1900-02-29"));
  EXPECT_FALSE(DateTime::ParseIso("0000-12-31"));
  EXPECT_FALSE(DateTime::ParseIso("2024-03-03T24:00:00"));
}

// The stored decimal texts, both ways, in three zones and at both ends of the calendar.
TEST(DateTimeTest, BinaryFormInBothDirections) {
  struct Case {
    const char* iso;
    const LocalTimeZone* zone;
    const char* text;
  };
  const Case cases[] = {
      {"2024-03-03T14:05:09", &kUtc, "-8584921321764775808"},
      {"2024-03-03T14:05:09", &kPlusOne, "-8584921357764775808"},
      {"2024-03-03T14:05:09", &kMinusFive, "-8584921141764775808"},
      {"0001-01-01T00:00:00", &kUtc, "-9223372036854775808"},
      // East of Greenwich local year 1 begins before UTC year 1: the value wraps below the ceiling.
      {"0001-01-01T00:00:00", &kPlusOne, "-4611686054427387904"},
  };
  for (const auto& c : cases) {
    DateTime t = At(c.iso);
    EXPECT_EQ(t.ToBinaryString(*c.zone), c.text) << c.iso;
    auto back = DateTime::ParseBinaryString(c.text, *c.zone);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, t) << c.text;
  }
  DateTime last(DateTime::kMaxTicks);
  EXPECT_EQ(last.ToIso(), "9999-12-31T23:59:59");
  EXPECT_EQ(last.ToBinaryString(kUtc), "-6067993060854775809");
  EXPECT_EQ(last.ToBinaryString(kMinusFive), "-6067992880854775809");
  for (const LocalTimeZone* z : {static_cast<const LocalTimeZone*>(&kUtc), static_cast<const LocalTimeZone*>(&kPlusOne),
                                 static_cast<const LocalTimeZone*>(&kMinusFive)}) {
    EXPECT_EQ(DateTime::FromBinary(last.ToBinary(*z), *z), last);
    EXPECT_EQ(DateTime::FromBinary(DateTime(0).ToBinary(*z), *z), DateTime(0));
  }
}

TEST(DateTimeTest, BinaryValuesOfOtherKindsAndBadTexts) {
  const int64_t ticks = At("2024-03-03T14:05:09").Ticks();
  // Unspecified (0) and UTC (1) kinds keep their ticks whatever the zone.
  EXPECT_EQ(DateTime::FromBinary(ticks, kPlusOne)->Ticks(), ticks);
  EXPECT_EQ(DateTime::FromBinary(ticks | (int64_t{1} << 62), kPlusOne)->Ticks(), ticks);
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, kUtc));
  for (const char* bad : {"", "abc", "12x", "99999999999999999999", "-"})
    EXPECT_FALSE(DateTime::ParseBinaryString(bad, kUtc)) << bad;
  EXPECT_TRUE(DateTime::ParseBinaryString(" -8584921321764775808 ", kUtc));
}

TEST(DateTimeTest, SpansAndDifferencesOfWallClockReadings) {
  DateTime a = At("2024-03-03T14:05:09");
  DateTime b = At("2024-03-10T02:05:09");
  TimeSpan d = b - a;
  EXPECT_EQ(d.TotalHours(), 6 * 24 + 12);
  EXPECT_EQ(d.TotalDays(), 6.5);
  EXPECT_EQ(d.Days(), 6);
  EXPECT_EQ(d.Hours(), 12);
  EXPECT_EQ((a - b).Days(), -6);  // truncated toward zero
  EXPECT_EQ((a - b).TotalSeconds(), -(6.5 * 86400));
  EXPECT_EQ(a + d, b);
  EXPECT_EQ(b - d, a);
  EXPECT_EQ((a + TimeSpan::FromDays(365)).ToIso(), "2025-03-03T14:05:09");  // 2024 is a leap year
  EXPECT_EQ(a.AddSeconds(-14 * 3600 - 5 * 60 - 10).ToIso(), "2024-03-02T23:59:59");
  // Sums stop at the ends of the calendar.
  EXPECT_EQ(At("9999-12-31T23:00:00") + TimeSpan::FromDays(2), DateTime(DateTime::kMaxTicks));
  EXPECT_EQ(At("0001-01-01T01:00:00") - TimeSpan::FromDays(2), DateTime(0));
  EXPECT_EQ(DateTime(DateTime::kMaxTicks) - DateTime(0), TimeSpan(DateTime::kMaxTicks));
}

// Across a daylight-saving change the stored values stay the same moments, and the difference of two
// local values is still the difference of what the clock showed.
class SpringForwardZone : public LocalTimeZone {
 public:
  // +1 h before 2024-03-31 02:00 local, +2 h from 03:00 local (01:00 UTC).
  int64_t OffsetAtLocal(int64_t local) const override {
    return local < At("2024-03-31T02:00:00").Ticks() ? TimeSpan::kTicksPerHour : 2 * TimeSpan::kTicksPerHour;
  }
  int64_t OffsetAtUtc(int64_t utc) const override {
    return utc < At("2024-03-31T01:00:00").Ticks() ? TimeSpan::kTicksPerHour : 2 * TimeSpan::kTicksPerHour;
  }
};

TEST(DateTimeTest, DaylightSavingChangeKeepsWallClockDifferences) {
  SpringForwardZone zone;
  DateTime before = At("2024-03-31T01:30:00");
  DateTime after = At("2024-03-31T03:30:00");
  EXPECT_EQ((after - before).TotalHours(), 2);  // only one real hour passed
  auto b = DateTime::FromBinary(before.ToBinary(zone), zone);
  auto a = DateTime::FromBinary(after.ToBinary(zone), zone);
  EXPECT_EQ(b, before);
  EXPECT_EQ(a, after);
  // As UTC moments they are one hour apart.
  EXPECT_EQ((after.ToBinary(zone) - before.ToBinary(zone)) / TimeSpan::kTicksPerSecond, 3600);
}

TEST(DateTimeTest, TheProcessZoneIsUsedByDefault) {
  DateTime t = At("2024-03-03T14:05:09");
  EXPECT_EQ(t.ToBinaryString(), "-8584921321764775808");  // UTC until a zone is installed
  SetLocalTimeZone(std::make_shared<FixedOffsetTimeZone>(TimeSpan::FromHours(1)));
  EXPECT_EQ(t.ToBinaryString(), "-8584921357764775808");
  EXPECT_EQ(DateTime::ParseBinaryString("-8584921357764775808"), t);
  SetLocalTimeZone(nullptr);
  EXPECT_EQ(t.ToBinaryString(), "-8584921321764775808");
}

}  // namespace
}  // namespace bamboo
