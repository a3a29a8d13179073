#pragma once
// The end screen of a mini-game run, switched on by the game when the run is over. The first time
// it is shown in a scene load it picks its layout (the native-ad layout only when the bridge has a
// bubble advert ready; the leaderboard left out in the store builds that have none), stops the
// run's music, pays the run where the screen does so (KrajIgriceDrawLines) and counts the run:
// Konstante::odigraoMiniIgricu, brojacPartijaMiniGames and the event "KrajMiniIgre" + the scene's
// name. Its buttons: "LeaderboardDugme", "RestartDugme" (reloads the scene), "QuitDugme" (the
// exit loader), "NativeInstallDugme" and "AdSenceDugme"; the Back key leaves like Quit, without
// the interstitial and the click. While an interstitial is up the Back key only asks to close it.
//
// Tap the color and watch-out use it as it is; draw lines derives its own screen from it.
#include <cstdint>
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;
class Camera;

class KrajIgrice : public Component {
  BAMBOO_COMPONENT(KrajIgrice)
 public:
  AudioSource* KlikZvuk = nullptr;
  AudioSource* pozadinskiZvuk = nullptr;
  std::string rez;
  int KojaIgrica = 0;
  GameObject* loader = nullptr;
  GameObject* leaderBoardDugme = nullptr;
  GameObject* leaderBoardOkvir = nullptr;
  GameObject* restartDugme = nullptr;
  GameObject* restartOkvir = nullptr;
  GameObject* dialogRegular = nullptr;
  GameObject* dialogNative = nullptr;
  GameObject* tekstovi = nullptr;
  GameObject* isprekidanaObjekat = nullptr;
  GameObject* wonObjekat = nullptr;
  GameObject* closeDugme = nullptr;
  GameObject* leaderBoardOkvirNative = nullptr;
  GameObject* restartOkvirNative = nullptr;
  GameObject* ctaButton = nullptr;
  GameObject* iconButton = nullptr;
  GameObject* adsenceButton = nullptr;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<KrajIgrice>(t); }

  void OnEnable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  void AnimacijaDugmeta(std::string name, bool released);
  // The layout with a native advert, when the bridge registers the advert's areas and has one.
  void ProveriNative();
  // The store builds without a leaderboard: the button and its frames hidden, restart centred.
  void ProveriStore();
  // The interstitial request of a restart or a quit.
  void PustiReklame();

  // The first showing in this scene load has happened.
  bool prikazan() const { return prikazan_; }

 protected:
  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("KlikNa2DObjekat", &T::KlikNa2DObjekat);
    t.Add("ProveriNative", &T::ProveriNative);
    t.Add("ProveriStore", &T::ProveriStore);
    t.Add("PustiReklame", &T::PustiReklame);
  }

  // The camera of the taps; the main camera here.
  virtual Camera* KameraTapova();
  // Each time the screen is shown, before the first showing's work.
  virtual void PriSvakomPrikazu() {}
  // The payout of the run, at the first showing; nothing here (the game paid before).
  virtual void IsplatiRun() {}
  // Restart, quit and Back: the run's own counters back to a new run.
  virtual void ResetujRun(bool /*restart*/) {}
  // Whether the native layout's frames belong to this screen (the draw-lines variant has none).
  virtual bool ImaNativeOkvire() const { return true; }

  void Restartuj();
  void Izadji(bool saReklamom);

 private:
  TapPattern taps_;
  bool prikazan_ = false;
  // The frame it was shown in: the key or tap that showed it is not taken again.
  int64_t frejmPrikaza_ = -1;
};

}  // namespace bamboo
