#pragma once
// The gift box of a room: shown while the host has a rewarded video ready. Each time this
// controller is shown the box is hidden and the video's availability is asked three times, at 1, 4
// and 7 s, each answer setting the box 1 s later (at 2, 5 and 8 s); the last answer stands until
// the controller is shown again. A tap on the box ("Box_animacija", through the room's scene
// camera) opens the rewarded-video offer for the placement "kutija" through the screen flow.
//
// Taps: a tap being handled (1.2 s) or an open dialog blocks the next one, except while the pet
// sleeps: then the box answers over the sleep dialog unless a rate-us dialog is shown.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class KutijaKontrola;

class NoveVideoReklame : public Component {
  BAMBOO_COMPONENT(NoveVideoReklame)
 public:
  static constexpr const char* kKutija = "Box_animacija";
  static constexpr const char* kLokacija = "kutija";
  static constexpr int kZvuk = 19;
  static constexpr double kPrvaProvera = 1;   // s from showing to the first check
  static constexpr double kOdgovor = 1;       // s from a check to setting the box
  static constexpr double kIzmedju = 2;       // s from setting the box to the next check
  static constexpr int kProvera = 3;
  static constexpr double kZvukPosle = 0.3, kBlokada = 1.2;

  // --- scene references ---
  Camera* mainCam = nullptr;
  GameObject* kovceg = nullptr;
  KutijaKontrola* kutija = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  std::vector<GameObject*> rateDijalozi;
  // --- state ---
  bool blokirajKlik = false;
  std::string rez3dKamera;  // the object under the finger at the press, "" for none

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ProveriVideoZaKovceg", &NoveVideoReklame::ProveriVideoZaKovceg);
    t.Add("PustiVideo", &NoveVideoReklame::PustiVideo);
    t.Add("PustiZvukKutije", &NoveVideoReklame::PustiZvukKutije);
    t.Add("OdblokirajKlik", &NoveVideoReklame::OdblokirajKlik);
  }
  void InspectExtra(nlohmann::json& entry) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ProveriVideoZaKovceg();
  void PustiVideo();
  bool RateAktivan() const;

 private:
  Routine Provera();
  void PustiZvukKutije();
  void OdblokirajKlik() { blokirajKlik = false; }
  bool MozeKlik() const;
  std::string Ispod(Vec2 ekran) const;
  bool pritisnuto_ = false;
};

}  // namespace bamboo
