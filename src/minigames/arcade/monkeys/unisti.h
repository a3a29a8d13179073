#pragma once
// Puts a short-lived object away (a hit's stars, a bomb's smoke): `vreme` seconds after it starts
// and after every switching on it is switched off, or destroyed when `UnistiUgasi`.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class unisti : public Component {
  BAMBOO_COMPONENT(unisti)
 public:
  float vreme = 1;
  bool UnistiUgasi = false;

  void Bind(FieldBinder& b) override { b("vreme", vreme)("UnistiUgasi", UnistiUgasi); }
  void OnEnable() override;

 private:
  Routine Tajmer();
};

}  // namespace bamboo
