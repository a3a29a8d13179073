#include "rooms/teeth/zalepiLevoCasa.h"

#include "core/screen/PomeriNaIvicuEkrana.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zalepiLevoCasa);

void zalepiLevoCasa::OnEnable() {
  xPoz = PomeriNaIvicuEkrana(*this, GlavnaKamera, GlavnaKamera ? GlavnaKamera->pixelRect().x : 0, xPoz);
  if (cetkica) pocPozCetkice = cetkica->transform().position();
}

}  // namespace bamboo
