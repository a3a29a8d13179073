#pragma once
// A yes-or-no question over a screen of the house (the overwrite and load confirmations): "YesDugme"
// does the thing and goes back to the screen, "NoDugme", "xDugme" and the Back key only go back.
// Every tap plays sound 0.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class PotvrdaDijalog : public Component {
 public:
  Camera* kamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;

  void Bind(FieldBinder& b) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void KlikNa2DObjekat(std::string name);

 protected:
  virtual void Da() = 0;
  // Back to the screen the question was asked over.
  virtual void Vrati() = 0;

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
