#pragma once
// The pointing hand over the bathroom's sink (the way to the teeth brushing).
#include "engine/kernel/FieldBinder.h"
#include "rooms/bathroom/PodesiRuku.h"

namespace bamboo {

class PodesiRukuLavabo : public PodesiRuku {
  BAMBOO_COMPONENT(PodesiRukuLavabo)
 public:
  void Bind(FieldBinder& b) override {
    b("lavaboi", varijante)("lavaboiAnimacije", animacije)("pozicije", pozicije);
  }
};

}  // namespace bamboo
