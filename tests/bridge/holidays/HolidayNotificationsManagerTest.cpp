/*
 * Runs the holiday manager with a fixed clock, prepared stored keys and a recording host, and
 * reads back what it asked the host to schedule. Pokreni stores a first-start time, adds the
 * component, gives it its list and steps once; Pauza then sends the game to the background, which
 * is when scheduling happens, and Zakazani unpacks the recorded calls. Tests that go through a
 * table start one manager per case and remove it before the next, since host and stored keys are
 * shared by the cases. The icon tests also run a local server and must keep stepping the engine
 * while downloads are pending.
 */
#include "bridge/holidays/HolidayNotificationsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../core/CoreTest.h"
#include "engine/kernel/Log.h"
#include "engine/services/RecordingHost.h"
#include "platform/CurlDownloader.h"
#include "platform/FileDataFolder.h"
#include "platform/FileResources.h"
#include "platform/PngImageCodec.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

// The expected delays are counted from here: 1 June is today, and yearly dates from January to May
// have already passed and fall in 2027.
constexpr const char* kNow = "2026-06-01T10:00:00";

// The year 2000 is only a filler: a yearly holiday is scheduled for this year or the next whatever
// year its date holds.
HolidayNotificationSO Yearly(int day, int month, std::vector<Languages> l = {Languages::AllLanguages}) {
  HolidayNotificationSO so;
  so.notificationName = "Yearly_" + std::to_string(month) + "_" + std::to_string(day);
  so.everyYearSameDate = true;
  so.datesToFire = {{day, month, 2000}};
  so.languagesAllowed = std::move(l);
  return so;
}

HolidayNotificationSO Dated(std::vector<CustomDate> dates) {
  HolidayNotificationSO so;
  so.notificationName = "Dated";
  so.datesToFire = std::move(dates);
  so.languagesAllowed = {Languages::AllLanguages};
  return so;
}

// One recorded HolidayNotification call, with the fields in the order of the host's arguments,
// which the braces in Zakazani rely on.
struct Zakazano {
  std::string text, name, languageId;
  int64_t seconds;
  std::string path;
  int id;
};

class Praznici : public CoreTest {
 protected:
  Praznici() {
    engine.SetService<Resources>(std::make_unique<FileResources>(std::string(BAMBOO_TEST_DIR) + "/bridge/fixtures/holidays"));
    engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(data.path()));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    auto h = std::make_unique<RecordingHost>();
    host = h.get();
    engine.SetService<Host>(std::move(h));
    engine.time().SetNow(*DateTime::ParseIso(kNow));
  }
  // The instance pointer is static, so it must not be left pointing at a component of an engine
  // that is going away.
  ~Praznici() override { HolidayNotificationsManager::instance = nullptr; }

  // The component started, its first start having been at `firstEntry` (the time of day counts).
  HolidayNotificationsManager* Pokreni(std::vector<HolidayNotificationSO> holidays,
                                       const char* firstEntry = "2026-01-10T10:00:00") {
    // Must be stored before the component starts, because a start that finds no value stores the
    // current time instead.
    store.SetString("TimeOfFirstEntryForHolidays", DateTime::ParseIso(firstEntry)->ToBinaryString());
    auto* m = engine.CreateObject("Praznici")->AddComponent<HolidayNotificationsManager>();
    // Set between AddComponent and the step: the manager's start runs in the step and already asks
    // for the icons of this list.
    m->notificationSos = std::move(holidays);
    engine.Step(1.0 / 60);
    return m;
  }

  // The game goes to the background at exactly kNow.
  void Pauza() {
    // Set again because the delays are compared to the second, and time spent in earlier steps
    // must not shift them.
    engine.time().SetNow(*DateTime::ParseIso(kNow));
    engine.SetApplicationPaused(true);
  }

  std::vector<Zakazano> Zakazani() const {
    std::vector<Zakazano> out;
    for (const auto& c : host->calls) {
      // The host records other calls too, such as the cancellations, whose arguments would not fit
      // the fields below.
      if (c.method != "HolidayNotification") continue;
      out.push_back({std::get<std::string>(c.args[0]), std::get<std::string>(c.args[1]),
                     std::get<std::string>(c.args[2]), std::get<int64_t>(c.args[3]),
                     std::get<std::string>(c.args[4]), std::get<int>(c.args[5])});
    }
    return out;
  }
  std::vector<int> Idovi() const {
    std::vector<int> ids;
    for (const auto& z : Zakazani()) ids.push_back(z.id);
    return ids;
  }

  TempDir data{"holidays"};
  RecordingHost* host = nullptr;
  LogCapture log;
};

// An id is 1000 plus the holiday's index in the list. The two dates in March and two in April have
// passed, so all four go to 2027 and none exceeds its month's limit. The picture path is built
// from that index and image 0 even though these holidays have no icon addresses.
TEST_F(Praznici, StartAndResumeCancelAndAPauseSchedulesWithTheHolidaysIndexAsId) {
  auto* m = Pokreni({Yearly(10, 3), Yearly(11, 3), Yearly(12, 4), Yearly(13, 4)});
  EXPECT_EQ(HolidayNotificationsManager::instance, m);
  EXPECT_EQ(host->Count("CancelAllHolidayNotifications"), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(data / "CustomNotificationPhotos"));
  EXPECT_TRUE(Zakazani().empty());

  Pauza();
  auto z = Zakazani();
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(Idovi(), (std::vector<int>{1000, 1001, 1002, 1003}));
  EXPECT_EQ(z[3].path, (data / "CustomNotificationPhotos/notiflargeico_3_0.png").string());
  EXPECT_EQ(z[3].name, "Yearly_4_13");
  EXPECT_EQ(z[3].text, "Engleski 0");
  EXPECT_EQ(z[3].languageId, "EN");
  // 2027-04-13 10:00 is 316 days after 2026-06-01 10:00.
  EXPECT_EQ(z[3].seconds, 316LL * 86400);
  EXPECT_TRUE(log.Contains("3. Yearly_4_13"));

  engine.SetApplicationPaused(false);
  EXPECT_EQ(host->Count("CancelAllHolidayNotifications"), 2u);

  m->SetNotificationActive(false);
  // Drops the four calls of the first pause, so that an empty list shows that the second pause
  // scheduled nothing.
  host->calls.clear();
  Pauza();
  EXPECT_TRUE(Zakazani().empty());
}

TEST_F(Praznici, AtMostTwoAMonthInListOrderAndAHolidayTooCloseStillTakesItsPlace) {
  struct Case {
    const char* name;
    std::vector<HolidayNotificationSO> holidays;
    const char* firstEntry;
    std::vector<int> ids;
  };
  // In the first case all dates move to 2027: 10 and 20 March fill the month, 1 March is dropped
  // though it is the earliest, and 1 April gets 1003, not 1002, because a dropped holiday leaves a
  // gap in the ids. The 99 s and 100 s cases mark the shortest delay that is still scheduled.
  const Case cases[] = {
      {"three in March", {Yearly(10, 3), Yearly(20, 3), Yearly(1, 3), Yearly(1, 4)}, "2026-01-10T10:00:00",
       {1000, 1001, 1003}},
      // Today at 10:01:39 is 99 s away: not scheduled, but June is then full after one more.
      {"99 s away", {Yearly(1, 6), Yearly(2, 6), Yearly(3, 6)}, "2026-01-10T10:01:39", {1001}},
      {"100 s away", {Yearly(1, 6)}, "2026-01-10T10:01:40", {1000}},
      // Today's date of a dated holiday counts against its next date's month (August here).
      {"dated today counts later",
       {Dated({{1, 6, 2026}, {15, 8, 2026}}), Yearly(2, 8), Yearly(3, 8)}, "2026-01-10T12:00:00", {1000, 1001}},
      {"dated passed", {Dated({{1, 6, 2026}}), Dated({{1, 1, 2025}}), Dated({})}, "2026-01-10T12:00:00", {}},
      // A yearly date already passed this year goes to next year and counts against its month.
      {"passed yearly", {Yearly(1, 5), Yearly(2, 5), Yearly(3, 5)}, "2026-01-10T10:00:00", {1000, 1001}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host->calls.clear();
    auto* m = Pokreni(c.holidays, c.firstEntry);
    Pauza();
    EXPECT_EQ(Idovi(), c.ids);
    // Back to the foreground first, so that the next case's pause starts from a running game. The
    // step after Destroy lets the old manager go before another is added.
    engine.SetApplicationPaused(false);
    engine.Destroy(m->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(Praznici, TheDelayRunsToTheHolidayAtTheFirstStartsTimeOfDay) {
  struct Case {
    const char* name;
    HolidayNotificationSO holiday;
    const char* firstEntry;
    int64_t seconds;
  };
  // Only the time of day of the first start counts, not its date in 2020. At 12:00 today's holiday
  // is 2 h away, 7200 s; at 09:00 it has passed, so it is due in 365 days less one hour. The last
  // case gives 26663 * 86400 = 2303683200 s, above the 2147483647 a signed 32-bit count can hold.
  const Case cases[] = {
      {"today, still ahead", Yearly(1, 6), "2020-02-02T12:00:00", 7200},
      {"today, passed: next year", Yearly(1, 6), "2020-02-02T09:00:00", 365LL * 86400 - 3600},
      {"passed date: next year", Yearly(1, 5), "2020-02-02T10:00:00", 334LL * 86400},
      {"dated today, later date follows", Dated({{1, 6, 2026}, {15, 8, 2026}}), "2020-02-02T12:00:00", 7200},
      {"dated: the first later date", Dated({{1, 1, 2026}, {3, 6, 2026}, {4, 6, 2026}}), "2020-02-02T10:00:30",
       2LL * 86400 + 30},
      // The seconds are a 64-bit count: a holiday decades ahead does not wrap.
      {"far ahead", Dated({{1, 6, 2099}}), "2020-02-02T10:00:00", 26663LL * 86400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host->calls.clear();
    auto* m = Pokreni({c.holiday}, c.firstEntry);
    Pauza();
    auto z = Zakazani();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].seconds, c.seconds);
    engine.SetApplicationPaused(false);
    engine.Destroy(m->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(Praznici, TheStoredLanguagePicksTextIdAndAdmission) {
  struct Case {
    const char* stored;  // null: none stored
    std::vector<Languages> allowed;
    const char* text;    // null: not scheduled
    const char* id;
  };
  using L = Languages;
  // Text and id are chosen separately: Ceski has its own text but the id EN, while Turski has the
  // id Tr with English text. A missing or unknown stored language counts as English. A holiday is
  // admitted if its list names the stored language or AllLanguages, so an empty list admits
  // nobody.
  const Case cases[] = {
      {nullptr, {L::AllLanguages}, "Engleski 2", "EN"},
      {"Ceski", {L::AllLanguages}, "Ceski 2", "EN"},
      {"Vietnamski", {L::AllLanguages}, "Vijetnamski 2", "VI"},
      {"Klingonski", {L::AllLanguages}, "Engleski 2", "EN"},
      {"AllLanguages", {L::AllLanguages}, "Engleski 2", "EN"},
      {"Turski", {L::Turski}, "Engleski 2", "Tr"},  // no Turkish file here: English texts
      {"Kineski", {L::Kineski}, "Engleski 2", "ZN"},
      {"Ceski", {L::Francuski, L::AllLanguages}, "Ceski 2", "EN"},
      {"Ceski", {L::Francuski}, nullptr, nullptr},
      {"Ceski", {}, nullptr, nullptr},
      {nullptr, {}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored) {
      store.SetString("jezik", c.stored);
    } else {
      store.DeleteKey("jezik");
    }
    host->calls.clear();
    HolidayNotificationSO so = Yearly(1, 7, c.allowed);
    // Not the default index, so the 2 at the end of each expected text shows that the holiday's
    // own index was used.
    so.xmlIndex = 2;
    auto* m = Pokreni({so});
    Pauza();
    auto z = Zakazani();
    if (c.text) {
      ASSERT_EQ(z.size(), 1u);
      EXPECT_EQ(z[0].text, c.text);
      EXPECT_EQ(z[0].languageId, c.id);
    } else {
      EXPECT_TRUE(z.empty());
    }
    engine.SetApplicationPaused(false);
    engine.Destroy(m->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(Praznici, TheFirstStartIsStoredOnce) {
  store.DeleteKey("TimeOfFirstEntryForHolidays");
  auto* m = engine.CreateObject("Praznici")->AddComponent<HolidayNotificationsManager>();
  engine.Step(1.0 / 60);
  std::string stored = store.GetString("TimeOfFirstEntryForHolidays");
  EXPECT_EQ(DateTime::ParseBinaryString(stored)->ToIso(), std::string(kNow));
  EXPECT_EQ(m->firstEntryEverTime.ToIso(), std::string(kNow));
  // In the key index too, so that a saved game carries it.
  EXPECT_TRUE(KeyStore::ProveriKljuc("TimeOfFirstEntryForHolidays"));
  engine.Destroy(m->gameObject());
  engine.Step(1.0 / 60);
  // Another day and another hour, so a second start that stored its own time would show in both
  // checks below.
  engine.time().SetNow(*DateTime::ParseIso("2026-07-01T18:00:00"));
  m = engine.CreateObject("Praznici")->AddComponent<HolidayNotificationsManager>();
  engine.Step(1.0 / 60);
  EXPECT_EQ(store.GetString("TimeOfFirstEntryForHolidays"), stored);
  EXPECT_EQ(m->firstEntryEverTime.ToIso(), std::string(kNow));
}

// Spaces become underscores and the listed punctuation is dropped, so " - " leaves two
// underscores. Commas and accented letters stay. The cut at 22 counts characters, not bytes: the
// last result has 22 characters but takes 25 bytes in UTF-8.
TEST(HolidayNames, FixNameForEvent) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"New Year", "New_Year"},
      {"Children's Day (June)", "Childrens_Day_June"},
      {"St. Nicholas - Day!?", "St_Nicholas__Day"},
      {"Mother\u2019s `Day`/x", "Mothers_Dayx"},
      {"A very long holiday name indeed", "A_very_long_holiday_na"},
      {"Día de los Niños, Día del Niño", "Día_de_los_Niños,_Día_"},
  };
  for (const auto& c : cases) EXPECT_EQ(HolidayNotificationsManager::FixNameForEvent(c.in), c.out) << c.in;
}

// The shipped list's addresses point at a server that does not exist yet: none is asked for, and
// the log says so once instead of once an icon.
TEST_F(Praznici, PlaceholderIconAddressesAreSkippedWithOneLine) {
  LoopbackServer server;
  server.Serve("/a.png", {"x"});
  CurlDownloader::Options o;
  o.allowLoopbackHttp = true;
  auto& downloader = InstallCurlDownloader(engine, o);
  std::vector<HolidayNotificationSO> list;
  for (int i = 0; i < 3; ++i) {
    list.push_back(Yearly(i + 1, 9));
    list.back().imageURL = {"https://icons.bamboohouse.example/holidays/h" + std::to_string(i) + ".png"};
  }
  // The third holiday gets a real address as its image 1, which keeps that number in the file name
  // although image 0 is skipped.
  list.back().imageURL.push_back(server.Url("/a.png"));
  Pokreni(list);
  EXPECT_EQ(log.Count("icon addresses are placeholders"), 1u);
  EXPECT_TRUE(log.Contains("holidays: 3 icon addresses are placeholders (https://icons.bamboohouse.example/)"));
  EXPECT_FALSE(log.Contains("downloading: notiflargeico_0_0"));
  EXPECT_FALSE(log.Contains("Error downloading notiflargeico_0_0"));
  EXPECT_TRUE(log.Contains("downloading: notiflargeico_2_1 url: " + server.Url("/a.png"))) << "a real address still goes";
  // The transfer needs real time as well as engine steps. The bound of 600 rounds, at least 3 s of
  // sleep, ends the loop if a download never finishes.
  for (int i = 0; i < 600 && downloader.Pending(); ++i) {
    engine.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The icons come from a local server: good PNGs are written; an oversized, non-PNG, too large or
// unreachable icon leaves no file, and the notification still goes, naming image 0's path.
TEST_F(Praznici, IconsAreDownloadedOnceAndOnlyGoodPicturesAreWritten) {
  LoopbackServer server;
  PngImageCodec codec;
  Image small(4, 3, {200, 40, 90, 255});
  std::string png = *codec.EncodePng(small);
  // Few bytes but 3000 pixels wide, so it is refused for its dimensions and not for its file size.
  std::string wide = *codec.EncodePng(Image(3000, 1, {1, 2, 3, 255}));
  server.Serve("/a.png", {png});
  server.Serve("/b.png", {png});
  // A valid picture followed by 1 MiB of filler, so what rules it out is the length and not a bad
  // start.
  server.Serve("/big.png", {png + std::string(1 << 20, 'x')});
  server.Serve("/text.png", {"<html>not a picture</html>"});
  server.Serve("/wide.png", {wide});
  server.Serve("/broken.png", {png.substr(0, png.size() / 2)});
  CurlDownloader::Options o;
  o.allowLoopbackHttp = true;
  auto& downloader = InstallCurlDownloader(engine, o);

  std::vector<HolidayNotificationSO> list;
  for (const auto& urls : std::vector<std::vector<std::string>>{
           {server.Url("/a.png"), server.Url("/b.png")},
           {server.Url("/big.png")},
           {server.Url("/text.png")},
           {LoopbackServer::DeadUrl()},
           {server.Url("/wide.png")},
           {server.Url("/broken.png")},
           {"http://icons.example/a.png"}}) {
    list.push_back(Yearly(int(list.size()) + 1, 9));
    list.back().imageURL = urls;
  }
  auto wait = [&] {
    for (int i = 0; i < 600 && downloader.Pending(); ++i) {
      engine.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more step after the last transfer, so that the manager can deal with its result before
    // the checks.
    engine.Step(1.0 / 60);
  };
  auto* m = Pokreni(list);
  wait();
  const auto folder = data / "CustomNotificationPhotos";
  for (const char* name : {"notiflargeico_0_0.png", "notiflargeico_0_1.png"}) {
    auto bytes = engine.Service<DataFolder>()->Read(std::string("CustomNotificationPhotos/") + name);
    ASSERT_TRUE(bytes) << name;
    auto back = codec.DecodePng(*bytes);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->Get(1, 1).r, 200);
  }
  for (int a = 1; a <= 6; ++a) {
    std::string name = "notiflargeico_" + std::to_string(a) + "_0";
    EXPECT_FALSE(std::filesystem::exists(folder / (name + ".png"))) << name;
    EXPECT_TRUE(log.Contains("Error downloading " + name)) << name;
  }
  EXPECT_TRUE(log.Contains("downloading: notiflargeico_0_1 url: " + server.Url("/b.png")));
  // Only the good files are in the folder; nothing half written stays behind.
  EXPECT_EQ(engine.Service<DataFolder>()->List("CustomNotificationPhotos"),
            (std::vector<std::string>{"notiflargeico_0_0.png", "notiflargeico_0_1.png"}));

  // The notifications go all the same (two in September), each naming its image 0.
  Pauza();
  auto z = Zakazani();
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1].path, (folder / "notiflargeico_1_0.png").string());
  engine.SetApplicationPaused(false);

  // The next start asks only for what is still missing.
  engine.Destroy(m->gameObject());
  engine.Step(1.0 / 60);
  int before = server.requests();
  // The first start logged the same download lines, which would otherwise decide the two log
  // checks below.
  log.Clear();
  Pokreni(list);
  wait();
  EXPECT_FALSE(log.Contains("downloading: notiflargeico_0_"));
  EXPECT_TRUE(log.Contains("downloading: notiflargeico_1_0"));
  EXPECT_EQ(server.requests() - before, 4);  // big, text, wide, broken; the dead port and http refused
}

}  // namespace
}  // namespace bamboo::test
