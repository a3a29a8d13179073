#pragma once
// The quit dialog's confirm button ("YesDugme"): the game ends safely, through the need meters'
// safe exit (which stores the meters, the exit time and the sleep state, schedules the
// notifications and flushes the store) or, in a scene without them, with the store flushed. The
// dialog's X and the Back key close it as any dialog's do (PrivremeniEkran beside it).
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class QuitDijalog : public Component {
  BAMBOO_COMPONENT(QuitDijalog)
 public:
  static constexpr const char* kPotvrdi = "YesDugme";

  Camera* kamera = nullptr;

  void Bind(FieldBinder& b) override { b("kamera", kamera); }
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &QuitDijalog::KlikNa2DObjekat); }

  void Update() override;
  void KlikNa2DObjekat(std::string name);

 private:
  void IzadjiSigurno();
  TapPattern taps_;
};

}  // namespace bamboo
