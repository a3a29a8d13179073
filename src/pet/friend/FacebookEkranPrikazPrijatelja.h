#pragma once
// The friend's pet screen in scene 16: the pet in the friend's look, the friend's picture, name
// and level, the like and dislike counts and a pile of coins. Dragging the background turns the
// pet; a like or a dislike can be given once per friend every 24 hours (they share one turn), and
// the coins (5 to 14) collected once per friend every 24 hours. The turns are decided when the
// screen opens. For the player's own id likes and coins are off.
#include <optional>
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"
#include "core/state/CoinsKontroler.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/render/Text.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class FacebookEkranPrikazPrijatelja : public Component {
  BAMBOO_COMPONENT(FacebookEkranPrikazPrijatelja)
 public:
  static constexpr const char* kKljucLajka = "vremeZadnjeLajka";
  static constexpr const char* kKljucNovcica = "vremeZadnjegUzimanjaNovcica";
  static constexpr int kSatiIzmedju = 24;

  Camera* HudCamera = nullptr;
  std::string rez2dKamera;
  std::string pom;
  KontrolaZvuka* kojiZvuk = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  GameObject* novciciZaSakupljanje = nullptr;
  bool ugasiKlik = false;
  bool ugasiNovice = false;
  GameObject* loader = nullptr;
  bool poceoRotate = false;
  Vec3 pocetnaPozMis{};
  GameObject* rotateTransform = nullptr;
  float pocetnaRotacija = 0;
  TextMesh* brojLajkovaText = nullptr;
  TextMesh* brojDislajkovaText = nullptr;
  GameObject* dugmeLikeNekativno = nullptr;
  GameObject* slikaPrikazanog = nullptr;
  TextMesh* imePrikazanog = nullptr;
  TextMesh* levelPrikazanog = nullptr;
  static bool promenioBrojLajkaPrijatelja;
  static bool izDressUp;

  void Bind(FieldBinder& b) override {
    b("HudCamera", HudCamera)("kojiZvuk", kojiZvuk)("kontrolaNovcica", kontrolaNovcica);
    b("novciciZaSakupljanje", novciciZaSakupljanje)("loader", loader)("rotateTransform", rotateTransform);
    b("brojLajkovaText", brojLajkovaText)("brojDislajkovaText", brojDislajkovaText);
    b("dugmeLikeNekativno", dugmeLikeNekativno)("slikaPrikazanog", slikaPrikazanog);
    b("imePrikazanog", imePrikazanog)("levelPrikazanog", levelPrikazanog);
    b("ugasiKlik", ugasiKlik)("ugasiNovice", ugasiNovice);
  }
  static void RegisterMethods(auto& t) {
    t.Add("KlikNaObjekat", &FacebookEkranPrikazPrijatelja::KlikNaObjekat);
  }

  void OnEnable() override;
  void Update() override;
  void KlikNaObjekat(std::string name);

  // True while a 24-hour turn stored under `kljuc` + id still runs at `sada`.
  static bool TurnTraje(const std::string& kljuc, const std::string& id, DateTime sada);

 private:
  void Otvori();
  void Glasaj(bool lajk);
  void PokupiNovcice();
  void Nazad();
  TapPattern taps_;
};

}  // namespace bamboo
