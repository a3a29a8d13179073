#pragma once
// The tutorial's HUD room switcher: one HUD object per room number, each carrying its room's
// component. Switching shows the one slot and hides the others, in slot order.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaEkranaHUDTut : public Component {
  BAMBOO_COMPONENT(KontrolaEkranaHUDTut)
 public:
  std::vector<GameObject*> sobe2D;

  void Bind(FieldBinder& b) override { b("sobe2D", sobe2D); }
  static void RegisterMethods(auto& t) {
    t.Add("UkljuciSobu", &KontrolaEkranaHUDTut::UkljuciSobu);
    t.Add("PromeniSobu", &KontrolaEkranaHUDTut::PromeniSobu);
    t.Add("UgasiSveSobe", &KontrolaEkranaHUDTut::UgasiSveSobe);
    t.Add("UgasiSve", &KontrolaEkranaHUDTut::UgasiSve);
  }

  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve() { UgasiSveSobe(); }
};

}  // namespace bamboo
