/*
 * Pairs a press with its release by object name and leaves the sequence to the derived prompt's
 * Pokreni, which is expected to finish through Zavrsi.
 */
#include "core/startup/MikrofonEkranOsnova.h"

#include "bridge/Komunikacija.h"
#include "core/screen/ClickGate.h"
#include "engine/audio/AudioSource.h"
#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"

namespace bamboo {

void MikrofonEkranOsnova::Bind(FieldBinder& b) { b("hudCamera", hudCamera)("dugme", dugme)("loader", loader); }

Komunikacija* MikrofonEkranOsnova::Most() const {
  GameObject* o = engine().Find(Komunikacija::kObjectName);
  return o ? o->GetComponent<Komunikacija>() : nullptr;
}

void MikrofonEkranOsnova::Zavrsi() {
  if (loader) loader->SetActive(true);
  gameObject()->SetActive(false);
}

void MikrofonEkranOsnova::Update() {
  if (!hudCamera) return;
  const Input& input = Input::Of(engine());
  Vec3 p = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    // Overwritten even when nothing is hit: the empty name then makes the matching release do
    // nothing.
    rez = ClickGate::ImeObjekta(*hudCamera, {p.x, p.y});
    if (!rez.empty()) {
      pom = rez;
      TapPattern::SetPressedFlag(engine(), pom, true);
    }
  }
  if (input.GetMouseButtonUp(0) && !rez.empty()) {
    std::string name = ClickGate::ImeObjekta(*hudCamera, {p.x, p.y});
    if (name == rez && (name == "OkDugme" || name == "xDugme")) Pokreni(name);
    // Clears the flag on the object that was pressed, not the one under the release, so sliding
    // off a button still resets it.
    TapPattern::SetPressedFlag(engine(), pom, false);
  }
}

}  // namespace bamboo
