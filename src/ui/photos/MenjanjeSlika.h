#pragma once
// The slide of one picture slot of a gallery: its slide animation's events put it into a state, and
// each frame the slot eases towards where that state leads, from the middle out to one side
// (x = -7.5 or 7.5) or from a side into the middle. Switched off, it is back where it was made.
//   0 still, 1 middle to left, 2 middle to right, 3 left to middle, 4 right to middle
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class MenjanjeSlika : public Component {
  BAMBOO_COMPONENT(MenjanjeSlika)
 public:
  static constexpr float kStrana = 7.5f;

  int stanje = 0;
  float brzina = 3;
  Vec3 pocetnapoz;

  void Bind(FieldBinder& b) override { b("stanje", stanje)("brzina", brzina); }
  static void RegisterMethods(auto& t) {
    t.Add("IdleStanje", &MenjanjeSlika::IdleStanje);
    t.Add("ODSredineNaLevo", &MenjanjeSlika::ODSredineNaLevo);
    t.Add("ODSredineNaDesno", &MenjanjeSlika::ODSredineNaDesno);
    t.Add("ODLevoNaSredinu", &MenjanjeSlika::ODLevoNaSredinu);
    t.Add("ODDesnoNaSredinu", &MenjanjeSlika::ODDesnoNaSredinu);
  }
  void Awake() override { pocetnapoz = transform().localPosition(); }
  void OnDisable() override;
  void Update() override;

  void IdleStanje() { stanje = 0; }
  void ODSredineNaLevo() { stanje = 1; }
  void ODSredineNaDesno() { stanje = 2; }
  void ODLevoNaSredinu();
  void ODDesnoNaSredinu();
};

}  // namespace bamboo
