/*
 * Picks a screen edge in pixels, lets PomeriNaIvicuEkrana place the cup there, and only then reads
 * the tool's position; without a tool the previous home is returned.
 */
#include "rooms/teeth/ZalepiCasu.h"

#include "core/screen/PomeriNaIvicuEkrana.h"
#include "engine/render/Presentation.h"

namespace bamboo {

Vec3 ZalepiCasu::Zalepi(bool desno, Vec3 dosadasnja) {
  float ivica = 0;
  // A view starting at x 100 and 800 wide has its right edge at 900.
  if (GlavnaKamera)
    ivica = GlavnaKamera->pixelRect().x + (desno ? GlavnaKamera->pixelRect().width : 0);
  else if (desno)
    ivica = static_cast<float>(Presentation::Of(engine()).screenWidth());
  xPoz = PomeriNaIvicuEkrana(*this, GlavnaKamera, ivica, xPoz);
  return cetkica ? cetkica->transform().position() : dosadasnja;
}

}  // namespace bamboo
