#pragma once
// What the double-coins offers of the mini-games share: two screens that offer to double the run's
// coins for a rewarded video. "YesDugme" asks the bridge for the video when one is available (and
// marks the mini-game's video as asked for, so that only this request pays), shows the host's
// no-internet notice when the device is offline, and otherwise does nothing; the screens stay up
// until the video's reward arrives by message. "NoDugme" and the Back key go from the first screen
// to the second ("missing bonus") when the coins are worth it (50 or more) and otherwise end the
// run, and from the second screen end the run. While an interstitial is up the Back key only asks
// to close it.
//
// Taps: the pressed look is turned on and off only for names that contain "Dugme"; a release over
// the pressed name acts.
#include <cstdint>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class PonudaDuplihNovcica : public Component {
 public:
  static constexpr int kPragDrugogEkrana = 50;
  static constexpr const char* kPlacement = "minigames";

  // Whether "No" on the first screen shows the second screen for these coins.
  static bool DrugiEkranZa(int koini) { return koini >= kPragDrugogEkrana; }

  Camera* HudCamera = nullptr;
  std::string rez2dKamera;
  std::string pom;

  void Bind(FieldBinder& b) override { b("HudCamera", HudCamera)("rez2dKamera", rez2dKamera)("pom", pom); }

  void OnEnable() override;
  void Update() override;
  void KlikNa2DObjekat(std::string name);
  void AnimacijaDugmeta(std::string name, bool released);

  // The video request of "YesDugme".
  void Da();
  // "NoDugme" or the Back key.
  void Ne();

 protected:
  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("KlikNa2DObjekat", &T::KlikNa2DObjekat);
  }

  virtual bool JePrviEkran() const = 0;
  // The coins the offer is about.
  virtual int Koini() const = 0;
  // Second screen shown, first hidden.
  virtual void PrikaziDrugiEkran() = 0;
  // The run ends without the video (the end screen, or the game's own end step).
  virtual void ZavrsiBezVidea() = 0;
  // The coins from which "No" on the first screen shows the second one.
  virtual int PragDrugogEkrana() const { return kPragDrugogEkrana; }
  // The click of "YesDugme" and "NoDugme", for a game whose offer plays one.
  virtual void PriKliku() {}
  // Another button of the game's own; false when the name is none of its.
  virtual bool DrugoDugme(const std::string& /*name*/) { return false; }

 private:
  // The frame it was shown in: the key or tap that showed it is not taken again.
  int64_t frejmPrikaza_ = -1;
};

}  // namespace bamboo
