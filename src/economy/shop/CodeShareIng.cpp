/*
 * Shows the panel in place of the shop's tabs and waits for its back button or the Back key.
 * Closing switches the panel off and then tells the shop to show the chests, while enabling and
 * disabling hide and restore the objects in sakrij.
 */
#include "economy/shop/CodeShareIng.h"

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CodeShareIng);

void CodeShareIng::OnEnable() {
  upaljenFrame_ = time().frameCount();
  for (GameObject* o : sakrij)
    if (o) o->SetActive(false);
}

void CodeShareIng::OnDisable() {
  // Shows each listed object, whatever its state was before the panel opened.
  for (GameObject* o : sakrij)
    if (o) o->SetActive(true);
}

void CodeShareIng::Update() {
  // The tap that opened the panel belongs to the shop.
  if (time().frameCount() == upaljenFrame_) return;
  // Returns at once, so a tap in the same frame cannot close the panel twice.
  if (Input::Of(engine()).BackPressed()) return Zatvori();
  if (kamera)
    taps_.Update(*kamera, [this](const std::string& ime) {
      if (ime == kNazadDugme) Zatvori();
    });
}

void CodeShareIng::Zatvori() {
  gameObject()->SetActive(false);
  if (shop) shop->SendMessage("UpaliShopZaKovcege");
}

void CodeShareIng::CodeFromFirebase(std::string code) { Log::Info("CodeShareIng: my code " + Log::Printable(code)); }

void CodeShareIng::IncorrectCode() { Log::Info("CodeShareIng: the code was refused"); }

}  // namespace bamboo
