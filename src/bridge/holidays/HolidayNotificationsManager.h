#pragma once
// Announces holidays with local notifications while the game is in the background. At every pause
// it schedules, through the host app, the holidays due in the player's language (at most two a
// calendar month); at its start and at every resume it cancels them all, so only the set of the
// last pause is ever pending. At its start it also downloads the missing large icons once into
// "CustomNotificationPhotos" of the data folder.
//
// The holidays are data: the scene names a holiday file ("notificationSos", a JSON list under
// resources/), whose order gives each holiday its index.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/holidays/HolidayNotificationSO.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"

namespace bamboo {

class HolidayNotificationsManager : public Component {
  BAMBOO_COMPONENT(HolidayNotificationsManager)

 public:
  static constexpr const char* kIconFolder = "CustomNotificationPhotos";
  static constexpr const char* kTextFolder = "Lokalizacija/HolidayNotifications/";
  static constexpr int kMaxPerMonth = 2;
  static constexpr int64_t kMinSeconds = 100;
  static constexpr int kFirstId = 1000;
  // Icons larger than this (in pixels, either side) are refused before they are decoded.
  static constexpr int kMaxIconSide = 2048;

  static HolidayNotificationsManager* instance;

  // --- scene data ---
  std::string notificationSosResource = "Holidays/HolidayNotifications";
  std::vector<HolidayNotificationSO> notificationSos;

  // --- state ---
  std::string prefsKeyForLanguage = "jezik";
  std::string currentLanguage = "Engleski";
  bool notificationsEnabled = true;
  std::array<int, 12> numberOfScheduledPerMonth{};
  DateTime firstEntryEverTime;
  std::string prefsKeyForFirstEntry = "TimeOfFirstEntryForHolidays";

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("CheckNotificationsAndSchedule", &HolidayNotificationsManager::CheckNotificationsAndSchedule);
    t.Add("CancelAllNotifications", &HolidayNotificationsManager::CancelAllNotifications);
    t.Add("SetNotificationActive", &HolidayNotificationsManager::SetNotificationActive);
  }

  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~HolidayNotificationsManager() override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void CheckNotificationsAndSchedule();
  void CancelAllNotifications();
  void SetNotificationActive(bool on) { notificationsEnabled = on; }
  // Maintenance of the holiday data, never run by the game: names fit for analytics events
  // (spaces to "_", punctuation removed, at most 22 characters).
  void FixNamesForEvent();
  static std::string FixNameForEvent(std::string name);

  // --- the steps of a pass ---
  void SetLanguage(std::string name);
  bool CheckLanguage(const HolidayNotificationSO& so, const std::string& language) const;
  // The month 1-12 the holiday falls in next, or -1.
  int GetNextMonthToSchedule(const HolidayNotificationSO& so) const;
  // Counts the holiday against its month when the month has room.
  bool CanScheduleInThatMonth(const HolidayNotificationSO& so);
  int64_t GetTimeTillNotification(const HolidayNotificationSO& so) const;
  std::string GetLocalizedText(int xmlIndex);
  std::string GetLanguageID() const;
  void ScheduleNotification(const HolidayNotificationSO& so, int index);
  void ScheduleFinalNotification(const std::string& text, const std::string& name, const std::string& languageId,
                                 int64_t seconds, const std::string& largeIconPath, int id);
  void DownloadLargeIcons();
  void DownloadImage(const std::string& url, const std::string& fileName);

  static std::string IconFileName(int index, int image);

 private:
  void LoadHolidays();
};

}  // namespace bamboo
