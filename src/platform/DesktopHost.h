#pragma once
// The host layer of the desktop build: it answers what a desktop can and declines the rest.
#include <functional>
#include <string>

#include "engine/services/Host.h"

namespace bamboo {

class DesktopHost : public Host {
 public:
  // `hasMicrophone` tells whether a capture device exists.
  DesktopHost(HostCallbacks& callbacks, std::string locale, std::function<bool()> hasMicrophone);

  std::optional<bool> Call(std::string_view method, const std::vector<HostArg>& args) override;
  // The computer's host name.
  std::string DeviceName() const override;

  // A desktop has no advert network; the runner can pretend it has one ("host Adverts on").
  void SetAdverts(bool on) { adverts_ = on; }

  // The game's language name for a locale such as "de_DE.UTF-8"; empty when none fits.
  static std::string LanguageForLocale(const std::string& locale);
  // The user's locale from LC_ALL, LC_MESSAGES or LANG.
  static std::string LocaleFromEnvironment();

 private:
  HostCallbacks& callbacks_;
  std::string locale_;
  std::function<bool()> hasMicrophone_;
  bool adverts_ = false;
};

class Engine;
class HeadlessRunner;

// The desktop host on the engine, with its answer queue; the microphone is granted when the audio
// system has a capture device.
DesktopHost& InstallDesktopHost(Engine& engine);
// The runner's `host METHOD [ARG]` verb: an answer of the host app, delivered at the next frame.
void InstallHostVerb(HeadlessRunner& runner, Engine& engine);

}  // namespace bamboo
