/*
 * Binds the advert's scene fields, passing the enum through an int; PodesiPoz only starts a
 * routine that waits 0.05 s and ends.
 */
#include "bridge/ads/PosaljiPoziciju.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PosaljiPoziciju);

void PosaljiPoziciju::Bind(FieldBinder& b) {
  int tip = static_cast<int>(tipNativa);
  b("tipNativa", tip)("tackaLevoDole", tackaLevoDole)("tackaGoreDesno", tackaGoreDesno)("hudKamera", hudKamera);
  // A bound number outside 0..2, such as 3, becomes ObicanNative.
  tipNativa = tip >= 0 && tip <= 2 ? static_cast<TipNativa>(tip) : TipNativa::ObicanNative;
}

void PosaljiPoziciju::PodesiPoz() { StartRoutine("Cekaj", Cekaj()); }

Routine PosaljiPoziciju::Cekaj() { co_await Wait(0.05); }

}  // namespace bamboo
