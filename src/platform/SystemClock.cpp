#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace bamboo {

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

}  // namespace bamboo
