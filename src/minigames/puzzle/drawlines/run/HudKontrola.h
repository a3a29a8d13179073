#pragma once
// The draw-lines HUD (object "HUD"): the run's points and coins and the pause button. The first
// HUD of a run lives on across the board loads; the HUD of every later board removes itself. The
// mini-game's exit loader destroys it.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"
#include "engine/kernel/Weak.h"

namespace bamboo {


class HudKontrola : public Component {
  BAMBOO_COMPONENT(HudKontrola)
 public:
  TextMesh* poeni = nullptr;
  TextMesh* novcici = nullptr;
  GameObject* pauseDugme = nullptr;

  void Bind(FieldBinder& b) override { b("poeni", poeni)("novcici", novcici)("pauseDugme", pauseDugme); }
  static void RegisterMethods(auto& t) {
    t.Add("PodesiPoene", &HudKontrola::PodesiPoene);
    t.Add("PodesiNovcice", &HudKontrola::PodesiNovcice);
  }
  void Awake() override;
  void OnDestroy() override;

  void PodesiPoene();
  void PodesiNovcice();

  static HudKontrola* hudKontrola() { return instance_.get(); }
  // Both texts of the kept HUD, when there is one.
  static void Osvezi();

 private:
  static inline Weak<HudKontrola> instance_;
};

}  // namespace bamboo
