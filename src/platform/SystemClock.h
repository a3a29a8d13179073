#pragma once
// The one place that reads the operating system's clock: the device's local date-time at start.
#include "engine/DateTime.h"

namespace bamboo {
DateTime SystemLocalNow();
}
