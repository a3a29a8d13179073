#include "core/screen/zalepiDesno.h"

#include "core/screen/PomeriNaIvicuEkrana.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zalepiDesno);

// The edges of the picture: the screen's, unless the camera is pillarboxed, whose bars are no part
// of what it sees.
void zalepiDesno::Start() {
  const float x = GlavnaKameran ? GlavnaKameran->pixelRect().x + GlavnaKameran->pixelRect().width
                                : static_cast<float>(Presentation::Of(engine()).screenWidth());
  xPoz = PomeriNaIvicuEkrana(*this, GlavnaKameran, x, xPoz);
}

}  // namespace bamboo
