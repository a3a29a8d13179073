#include "economy/standalone/OtvaracPosebnogShopa.h"

#include "core/scene/PrivremenaScena.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OtvaracPosebnogShopa);

void OtvaracPosebnogShopa::Bind(FieldBinder& b) { b("kamera", kamera)("shop", shop)("scena", scena); }

void OtvaracPosebnogShopa::OnEnable() { upaljenFrame_ = time().frameCount(); }

void OtvaracPosebnogShopa::Update() {
  // The Back or the tap that closed the shop belongs to the shop, not to the scene.
  if (time().frameCount() == upaljenFrame_) return;
  if (scena && !scena->enabled()) scena->setEnabled(true);
  if (kamera)
    taps_.Update(*kamera, [this](const std::string& ime) {
      if (ime == gameObject()->name()) Otvori();
    });
}

void OtvaracPosebnogShopa::Otvori() {
  if (!shop) return;
  if (scena) scena->setEnabled(false);
  taps_.ClearPressed(engine());
  shop->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace bamboo
