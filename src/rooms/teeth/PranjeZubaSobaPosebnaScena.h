#pragma once
// The frame around the teeth game (room 12): showing and hiding the room, its buttons (close, photo,
// the coin and diamond counters), taps on the close-up pet and the Back key. Every way out leads to
// the bathroom through the screen flow.
//
// It sits on the room's HUD part. Taps are cast from the interface camera first and, when that
// finds nothing, from the room's own camera, which sees the close-up and its tools around world
// x 100; a name with "Dugme" is an interface tap, any other a tap on the pet.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaAnimacija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjeModela;
class ScreenShotKontroler;

class PranjeZubaSobaPosebnaScena : public Component {
  BAMBOO_COMPONENT(PranjeZubaSobaPosebnaScena)
 public:
  static constexpr float kDuzinaZraka = 50;
  static constexpr int kZvukZatvori = 0, kZvukSlikaj = 1;

  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  PodesavanjeModela* podesiModel = nullptr;
  KontrolaAnimacija* animacijePranjeZuba = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  ScreenShotKontroler* screenShootKontroler = nullptr;
  Camera* HudCamera = nullptr;
  Camera* scenaKamera = nullptr;
  std::vector<GameObject*> objektiPranjeZuba;
  std::vector<GameObject*> stvariZaSlikanje;
  std::string rez2dKamera;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using K = PranjeZubaSobaPosebnaScena;
    t.Add("UkljuciStvariZaPranjeZuba", &K::UkljuciStvariZaPranjeZuba);
    t.Add("IskljuciStvariZaPranjeZuba", &K::IskljuciStvariZaPranjeZuba);
    t.Add("UpaliKupatiloGlavnaScena", &K::UpaliKupatiloGlavnaScena);
    t.Add("KlikNa2DObjekat", &K::KlikNa2DObjekat);
    t.Add("KlikNa3DObjekat", &K::KlikNa3DObjekat);
    t.Add("PosleSlikanja", &K::PosleSlikanja);
  }
  void InspectExtra(nlohmann::json& out) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UkljuciStvariZaPranjeZuba();
  void IskljuciStvariZaPranjeZuba();
  void UpaliKupatiloGlavnaScena();
  void KlikNa2DObjekat(std::string ime);
  void KlikNa3DObjekat(std::string ime);
  // The interface comes back once the photo is taken.
  void PosleSlikanja();

  // A press and a release at screen points (Update runs them from the finger).
  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);

 private:
  std::string ImeIspod(Vec2 ekran) const;
  void PrikaziStvariZaSlikanje(bool prikazi);
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
