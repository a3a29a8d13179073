#pragma once
// The tutorial's 3D room switcher: one room object per room number (a slot may be empty) and the
// 3D root shared by every room (the pet, its shadow). Switching plays no sound and has no
// transition; the room shown runs its own set-up.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaEkrana3DTut : public Component {
  BAMBOO_COMPONENT(KontrolaEkrana3DTut)
 public:
  std::vector<GameObject*> sobe3D;
  GameObject* sve3D = nullptr;

  void Bind(FieldBinder& b) override { b("sobe3D", sobe3D)("sve3D", sve3D); }
  static void RegisterMethods(auto& t) {
    t.Add("UkljuciSobu", &KontrolaEkrana3DTut::UkljuciSobu);
    t.Add("PromeniSobu", &KontrolaEkrana3DTut::PromeniSobu);
    t.Add("UgasiSveSobe", &KontrolaEkrana3DTut::UgasiSveSobe);
    t.Add("UgasiSve", &KontrolaEkrana3DTut::UgasiSve);
  }

  // Every room hidden, the shared root shown, then room `soba` when its slot is set (a number
  // outside the table shows no room, logged).
  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve();
};

}  // namespace bamboo
