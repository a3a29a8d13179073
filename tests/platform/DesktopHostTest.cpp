#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DesktopHost.h"

namespace bamboo {
namespace {

TEST(DesktopHostTest, LocaleGivesTheGamesLanguageName) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "Nemacki"}, {"pt_BR", "Portugalski"}, {"nb_NO.UTF-8", "Norveski"}, {"zh_TW", "Kineski"},
      {"sr_RS@latin", "Srpski"},  {"en", "Engleski"},        {"C", ""},                 {"", ""},
      {"xx_YY", ""},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(DesktopHost::LanguageForLocale(locale), language) << locale;
}

TEST(DesktopHostTest, AnswersTheStartOnlyWhenTheLocaleIsKnown) {
  HostCallbacks known, unknown;
  DesktopHost de(known, "de_DE.UTF-8", nullptr);
  DesktopHost c(unknown, "C", nullptr);
  de.Call("PokrenutTavrelZaPaljenjeIgre", {std::string("ssss")});
  c.Call("PokrenutTavrelZaPaljenjeIgre", {std::string("ssss")});
  EXPECT_EQ(known.Pending(), 2u);  // PodesiJezik, UpaliIgru
  EXPECT_EQ(unknown.Pending(), 0u);  // the game's own 3 s fallback starts it
}

TEST(DesktopHostTest, ReportsNoSocialAppsAndTheMicrophoneByDevice) {
  HostCallbacks cb;
  bool device = false;
  DesktopHost host(cb, "en_US", [&] { return device; });
  host.Call("ProveriInstaliraneAplikacije", {std::string("sss")});
  EXPECT_EQ(cb.Pending(), 9u);
  EXPECT_EQ(host.Call("CheckMicPermision", {std::string("aaa")}), false);
  device = true;
  EXPECT_EQ(host.Call("CheckMicPermision", {std::string("aaa")}), true);
  EXPECT_EQ(host.Call("ShareSlikeFB", {std::string("/x.png")}), std::nullopt);
}

TEST(DesktopHostTest, AnalyticsAndNotificationsGoToTheLog) {
  HostCallbacks cb;
  DesktopHost host(cb, "en_US", nullptr);
  LogCapture log;
  host.Call("LogujFlurryDogadjaj", {std::string("PLAYER_GENDER_MALE")});
  host.Call("NotifikacijaStandardna", {std::string("Gladan sam"), 101, 3600, 5});
  EXPECT_TRUE(log.Contains("analytics: PLAYER_GENDER_MALE"));
  EXPECT_TRUE(log.Contains("notification: NotifikacijaStandardna(\"Gladan sam\", 101, 3600, 5)"));
}

}  // namespace
}  // namespace bamboo
