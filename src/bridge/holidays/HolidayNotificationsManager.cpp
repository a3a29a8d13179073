/*
 * Loads the holiday list, fetches its icons and, at each pause, hands the host the notifications
 * to show later. Awake must come before Start, which walks the loaded list for icons and settles
 * firstEntryEverTime, the source of the time of day for every notification. A pass then takes each
 * holiday in list order through language, monthly room and remaining seconds before the host is
 * called. The steps share currentLanguage and numberOfScheduledPerMonth, so they depend on the
 * order in which the pass runs them. A holiday's index in the list ties together its icon file and
 * its notification id.
 */
#include "bridge/holidays/HolidayNotificationsManager.h"

#include <cstring>

#include "core/state/KeyStore.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/render/Image.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Downloader.h"
#include "engine/services/Host.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(HolidayNotificationsManager);

// Set by the first component to awake and cleared only by that same one, so destroying a second
// copy leaves the pointer alone.
HolidayNotificationsManager* HolidayNotificationsManager::instance = nullptr;

namespace {
// Where the shipped list's icon addresses point until the game has an icon server.
constexpr std::string_view kPlaceholderIconServer = "https://icons.bamboohouse.example/";

// The ids the host knows the languages by; every other language is sent as English.
struct LanguageId {
  Languages language;
  const char* id;
};
// A language without a row, such as Ceski, gets "EN" from GetLanguageID, while its text is still
// looked up under its own name.
constexpr LanguageId kLanguageIds[] = {
    {Languages::Engleski, "EN"},    {Languages::Francuski, "FR"},  {Languages::Spanski, "ES"},
    {Languages::Portugalski, "PT"}, {Languages::Italijanski, "IT"}, {Languages::Nemacki, "DE"},
    {Languages::Ruski, "RU"},       {Languages::Srpski, "SR"},     {Languages::Hrvatski, "HR"},
    {Languages::Arapski, "AR"},     {Languages::Turski, "Tr"},     {Languages::Tajlandski, "TH"},
    {Languages::Malezijski, "MS"},  {Languages::Danski, "DA"},     {Languages::Holandski, "NL"},
    {Languages::Indonezanski, "IN"}, {Languages::Vijetnamski, "VI"}, {Languages::Poljski, "PL"},
    {Languages::Kineski, "ZN"},     {Languages::Norveski, "NO"},   {Languages::Rumunski, "RO"},
    {Languages::Koreanski, "KO"},   {Languages::Madjarski, "HU"},  {Languages::Svedski, "SV"},
    {Languages::Japanski, "JA"},
};

// Builds midnight of the date and adds the time of day; a date the calendar does not have gives a
// default DateTime.
DateTime AtTimeOfDay(int year, int month, int day, TimeSpan timeOfDay) {
  auto d = DateTime::FromCivil({year, month, day, 0, 0, 0, 0});
  return d ? d->Add(timeOfDay) : DateTime();
}

// Width and height from a PNG's header, read before the picture is decoded; false when the bytes
// do not start like a PNG.
bool PngSize(const std::string& bytes, uint32_t& width, uint32_t& height) {
  static const unsigned char kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  // A PNG opens with 8 signature bytes, a 4-byte length and the type "IHDR" at 12; width and
  // height follow at 16 and 20, so 24 bytes are the least that can be read here.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 make 256. The cast to unsigned keeps bytes above
  // 127 from turning negative.
  auto be32 = [&](size_t at) {
    auto b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
  };
  width = be32(16);
  height = be32(20);
  return true;
}

}  // namespace

void HolidayNotificationsManager::Bind(FieldBinder& b) {
  b("notificationSos", notificationSosResource)("notificationsEnabled", notificationsEnabled);
}

void HolidayNotificationsManager::Awake() {
  // A second copy (the entry scene loaded again) is destroyed with its bridge; the kept one stays.
  if (!instance) instance = this;
  LoadHolidays();
}

HolidayNotificationsManager::~HolidayNotificationsManager() {
  if (instance == this) instance = nullptr;
}

void HolidayNotificationsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void HolidayNotificationsManager::LoadHolidays() {
  // Cleared first, so a missing or refused file leaves an empty list and later passes schedule
  // nothing.
  notificationSos.clear();
  auto* resources = engine().Service<Resources>();
  auto text = resources ? resources->LoadData(notificationSosResource) : std::nullopt;
  if (!text) {
    Log::Error("no holidays: \"" + notificationSosResource + "\" is missing");
    return;
  }
  std::string error;
  if (auto list = HolidayNotificationSO::ParseList(*text, &error)) {
    notificationSos = std::move(*list);
  } else {
    Log::Error("no holidays: \"" + notificationSosResource + "\": " + error);
  }
}

void HolidayNotificationsManager::Start() {
  if (auto* folder = engine().Service<DataFolder>())
    if (!folder->Exists(kIconFolder)) folder->CreateFolder(kIconFolder);
  DownloadLargeIcons();
  DateTime now = time().Now();
  // Stands when nothing readable is stored. Only its time of day is used later: a player whose
  // first start was at 18:30 gets the notifications at 18:30.
  firstEntryEverTime = now;
  if (KeyStore::HasKey(prefsKeyForFirstEntry)) {
    std::string stored = KeyStore::GetString(prefsKeyForFirstEntry);
    if (auto t = DateTime::ParseBinaryString(stored)) {
      firstEntryEverTime = *t;
    } else {
      Log::Warning("\"" + prefsKeyForFirstEntry + "\" holds no date: " + stored);
    }
  } else {
    KeyStore::SetString(prefsKeyForFirstEntry, now.ToBinaryString());
  }
  CancelAllNotifications();
}

void HolidayNotificationsManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Switching notifications off stops new ones only; the cancelling at resume does not depend on
    // the flag.
    if (notificationsEnabled) CheckNotificationsAndSchedule();
  } else {
    CancelAllNotifications();
  }
}

void HolidayNotificationsManager::CancelAllNotifications() {
  if (auto* host = engine().Service<Host>()) host->Call("CancelAllHolidayNotifications", {});
}

// ---------------------------------------------------------------- the scheduling pass

void HolidayNotificationsManager::CheckNotificationsAndSchedule() {
  // The counts belong to one pass; kept from the last pause, they would fill the months with
  // notifications already cancelled.
  numberOfScheduledPerMonth.fill(0);
  // The index is the position in the whole list, so a skipped holiday does not change the ids and
  // icon names of the others.
  for (size_t a = 0; a < notificationSos.size(); ++a) {
    const HolidayNotificationSO& so = notificationSos[a];
    if (so.languagesAllowed.empty()) continue;
    // Has to run before the checks and the scheduling, which read currentLanguage for the match,
    // the text and the host's language id.
    SetLanguage(KeyStore::GetString(prefsKeyForLanguage, "Engleski"));
    if (!CheckLanguage(so, currentLanguage)) continue;
    if (CanScheduleInThatMonth(so)) ScheduleNotification(so, static_cast<int>(a));
  }
}

void HolidayNotificationsManager::SetLanguage(std::string name) {
  // An old spelling some installations stored.
  if (name == "Vietnamski") name = "Vijetnamski";
  auto l = LanguageFromName(name);
  // AllLanguages is a valid name in a holiday's list but not a language a player can have, so it
  // falls back to English like an unknown name.
  currentLanguage = l && *l != Languages::AllLanguages ? name : "Engleski";
}

bool HolidayNotificationsManager::CheckLanguage(const HolidayNotificationSO& so, const std::string& language) const {
  for (Languages l : so.languagesAllowed)
    if (l == Languages::AllLanguages || LanguageName(l) == language) return true;
  return false;
}

int HolidayNotificationsManager::GetNextMonthToSchedule(const HolidayNotificationSO& so) const {
  if (so.datesToFire.empty()) return -1;
  if (so.everyYearSameDate) return so.datesToFire.front().month;
  DateTime now = time().Now();
  // Takes the first date in list order whose midnight is still ahead. The dates are not sorted, so
  // the file has to list them in time order for this to be the nearest one.
  for (const CustomDate& d : so.datesToFire) {
    if (AtTimeOfDay(d.year, d.month, d.day, TimeSpan()) > now) {
      Log::Info("custom: " + std::to_string(d.month));
      return d.month;
    }
  }
  return -1;
}

bool HolidayNotificationsManager::CanScheduleInThatMonth(const HolidayNotificationSO& so) {
  int m = GetNextMonthToSchedule(so);
  // Turns away the -1 of a holiday with no date ahead and keeps m - 1 inside the array of 12.
  if (m < 1 || m > 12) return false;
  // List order is the priority: of three holidays in December the first two take the room and the
  // third is left out.
  if (numberOfScheduledPerMonth[m - 1] >= kMaxPerMonth) return false;
  ++numberOfScheduledPerMonth[m - 1];
  return true;
}

int64_t HolidayNotificationsManager::GetTimeTillNotification(const HolidayNotificationSO& so) const {
  DateTime now = time().Now();
  TimeSpan timeOfDay = firstEntryEverTime.TimeOfDay();
  DateTime moment = now;
  if (so.everyYearSameDate && !so.datesToFire.empty()) {
    const CustomDate& d = so.datesToFire.front();
    int year = now.Civil().year;
    moment = AtTimeOfDay(year, d.month, d.day, timeOfDay);
    // With a first start at 18:30 and a yearly date of 7 January, a pause that day at 20:00 counts
    // to 7 January of next year, and one at 12:00 counts six and a half hours.
    if (now > moment) moment = AtTimeOfDay(year + 1, d.month, d.day, timeOfDay);
  } else {
    for (const CustomDate& d : so.datesToFire) {
      moment = AtTimeOfDay(d.year, d.month, d.day, timeOfDay);
      // When no date is ahead the loop ends with the last one in the list, and the result is
      // negative.
      if (moment > now) break;
    }
  }
  // Whole seconds; the division drops the fraction. No dates at all give 0.
  return (moment - now).Ticks() / TimeSpan::kTicksPerSecond;
}

std::string HolidayNotificationsManager::GetLocalizedText(int xmlIndex) {
  const TekstoviFajla* file = lokalizacija::Ucitaj(engine(), kTextFolder, currentLanguage);
  return file ? file->Tekst(xmlIndex) : std::string();
}

std::string HolidayNotificationsManager::GetLanguageID() const {
  auto l = LanguageFromName(currentLanguage);
  for (const auto& e : kLanguageIds)
    if (l && e.language == *l) return e.id;
  return "EN";
}

std::string HolidayNotificationsManager::IconFileName(int index, int image) {
  return "notiflargeico_" + std::to_string(index) + "_" + std::to_string(image);
}

void HolidayNotificationsManager::ScheduleNotification(const HolidayNotificationSO& so, int index) {
  std::string text = GetLocalizedText(so.xmlIndex);
  std::string languageId = GetLanguageID();
  int64_t seconds = GetTimeTillNotification(so);
  std::string folder;
  if (auto* data = engine().Service<DataFolder>()) folder = data->root().string();
  // Only the first icon, image 0, goes to the host, even when a holiday lists several. Index 3
  // gives "notiflargeico_3_0.png" and the notification id 1003.
  std::string largeIconPath = folder + "/" + kIconFolder + "/" + IconFileName(index, 0) + ".png";
  // Drops moments already past as well as those too near: 99 seconds is refused, 100 goes through.
  if (seconds < kMinSeconds) return;
  Log::Debug(std::to_string(index) + ". " + so.notificationName);
  Log::Debug(std::to_string(index) + ". " + largeIconPath);
  Log::Debug("=======================");
  ScheduleFinalNotification(text, so.notificationName, languageId, seconds, largeIconPath, kFirstId + index);
}

void HolidayNotificationsManager::ScheduleFinalNotification(const std::string& text, const std::string& name,
                                                            const std::string& languageId, int64_t seconds,
                                                            const std::string& largeIconPath, int id) {
  if (auto* host = engine().Service<Host>())
    host->Call("HolidayNotification", {text, name, languageId, seconds, largeIconPath, id});
}

// ---------------------------------------------------------------- icons

void HolidayNotificationsManager::DownloadLargeIcons() {
  auto* folder = engine().Service<DataFolder>();
  int placeholders = 0;
  for (size_t a = 0; a < notificationSos.size(); ++a) {
    const auto& urls = notificationSos[a].imageURL;
    for (size_t i = 0; i < urls.size(); ++i) {
      // The name holds only positions in the list, so holidays and their addresses must keep their
      // order for a saved icon to stay with its holiday.
      std::string name = IconFileName(static_cast<int>(a), static_cast<int>(i));
      if (folder && folder->Exists(std::string(kIconFolder) + "/" + name + ".png")) continue;
      // The shipped list names a server that does not exist yet: asking it would only fail, once
      // for every icon.
      if (urls[i].rfind(kPlaceholderIconServer, 0) == 0) {
        ++placeholders;
        continue;
      }
      DownloadImage(urls[i], name);
    }
  }
  if (placeholders > 0)
    Log::Info(Log::Cat("holidays: ", placeholders, " icon addresses are placeholders (", kPlaceholderIconServer,
                       "), so the notifications go without icons"));
}

void HolidayNotificationsManager::DownloadImage(const std::string& url, const std::string& fileName) {
  Log::Info("downloading: " + fileName + " url: " + url);
  auto* downloader = engine().Service<Downloader>();
  if (!downloader) {
    Log::Warning("Error downloading " + fileName + ": downloads are off");
    return;
  }
  // The result arrives on the main thread in a later frame, maybe after this component is gone;
  // it needs only the engine's services.
  Engine* e = &engine();
  // The callback captures the file name by value, because DownloadImage has returned by the time
  // it runs.
  downloader->Get(url, [e, fileName](Downloader::Result r) {
    auto fail = [&](const std::string& why) { Log::Warning("Error downloading " + fileName + ": " + why); };
    // A failure before the write leaves no file under this name, so DownloadLargeIcons asks for it
    // again at the next start.
    if (!r.ok) return fail(r.error);
    auto* codec = e->Service<ImageCodec>();
    auto* folder = e->Service<DataFolder>();
    if (!codec || !folder) return fail("no picture codec or data folder");
    uint32_t w = 0, h = 0;
    if (!PngSize(r.bytes, w, h)) return fail("not a PNG picture");
    // The header's numbers are enough to refuse a picture, before the decoder spends memory on its
    // pixels. A side of 2048 passes, 2049 does not.
    if (w > uint32_t(kMaxIconSide) || h > uint32_t(kMaxIconSide))
      return fail("picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large");
    std::string why;
    auto image = codec->DecodePng(r.bytes, &why);
    if (!image) return fail("not a PNG picture: " + why);
    // The file gets the codec's own encoding of the decoded picture, not the downloaded bytes.
    auto png = codec->EncodePng(*image);
    if (!png) return fail("the picture cannot be written");
    if (!folder->Exists(kIconFolder)) folder->CreateFolder(kIconFolder);
    if (!folder->WriteAtomic(std::string(kIconFolder) + "/" + fileName + ".png", *png)) return fail("not written");
    Log::Info("downloaded: " + fileName);
  });
}

// ---------------------------------------------------------------- maintenance

std::string HolidayNotificationsManager::FixNameForEvent(std::string name) {
  // "New Year's Eve (2nd)!" becomes "New_Years_Eve_2nd". Spaces go first and are not merged, so "A
  // - B" ends as "A__B".
  for (char& c : name)
    if (c == ' ') c = '_';
  // The entries are strings because the curly apostrophe takes three bytes in UTF-8. None may be
  // empty: an empty one would be found for ever and the loop below would not end.
  for (std::string_view drop : {"'", "(", ")", "/", "`", ".", "-", "\u2019", "!", "?"}) {
    for (size_t p; (p = name.find(drop)) != std::string::npos;) name.erase(p, drop.size());
  }
  // 22 characters, not bytes: a cut never splits a character.
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits; skipping them counts
    // characters.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    // i stands on the first byte of the 23rd character, so cutting there keeps exactly 22.
    if (++chars > 22) {
      name.resize(i);
      break;
    }
  }
  return name;
}

void HolidayNotificationsManager::FixNamesForEvent() {
  for (auto& so : notificationSos) so.notificationName = FixNameForEvent(so.notificationName);
}

}  // namespace bamboo
