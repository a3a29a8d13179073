/*
 * Answers the game's named host calls on a desktop and wires that host into the engine. Call logs
 * a request and then either returns a bool at once or posts answers through HostCallbacks under
 * the names the game listens for; what it does not know is logged and declined. InstallDesktopHost
 * hands the host to the engine and adds local game services when a data folder is there.
 * InstallHostVerb gives scripts a "host" verb that posts the same kind of answers by hand.
 */
#include "platform/DesktopHost.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/DataFolder.h"
#include "platform/HeadlessRunner.h"
#include "platform/LocalGameServices.h"

namespace bamboo {

namespace {
// The social apps whose presence the share screens ask about: none is installed on a desktop.
const char* const kSocialApps[] = {"Facebook", "Twitter", "vkontakte", "youtube", "instagram",
                                   "tumblr",   "viber",   "line",      "telegram"};

// Gives an empty string both when there are no arguments and when the first one holds another
// type, so callers need no check of their own.
std::string FirstString(const std::vector<HostArg>& args) {
  if (!args.empty())
    if (auto* s = std::get_if<std::string>(&args[0])) return *s;
  return "";
}
}  // namespace

DesktopHost::DesktopHost(HostCallbacks& callbacks, std::string locale, std::function<bool()> hasMicrophone)
    : callbacks_(callbacks), locale_(std::move(locale)), hasMicrophone_(std::move(hasMicrophone)) {}

std::string DesktopHost::DeviceName() const {
  // The buffer starts zeroed and gethostname is told it is one byte shorter, so the name stays
  // terminated even if it is cut off.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "Desktop";
  return name;
}

std::string DesktopHost::LocaleFromEnvironment() {
  // The order is the usual POSIX precedence, LC_ALL overriding the others. A variable that is set
  // but empty counts as unset, so the next one is tried.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}

std::string DesktopHost::LanguageForLocale(const std::string& locale) {
  static const std::map<std::string, std::string> kByCode = {
      {"en", "Engleski"},   {"fr", "Francuski"},   {"es", "Spanski"},    {"ru", "Ruski"},
      {"pt", "Portugalski"}, {"de", "Nemacki"},    {"ar", "Arapski"},    {"nl", "Holandski"},
      {"tr", "Turski"},     {"da", "Danski"},      {"it", "Italijanski"}, {"vi", "Vijetnamski"},
      {"ms", "Malezijski"}, {"id", "Indonezanski"}, {"th", "Tajlandski"}, {"pl", "Poljski"},
      {"sr", "Srpski"},     {"hr", "Hrvatski"},    {"zh", "Kineski"},    {"no", "Norveski"},
      {"nb", "Norveski"},   {"nn", "Norveski"},    {"sv", "Svedski"},    {"ja", "Japanski"},
      {"cs", "Ceski"},      {"ko", "Koreanski"},   {"hu", "Madjarski"},  {"ro", "Rumunski"}};
  // Keeps the part before the first separator: "de_DE.UTF-8" becomes "de" and maps to "Nemacki",
  // while "C.UTF-8" becomes "c" and gives an empty result. With no separator end is npos and the
  // whole string is the code.
  size_t end = locale.find_first_of("_.@-");
  std::string code = locale.substr(0, end);
  // The cast to unsigned char matters because tolower is undefined for negative char values.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = kByCode.find(code);
  return it == kByCode.end() ? "" : it->second;
}

// A bool comes back only for the two questions, microphone and advert network. Other methods
// return nullopt, and any answer they have travels through callbacks_.
std::optional<bool> DesktopHost::Call(std::string_view method, const std::vector<HostArg>& args) {
  if (method == "LogujFlurryDogadjaj") {
    Log::Info("analytics: " + FirstString(args));
    return std::nullopt;
  }
  if (method == "NotifikacijaStandardna" || method == "HolidayNotification") {
    Log::Info("notification: " + DescribeHostCall(method, args));
    return std::nullopt;
  }
  // Analytics and notifications have returned by now with log lines of their own, so each call is
  // logged once.
  Log::Info("host call: " + DescribeHostCall(method, args));
  if (method == "PokrenutTavrelZaPaljenjeIgre") {
    // Without a language for the desktop's locale the game's own fallback starts it.
    std::string language = LanguageForLocale(locale_);
    // The language is posted ahead of the start order; with no known language neither is posted.
    if (!language.empty()) {
      callbacks_.Post("PodesiJezik", language);
      callbacks_.Post("UpaliIgru", std::string("pali"));
    }
  } else if (method == "ProveriInstaliraneAplikacije") {
    for (const char* app : kSocialApps) callbacks_.Post("PodesavamAkoNemaInstalirane", std::string(app));
  } else if (method == "ShareSlikeFB" || method == "ShareSlikeTW" || method == "ShareSlikeIN" ||
             method == "DefaultShareSlike") {
    // No social network on a desktop: the user is told where the stamped picture is.
    std::cout << "shared picture: " << FirstString(args) << std::endl;
  } else if (method == "CheckMicPermision") {
    // Calling an empty std::function would throw, so a host built without a microphone test
    // answers false.
    return hasMicrophone_ && hasMicrophone_();
  } else if (method == "ImaMrezuZaReklame") {
    return adverts_;
  }
  return std::nullopt;
}

DesktopHost& InstallDesktopHost(Engine& engine) {
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  // The devices are looked up at each call, not once at installation. The lambda keeps a
  // reference, so the engine must outlive the host.
  auto host = std::make_unique<DesktopHost>(callbacks, DesktopHost::LocaleFromEnvironment(), [&engine] {
    return !AudioSystem::Of(engine).microphone().devices().empty();
  });
  // The pointer is taken before the move, which leaves host null. The engine owns the object from
  // then on.
  DesktopHost* raw = host.get();
  engine.SetService<Host>(std::move(host));
  // Local game services need the data folder, so a DataFolder service must be installed before
  // this runs; otherwise no GameServices is set here.
  if (DataFolder* folder = engine.Service<DataFolder>())
    engine.SetService<GameServices>(std::make_unique<LocalGameServices>(*folder, callbacks));
  return *raw;
}

void InstallHostVerb(HeadlessRunner& runner, Engine& engine) {
  HostCallbacks& callbacks = InstallHostCallbacks(engine);
  runner.SetHandler("host", [&callbacks, &engine](const ScriptCommand& c) {
    // The desktop's own game-services account takes "GameServices" orders.
    if (c.args[0] == "GameServices") {
      // The cast gives null both when no service is set and when another implementation is, and
      // either case ends in the error below.
      auto* services = dynamic_cast<LocalGameServices*>(engine.Service<GameServices>());
      if (!services || c.args.size() < 2 || !services->Command(c.args[1]))
        Log::Error("host GameServices: no such order for the desktop's game services");
      return;
    }
    // The desktop host's pretend advert network: "on" or "off".
    if (c.args[0] == "Adverts") {
      auto* desktop = dynamic_cast<DesktopHost*>(engine.Service<Host>());
      // A missing word also leaves this false, so the next test still has to tell "off" from a
      // missing or unknown word.
      bool on = c.args.size() >= 2 && c.args[1] == "on";
      if (!desktop || c.args.size() < 2 || (!on && c.args[1] != "off"))
        Log::Error("host Adverts: give on or off, for the desktop host");
      else
        desktop->SetAdverts(on);
      return;
    }
    // An empty second argument counts as none, and the answer is posted by its name alone.
    if (c.args.size() < 2 || c.args[1].empty())
      callbacks.Post(c.args[0]);
    else
      callbacks.Post(c.args[0], c.args[1]);
  });
}

}  // namespace bamboo
