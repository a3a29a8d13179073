/*
 * Exercises the desktop host at two levels. In process, Call takes a method name with its
 * arguments, and the tests look at the value it returns, the answers it leaves waiting in
 * HostCallbacks, or the lines it logs. The last test starts the real binary with a timed script
 * instead and reads the stored language from its output, so the locale is followed all the way
 * into the prefs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "platform/DesktopHost.h"
#include "support/RunBamboo.h"

namespace bamboo {
namespace {

TEST(DesktopHostTest, LocaleGivesTheGamesLanguageName) {
  // Country, encoding and modifier play no part in these answers: "sr_RS@latin" gives Srpski just
  // as plain "en" gives Engleski. A locale that names no known language gives an empty string, not
  // a default.
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "Nemacki"}, {"pt_BR", "Portugalski"}, {"nb_NO.UTF-8", "Norveski"}, {"zh_TW", "Kineski"},
      {"sr_RS@latin", "Srpski"},  {"en", "Engleski"},        {"C", ""},                 {"", ""},
      {"xx_YY", ""},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(DesktopHost::LanguageForLocale(locale), language) << locale;
}

TEST(DesktopHostTest, AnswersTheStartOnlyWhenTheLocaleIsKnown) {
  // One queue per host, so the answers of one cannot be counted for the other.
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
  // The lambda reads device by reference, so the second check below shows that the host asks again
  // at each call and keeps no earlier result.
  DesktopHost host(cb, "en_US", [&] { return device; });
  host.Call("ProveriInstaliraneAplikacije", {std::string("sss")});
  EXPECT_EQ(cb.Pending(), 9u);
  EXPECT_EQ(host.Call("CheckMicPermision", {std::string("aaa")}), false);
  device = true;
  EXPECT_EQ(host.Call("CheckMicPermision", {std::string("aaa")}), true);
  // nullopt means the call gives no value at all, which differs from the false of the microphone
  // check.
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

namespace bamboo {
namespace {

// The real binary: the bridge of the entry scene asks the desktop host to start the game.
std::string RunGame(const std::string& env, const std::string& script) {
  // The folder has the same name in each run, so it is emptied first: a jezik stored by the run
  // before would otherwise answer the query.
  auto dir = std::filesystem::temp_directory_path() / "bamboo-host-run";
  std::filesystem::remove_all(dir);
  auto file = std::filesystem::temp_directory_path() / "bamboo-host-run.txt";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the binary starts.
  std::ofstream(file) << script;
  return test::RunBamboo("--headless --data-dir " + dir.string() + " --seconds 4 --script " + file.string(),
                         nullptr, env);
}

TEST(DesktopHostRun, TheLanguageComesFromTheLocaleTheFallbackOrAHostAnswer) {
  // 3.5 s lies after the 3 s fallback and before the run ends at 4 s.
  const std::string ask = "3.5 prefs-get string jezik\n";
  EXPECT_NE(RunGame("LC_ALL=ru_RU.UTF-8", ask).find("prefs jezik = Ruski"), std::string::npos);
  // Asked on both sides of the fallback: at 2.9 s the key is still missing, at 3.5 s it holds
  // Engleski.
  std::string fallback = RunGame("LC_ALL=C", "2.9 prefs-get string jezik\n" + ask);
  EXPECT_NE(fallback.find("prefs jezik missing"), std::string::npos) << fallback;
  EXPECT_NE(fallback.find("prefs jezik = Engleski"), std::string::npos) << fallback;
  // The C locale brings no answer from the host itself, so the scripted one at 0.5 s arrives first
  // and the fallback does not replace it.
  EXPECT_NE(RunGame("LC_ALL=C", "0.5 host PodesiJezik Srpski\n" + ask).find("prefs jezik = Srpski"),
            std::string::npos);
}

}  // namespace
}  // namespace bamboo
