#pragma once
// The pointing hand over the bathroom's tub (the way to the bath).
#include "engine/kernel/FieldBinder.h"
#include "rooms/bathroom/PodesiRuku.h"

namespace bamboo {

class PodesiRukuZaKadu : public PodesiRuku {
  BAMBOO_COMPONENT(PodesiRukuZaKadu)
 public:
  void Bind(FieldBinder& b) override { b("kade", varijante)("kadeAnimacije", animacije)("pozicije", pozicije); }
};

}  // namespace bamboo
