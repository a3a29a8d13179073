#pragma once
// What the three sub-panels of the friend-code panel share: their taps (with the pressed-button
// look) and the Back key while shown, the click sound before a click is handled, and the way to
// the container. The tap that opened a sub-panel belongs to the panel before it.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

class Camera;
class CodeShareIng;

class KodPodpanel : public Component {
 public:
  static constexpr int kZvukKlik = 0;

  Camera* HudCamera = nullptr;
  CodeShareIng* CodeShareIngMain = nullptr;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void Update() override;

 protected:
  // A released tap on the named object (maybe none of this panel's buttons).
  virtual void Klik(const std::string& ime) = 0;
  virtual void Nazad() = 0;
  // Runs every frame while shown, after the taps.
  virtual void Osvezi() {}
  // Click sound 0, played before a button's click is handled.
  void PustiKlik();
  // The bridge object the code messages go to, or null (then nothing is sent).
  GameObject* Most() const;
  static void Prikazi(GameObject* o, bool on) {
    if (o) o->SetActive(on);
  }

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
