#pragma once
// The gift box's own motion: it lands, then idles and shakes in turn for as long as it is shown.
// Each step sets the animator's integer "BrojAnimacijeKutija" (0 idle, 1 landing, 2 to 4 the three
// shakes, 5 the tap reaction) and schedules the next one; hiding the box cancels what is pending.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;

class KutijaKontrola : public Component {
  BAMBOO_COMPONENT(KutijaKontrola)
 public:
  static constexpr const char* kParametar = "BrojAnimacijeKutija";
  static constexpr int kIdle = 0, kPad = 1, kPrviTres = 2, kZadnjiTres = 4, kKlik = 5;
  static constexpr double kDoPada = 1;        // s from showing to the landing
  static constexpr double kKorak = 1.33;      // s a landing, shake or tap reaction lasts
  static constexpr double kMirovanje = 2;     // s of idle between shakes

  static void RegisterMethods(auto& t) {
    t.Add("PoklonPaoNaZemlju", &KutijaKontrola::PoklonPaoNaZemlju);
    t.Add("VratiSeUIdle", &KutijaKontrola::VratiSeUIdle);
    t.Add("Shake", &KutijaKontrola::Shake);
    t.Add("KliknuoNaKutiju", &KutijaKontrola::KliknuoNaKutiju);
  }
  void InspectExtra(nlohmann::json& entry) const override;

  void OnEnable() override;
  void OnDisable() override;

  void PoklonPaoNaZemlju();
  void VratiSeUIdle();
  void Shake();
  void KliknuoNaKutiju();

  // The value last given to the animator.
  int broj() const { return broj_; }

 private:
  // One step at a time: a step replaces whatever was pending, so a landing reported both by the
  // delivery and by the timer starts one cycle, not two.
  void Sledeci(const char* korak, double posle);
  void Postavi(int broj);
  int broj_ = kIdle;
};

}  // namespace bamboo
