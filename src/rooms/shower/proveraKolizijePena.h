#pragma once
// One blob of foam on the pet. The shower's water pops it: every drop that hits it counts, and
// from the third hit on it plays its shrinking clip "PenaReverse" and is gone 0.1 s later.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class proveraKolizijePena : public Component {
  BAMBOO_COMPONENT(proveraKolizijePena)
 public:
  static constexpr int kPogodakZaPucanje = 3;
  static constexpr float kKasnjenjeNestajanja = 0.1f;
  static constexpr const char* kKlipNestajanja = "PenaReverse";

  int brojKolizija = 0;

  static void RegisterMethods(auto& t) {
    t.Add("OnParticleCollision", &proveraKolizijePena::OnParticleCollision);
    t.Add("Nestani", &proveraKolizijePena::Nestani);
  }
  void Bind(FieldBinder& b) override { b("brojKolizija", brojKolizija); }

  // A drop of the particle system named `odKoga` hit the blob.
  void OnParticleCollision(std::string odKoga);
  void Nestani();

 private:
  bool nestaje_ = false;
};

}  // namespace bamboo
