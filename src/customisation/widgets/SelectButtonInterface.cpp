/*
 * Shows one look of the button by switching its child objects by index, and writes plain numbers
 * into three optional captions. The order of the children has to follow the enum, because Activate
 * uses the type itself as the child index.
 */
#include "customisation/widgets/SelectButtonInterface.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SelectButtonInterface);

namespace {
void Prikazi(GameObject* dugme, int i, bool on) {
  const auto& deca = dugme->children();
  // A button with fewer children simply skips the looks it lacks.
  if (i < static_cast<int>(deca.size())) deca[static_cast<size_t>(i)]->SetActive(on);
}
void Upisi(TextMesh* t, int broj) {
  if (t) t->text = std::to_string(broj);
}
}  // namespace

void SelectButtonInterface::Bind(FieldBinder& b) {
  b("lockedUntilText", lockedUntilText)("priceText", priceText)("priceTextDiamonds", priceTextDiamonds);
}

void SelectButtonInterface::Activate(SelectButtonType type) {
  GameObject* dugme = gameObject();
  // The premium look is hidden first even when it stays the one shown, so that showing it again
  // refreshes its caption.
  Prikazi(dugme, Premium, false);
  // A type outside 0 to 11 ends here with only the premium look hidden.
  if (type < Selected || type > WatchVideo) return;
  for (int i = Selected; i <= Timer; ++i) Prikazi(dugme, i, i == type);
  // On other buttons children 10 and 11 are left as they are.
  if (dugme->name() == kDressUpDugme)
    for (int i = BuyDiamonds; i <= WatchVideo; ++i) Prikazi(dugme, i, i == type);
}

void SelectButtonInterface::SetUnlockAtLevelText(int lvl) { Upisi(lockedUntilText, lvl); }
void SelectButtonInterface::SetBuyPriceText(int price) { Upisi(priceText, price); }
void SelectButtonInterface::SetBuyPriceTextDiamonds(int price) { Upisi(priceTextDiamonds, price); }

}  // namespace bamboo
