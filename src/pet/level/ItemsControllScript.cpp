#include "pet/level/ItemsControllScript.h"

#include <algorithm>

#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ItemsControllScript);

namespace {
int Indeks(int level) { return std::max(level, 1) - 1; }
}  // namespace

void ItemsControllScript::Bind(FieldBinder& b) {
  b("coinsKontroler", coinsKontroler)("kontrolaProtoka", kontrolaProtoka);
}

int ItemsControllScript::DodajKoine(int level) {
  int i = Indeks(level);
  return i < kBrojNivoaUTabeli ? 50 + 10 * i : kKoiniPosleTabele;
}

int ItemsControllScript::DodajDijamente(int level) {
  int i = Indeks(level);
  if (i >= kBrojNivoaUTabeli) return kDijamantiPosleTabele;
  switch (i + 1) {
    case 4: case 9: return 10;
    case 14: case 19: return 15;
    case 24: case 29: return 20;
    default: return 2;
  }
}

std::vector<LevelElement> ItemsControllScript::CheckAllElementsOnLevel(int) const { return {}; }

void ItemsControllScript::SetNewLevelUpDrop() {
  int level = Konstante::level;
  if (kontrolaProtoka)
    kontrolaProtoka->SendMessage("DodajKesicuStikera", {}, SendMessageOptions::DontRequireReceiver);
  if (!coinsKontroler) return;
  if (int d = DodajDijamente(level); d > 0)
    coinsKontroler->SendMessage("PovecajBrojDijamanata", d, SendMessageOptions::DontRequireReceiver);
  if (int c = DodajKoine(level); c > 0)
    coinsKontroler->SendMessage("PovecajBrojKoina", c, SendMessageOptions::DontRequireReceiver);
}

}  // namespace bamboo
