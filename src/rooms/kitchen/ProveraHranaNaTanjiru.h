#pragma once
// One plate's empty marker: shown while the plate holds no food, or its food is hidden (eaten and
// not yet put back). It looks a moment later, after the carousel has moved the items.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ProveraHranaNaTanjiru : public Component {
  BAMBOO_COMPONENT(ProveraHranaNaTanjiru)
 public:
  static constexpr float kKasnjenje = 0.05f;

  GameObject* tanjir = nullptr;  // the plate holder
  GameObject* prazno = nullptr;  // its empty marker

  void Bind(FieldBinder& b) override { b("tanjir", tanjir)("prazno", prazno); }
  static void RegisterMethods(auto& t) { t.Add("ProveriTanjire", &ProveraHranaNaTanjiru::ProveriTanjire); }

  void ProveriTanjire();
  // The marker as it should stand now.
  void Osvezi();

 private:
  Routine ProveriPosle();
};

}  // namespace bamboo
