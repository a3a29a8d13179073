#pragma once
// Dialog 18: the invitation to log in to the social network and see friends' pets.
#include <cstdint>
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class FaceLogInDijalog : public Component {
  BAMBOO_COMPONENT(FaceLogInDijalog)
 public:
  Camera* kamera = nullptr;
  GameObject* kontrolaProtoka = nullptr;

  void Bind(FieldBinder& b) override { b("kamera", kamera)("kontrolaProtoka", kontrolaProtoka); }
  static void RegisterMethods(auto& t) { t.Add("KlikNaObjekat", &FaceLogInDijalog::KlikNaObjekat); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void KlikNaObjekat(std::string name);

 private:
  void ZatvoriSve();
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
