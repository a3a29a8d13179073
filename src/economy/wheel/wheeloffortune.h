#pragma once
// The wheel of fortune's driver, on the turning wheel: it starts a spin each time the wheel is
// shown, speeds the wheel up in fixed steps, brakes it on Stop, on Close or by itself 5 s after the
// start, slows it down to rest and hands the rest to the screen (tocakSrece). It also reads the
// taps of the screen's buttons and drives the lamps of the rim.
//
// The spin is the wheel's own clip: while it plays, the wheel turns clockwise by `stepeniPoSekundi`
// times the clip's speed each second; disabling it leaves the wheel at its angle.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaZvuka;
class LampiceTocka;
class tocakSrece;

class wheeloffortune : public Component {
  BAMBOO_COMPONENT(wheeloffortune)
 public:
  static constexpr int kZvukVrti = 138, kZvukKoci = 139;
  static constexpr double kAutoKocnica = 5.0;
  static constexpr double kKasnjenjeStarta = 0.1;
  static constexpr float kNajvecaBrzina = 10;

  Camera* HudCamera = nullptr;
  tocakSrece* tocak = nullptr;
  bool okreciTocak = false;
  float brzina = 10;
  float ubrzanje = 200;
  GameObject* strelica = nullptr;
  LampiceTocka* lampiceGore = nullptr;
  LampiceTocka* lampiceDole = nullptr;
  bool vrtiTocak = false;
  bool kliknuoStop = false;
  // The spin clip: whether it is enabled, its "pokreniTocak" and its speed.
  bool animacijaUkljucena = true;
  bool pokreniTocak = false;
  float brzinaAnimacije = 1;
  float stepeniPoSekundi = 72;
  KontrolaZvuka* kontrolaZvuka = nullptr;  // the stand-alone shop's copy only

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using W = wheeloffortune;
    t.Add("OdgledaoJeVideo", &W::OdgledaoJeVideo);
    t.Add("ProveriVideoReklame", &W::ProveriVideoReklame);
    t.Add("LampiceAnimacija", &W::LampiceAnimacija);
    t.Add("AutomatskaKocnica", &W::AutomatskaKocnica);
    t.Add("KlikNa2DObjekat", &W::KlikNa2DObjekat);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  void OdgledaoJeVideo();
  void ProveriVideoReklame();
  void LampiceAnimacija(int stanje);
  // 5 s after the start, unless the player already pressed Stop or Close.
  void AutomatskaKocnica();
  // A tap on a button of the screen, by name ("WatchDugme", "CloseDugme", "StopDugme",
  // "CollectDugme", each as a part of the name).
  void KlikNa2DObjekat(std::string name);
  // One fixed step of the motion.
  void Korak(double dt);

  bool miruje() const { return !okreciTocak; }
  bool posebanShop() const { return posebanShop_; }

 protected:
  // The stand-alone shop's copy: no brake of its own (it turns until Stop or Close), a braking
  // that varies a little at every step, and its own sound table (Close still plays through the
  // shared one).
  bool posebanShop_ = false;

 private:
  KontrolaZvuka* Zvuci() const;
  void Zakoci();
  void Stao();
  Routine Start01();
  TapPattern taps_;
};

// The wheel's driver in the stand-alone shop of the side scenes; the bridge hands it a finished
// video.
class wheeloffortunePosebanShop : public wheeloffortune {
  BAMBOO_COMPONENT(wheeloffortunePosebanShop)
 public:
  wheeloffortunePosebanShop() { posebanShop_ = true; }
  static void RegisterMethods(auto& t) { wheeloffortune::RegisterMethods(t); }
};

}  // namespace bamboo
