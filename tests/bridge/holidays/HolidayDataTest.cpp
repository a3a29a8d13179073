/*
 * Checks the holiday list that ships with the game and the parser that turns JSON into such a
 * list. The first test adds the manager to an engine reading the real resource folder, then walks
 * the list, which must be filled by the time AddComponent returns, and asks the text files and the
 * downloader about each holiday. The second test calls the parser alone, with no engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "../../core/CoreTest.h"
#include "bridge/holidays/HolidayNotificationsManager.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "platform/CurlDownloader.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class PrazniciIzIgre : public CoreTest {
 protected:
  PrazniciIzIgre() { engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR)); }
};

// The holidays the game ships: every one has its text in all 26 languages, a name fit for the
// host as it is, and icon addresses the game will download.
TEST_F(PrazniciIzIgre, EveryHolidayHasItsTextInEveryLanguageAndHttpsIcons) {
  auto* m = engine.CreateObject("Praznici")->AddComponent<HolidayNotificationsManager>();
  ASSERT_GE(m->notificationSos.size(), 12u);
  CurlDownloader downloader;
  std::set<int> months;
  for (const auto& so : m->notificationSos) {
    SCOPED_TRACE(so.notificationName);
    // FixNameForEvent replaces spaces, drops some punctuation and cuts at 22 characters, so a name
    // it leaves unchanged reaches the host whole.
    EXPECT_EQ(HolidayNotificationsManager::FixNameForEvent(so.notificationName), so.notificationName);
    EXPECT_FALSE(so.languagesAllowed.empty());
    ASSERT_FALSE(so.imageURL.empty());
    for (const auto& url : so.imageURL) EXPECT_EQ(downloader.Refusal(url), "") << url;
    for (const auto& d : so.datesToFire) months.insert(d.month);
    for (std::string_view jezik : kJezici) {
      ASSERT_TRUE(lokalizacija::Postoji(engine, HolidayNotificationsManager::kTextFolder, jezik)) << jezik;
      const TekstoviFajla* f = lokalizacija::Ucitaj(engine, HolidayNotificationsManager::kTextFolder, jezik);
      // The cast turns a negative index into a huge number, so one bound catches both ends. It is
      // an ASSERT because Tekst takes the same index next.
      ASSERT_LT(size_t(so.xmlIndex), f->broj()) << jezik;
      EXPECT_FALSE(f->Tekst(so.xmlIndex).empty()) << jezik;
    }
  }
  EXPECT_GE(months.size(), 9u);  // spread over the year
  // The pointer is static and would otherwise outlive this test's engine.
  HolidayNotificationsManager::instance = nullptr;
}

// Dates must exist: 31 April is refused, and so is 29 February when it repeats yearly, while the
// list at the end has it accepted for 2028, a leap year.
TEST(HolidayNotificationSO, ParseListRefusesWhatCannotBeScheduled) {
  const char* bad[] = {
      R"([{"notificationName": "a", "everyYearSameDate": true, "datesToFire": [{"day": 29, "month": 2}], "languagesAllowed": ["AllLanguages"]}])",
      R"([{"notificationName": "a", "datesToFire": [{"day": 1, "month": 13, "year": 2027}]}])",
      R"([{"notificationName": "a", "datesToFire": [{"day": 31, "month": 4, "year": 2027}]}])",
      R"([{"notificationName": "a", "datesToFire": [{"day": 1, "month": 4}]}])",
      R"([{"notificationName": "a", "everyYearSameDate": true, "datesToFire": []}])",
      R"([{"notificationName": "a", "languagesAllowed": ["Klingonski"]}])",
      R"([{"notificationName": "a", "xmlIndex": -1}])",
      R"([{"notificationName": "a", "colour": "red"}])",
      R"({"notificationName": "a"})",
      "not json",
  };
  for (const char* json : bad) {
    std::string error;
    EXPECT_FALSE(HolidayNotificationSO::ParseList(json, &error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
  auto ok = HolidayNotificationSO::ParseList(
      R"([{"notificationName": "a", "datesToFire": [{"day": 29, "month": 2, "year": 2028}], "languagesAllowed": ["Ceski", "AllLanguages"]}])",
      nullptr);
  ASSERT_TRUE(ok);
  ASSERT_EQ(ok->size(), 1u);
  EXPECT_EQ((*ok)[0].languagesAllowed, (std::vector<Languages>{Languages::Ceski, Languages::AllLanguages}));
}

}  // namespace
}  // namespace bamboo::test
