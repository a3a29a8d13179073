/*
 * Polls the object's local y from three update callbacks and plays a source near each row. The
 * position is stored before the sound is triggered, so repeated checks at one spot give a single
 * tick.
 */
#include "core/sound/SliderZvuk.h"

#include <cmath>

#include "core/sound/KontrolaZvuka.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SliderZvuk);

bool SliderZvuk::ProveriPoziciju(float y) {
  // 148 leaves 73 and -148 leaves -73, both within 3 of a row, hence the absolute values and the
  // test at both ends.
  float r = std::fmod(y, kRed);  // takes the sign of y
  return std::fabs(r) < kBlizu || std::fabs(r) > kRed - kBlizu;
}

bool SliderZvuk::ProveriZadnjuPoziciju(float last, float current) { return std::fabs(current - last) > kRazmak; }

void SliderZvuk::ProveriSlider() {
  if (!rectTrans) return;
  float y = rectTrans->localPosition().y;
  if (!ProveriPoziciju(y) || !ProveriZadnjuPoziciju(zadnjaPozicijaOkidanja, y)) return;
  zadnjaPozicijaOkidanja = y;
  OkiniSlider();
}

void SliderZvuk::OkiniSlider() {
  // The swallowed first tick has already moved zadnjaPozicijaOkidanja, so the next one is measured
  // from there.
  if (prviPut) {
    prviPut = false;
    return;
  }
  Log::Info("OkiniSlider");
  if (dugme) dugme->Play();
}

}  // namespace bamboo
