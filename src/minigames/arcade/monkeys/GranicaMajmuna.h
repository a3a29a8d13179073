#pragma once
// A side border of the monkeys' field ("KolGranicaLevo..." / "KolGranicaDesno..."): the first
// monkey that reaches a border waits there until the other one reaches a border, which sets it
// going again. The pairing is armed again when the upper monkey passes the middle.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class kretanjeMajmuna;

class GranicaMajmuna : public Component {
  BAMBOO_COMPONENT(GranicaMajmuna)
 public:
  kretanjeMajmuna* majmunGore = nullptr;
  kretanjeMajmuna* majmunDole = nullptr;

  void Bind(FieldBinder& b) override { b("majmunGore", majmunGore)("majmunDole", majmunDole); }
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace bamboo
