#pragma once
// One holiday, as the game's authors describe it in resources/Holidays/: its name for the host,
// the number of its text in "Lokalizacija/HolidayNotifications/<language>", the addresses of its
// large icons, its dates and the languages it is announced in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/holidays/CustomDate.h"
#include "bridge/holidays/Languages.h"

namespace bamboo {

struct HolidayNotificationSO {
  std::string notificationName;
  int xmlIndex = 0;
  std::vector<std::string> imageURL;
  // True: every year on the first date of datesToFire (its year ignored).
  bool everyYearSameDate = false;
  std::vector<CustomDate> datesToFire;
  std::vector<Languages> languagesAllowed;

  // A JSON array of holidays. Any unknown field, language name or impossible date is refused, with
  // the holiday's position in `error`: a yearly date must exist in every year (no 29 February),
  // and a yearly holiday needs a date.
  static std::optional<std::vector<HolidayNotificationSO>> ParseList(std::string_view json, std::string* error);
};

}  // namespace bamboo
