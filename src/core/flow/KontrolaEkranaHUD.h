#pragma once
// The interface of each room: one HUD object per room number.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaEkranaHUD : public Component {
  BAMBOO_COMPONENT(KontrolaEkranaHUD)
 public:
  std::vector<GameObject*> sobe2D;

  void Bind(FieldBinder& b) override { b("sobe2D", sobe2D); }
  static void RegisterMethods(auto& t) {
    t.Add("UkljuciSobu", &KontrolaEkranaHUD::UkljuciSobu);
    t.Add("PromeniSobu", &KontrolaEkranaHUD::PromeniSobu);
    t.Add("UgasiSveSobe", &KontrolaEkranaHUD::UgasiSveSobe);
    t.Add("UgasiSve", &KontrolaEkranaHUD::UgasiSve);
  }

  // Every HUD hidden, then the HUD of `room` shown.
  void UkljuciSobu(int room);
  void PromeniSobu(int room) { UkljuciSobu(room); }
  void UgasiSveSobe();
  void UgasiSve() { UgasiSveSobe(); }
};

}  // namespace bamboo
