#pragma once
// The friends drawer of the house: it slides in over the room with the friend strip, which can be
// dragged or moved with the two arrows. A friend's button opens that friend's pet (scene 16).
// A tap that ends while the strip is being dragged, or within 0.1 s after, does nothing.
#include <cstdint>
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class FacebookEkran : public Component {
  BAMBOO_COMPONENT(FacebookEkran)
 public:
  static constexpr float kKorakStrelice = 100;
  static constexpr double kPosleDraga = 0.1;

  Camera* HudCamera = nullptr;
  // The strip's content, which the arrows move (in strip units).
  GameObject* sadrzaj = nullptr;

  void Bind(FieldBinder& b) override { b("HudCamera", HudCamera)("sadrzaj", sadrzaj); }
  static void RegisterMethods(auto& t) {
    using F = FacebookEkran;
    t.Add("PrikaziEkran", &F::PrikaziEkran);
    t.Add("ZatvoriEkran", &F::ZatvoriEkran);
    t.Add("AktivanSlajder", &F::AktivanSlajder);
    t.Add("PoceoDrag", &F::PoceoDrag);
    t.Add("ZavrsioDrag", &F::ZavrsioDrag);
    t.Add("PustiKlik", &F::PustiKlik);
    t.Add("KlikNaObjekat", &F::KlikNaObjekat);
  }

  void PrikaziEkran();
  void ZatvoriEkran();
  void AktivanSlajder(bool aktivan);
  // The strip's drag events (a scroll view calls methods without arguments).
  void PoceoDrag() { AktivanSlajder(true); }
  void ZavrsioDrag() { AktivanSlajder(false); }
  void PustiKlik() { slajderBlokira_ = false; }
  void Update() override;
  void KlikNaObjekat(std::string name);
  // A tap completed on the drawer: ignored while the strip is dragged and 0.1 s after.
  void ZavrsenKlik(const std::string& name);

  bool prikazan() const { return prikazan_; }
  void InspectExtra(nlohmann::json& entry) const override;

 private:
  void PomeriSadrzaj(float dy);
  TapPattern taps_;
  bool prikazan_ = false;
  bool dozvoljenKlik_ = false;
  bool slajderBlokira_ = false;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
