#include "rooms/teeth/ZalepiDesnoCasa.h"

#include "core/screen/PomeriNaIvicuEkrana.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZalepiDesnoCasa);

void ZalepiDesnoCasa::OnEnable() {
  const float x = GlavnaKamera ? GlavnaKamera->pixelRect().x + GlavnaKamera->pixelRect().width
                               : static_cast<float>(Presentation::Of(engine()).screenWidth());
  xPoz = PomeriNaIvicuEkrana(*this, GlavnaKamera, x, xPoz);
  if (cetkica) pocPozCetkice = cetkica->transform().position();
}

}  // namespace bamboo
