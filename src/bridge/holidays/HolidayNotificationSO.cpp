/*
 * Parses the holiday list from JSON strictly: the first bad value stops the parse and no partial
 * list is returned. ParseList walks the array, ReadHoliday fills one entry and ReadDate one date,
 * and each passes its reason up through Fail, the outer level adding the holiday's position.
 */
#include "bridge/holidays/HolidayNotificationSO.h"

#include <nlohmann/json.hpp>

#include "engine/kernel/DateTime.h"

namespace bamboo {

namespace {

using nlohmann::json;

// Returns false so that a caller can set the reason and leave in one statement; a null error drops
// the reason.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool ReadDate(const json& j, bool yearly, CustomDate& out, std::string* error) {
  if (!j.is_object() || !j.contains("day") || !j.contains("month") || !j["day"].is_number_integer() ||
      !j["month"].is_number_integer())
    return Fail(error, "a date needs \"day\" and \"month\"");
  out.day = j["day"].get<int>();
  out.month = j["month"].get<int>();
  if (j.contains("year")) {
    if (!j["year"].is_number_integer()) return Fail(error, "\"year\" is not a number");
    out.year = j["year"].get<int>();
  } else if (!yearly) {
    return Fail(error, "a dated holiday's date needs \"year\"");
  }
  for (const auto& [k, v] : j.items())
    if (k != "day" && k != "month" && k != "year") return Fail(error, "unknown date field \"" + k + "\"");
  if (out.month < 1 || out.month > 12) return Fail(error, "month " + std::to_string(out.month));
  // A yearly date may leave the year out; it then keeps the default 1, which passes this range.
  if (out.year < 1 || out.year > 9999) return Fail(error, "year " + std::to_string(out.year));
  // A yearly date is checked against a common year, so that it exists every year.
  int days = DaysInMonth(yearly ? 2001 : out.year, out.month);
  // 29 February is refused for a yearly date, as 2001 gives 28 days, but accepted for a dated
  // holiday in a leap year.
  if (out.day < 1 || out.day > days)
    return Fail(error, "no day " + std::to_string(out.day) + " in month " + std::to_string(out.month));
  return true;
}

bool ReadHoliday(const json& j, HolidayNotificationSO& h, std::string* error) {
  if (!j.is_object()) return Fail(error, "not an object");
  for (const auto& [k, v] : j.items()) {
    if (k == "notificationName" && v.is_string()) {
      h.notificationName = v.get<std::string>();
    } else if (k == "xmlIndex" && v.is_number_integer() && v.get<int>() >= 0) {
      h.xmlIndex = v.get<int>();
    } else if (k == "everyYearSameDate" && v.is_boolean()) {
      h.everyYearSameDate = v.get<bool>();
    } else if (k == "imageURL" && v.is_array()) {
      for (const auto& u : v) {
        if (!u.is_string()) return Fail(error, "an icon address is not a string");
        h.imageURL.push_back(u.get<std::string>());
      }
    } else if (k == "languagesAllowed" && v.is_array()) {
      for (const auto& n : v) {
        auto l = n.is_string() ? LanguageFromName(n.get<std::string>()) : std::nullopt;
        if (!l) return Fail(error, "unknown language " + n.dump());
        h.languagesAllowed.push_back(*l);
      }
    } else if (k != "datesToFire") {
      // A known field of the wrong type or range lands here too: "xmlIndex" of -1 is reported as a
      // bad field.
      return Fail(error, "bad field \"" + k + "\"");
    }
  }
  // Read after the loop because ReadDate needs the final everyYearSameDate, and the JSON library
  // hands out keys in sorted order, "datesToFire" before "everyYearSameDate".
  if (j.contains("datesToFire")) {
    if (!j["datesToFire"].is_array()) return Fail(error, "\"datesToFire\" is not a list");
    for (const auto& d : j["datesToFire"]) {
      CustomDate date;
      if (!ReadDate(d, h.everyYearSameDate, date, error)) return false;
      h.datesToFire.push_back(date);
    }
  }
  if (h.everyYearSameDate && h.datesToFire.empty()) return Fail(error, "a yearly holiday without a date");
  return true;
}

}  // namespace

std::optional<std::vector<HolidayNotificationSO>> HolidayNotificationSO::ParseList(std::string_view text,
                                                                                   std::string* error) {
  // With exceptions switched off, broken JSON comes back as a discarded value, tested next.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    Fail(error, "not a JSON list of holidays");
    return std::nullopt;
  }
  std::vector<HolidayNotificationSO> out;
  for (size_t i = 0; i < j.size(); ++i) {
    HolidayNotificationSO h;
    std::string why;
    // One bad holiday refuses the whole list; skipping it would shift the index of those after it.
    if (!ReadHoliday(j[i], h, &why)) {
      Fail(error, "holiday " + std::to_string(i) + ": " + why);
      return std::nullopt;
    }
    out.push_back(std::move(h));
  }
  return out;
}

}  // namespace bamboo
