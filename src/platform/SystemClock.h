#pragma once
// The one place that reads the operating system's clock and time zone.
#include "engine/kernel/DateTime.h"

namespace bamboo {

// The device's local date-time at start.
DateTime SystemLocalNow();

// The operating system's time zone (TZ and the zone database), daylight saving included.
class SystemTimeZone : public LocalTimeZone {
 public:
  int64_t OffsetAtLocal(int64_t localTicks) const override;
  int64_t OffsetAtUtc(int64_t utcTicks) const override;
};

}  // namespace bamboo
