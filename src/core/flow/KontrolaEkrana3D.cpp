/*
 * Hides all room objects, sets the shared root by room number, then shows one entry; a missing or
 * empty entry shows no room.
 */
#include "core/flow/KontrolaEkrana3D.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEkrana3D);

void KontrolaEkrana3D::Upali(int room) {
  if (room >= 0 && static_cast<size_t>(room) < sobe3D.size() && sobe3D[room]) sobe3D[room]->SetActive(true);
}

void KontrolaEkrana3D::UkljuciSobu(int room) {
  UgasiSveSobe();
  bool bezLjubimca = (room >= kPrvaDekorSoba && room <= kPoslednjaDekorSoba) || room == kFortuneSoba ||
                    room == kPranjeZubaSoba;
  if (sve3D) sve3D->SetActive(!bezLjubimca);
  // Decoration rooms reuse the plain rooms' objects: room 6 turns on entry 6 - 4 = 2.
  Upali(room >= kPrvaDekorSoba && room <= kPoslednjaDekorSoba ? room - kPrvaDekorSoba : room);
}

void KontrolaEkrana3D::UgasiSveSobe() {
  for (GameObject* s : sobe3D)
    if (s) s->SetActive(false);
}

void KontrolaEkrana3D::UgasiSve() {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(false);
}

}  // namespace bamboo
