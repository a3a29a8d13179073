#pragma once
// The dialog layer of the house: an array of dialog objects indexed by dialog number (entries may
// be empty). It only switches them on and off, plays the opening sound and, when the last dialog
// goes, lets the pet return to its idle.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaDijaloga : public Component {
  BAMBOO_COMPONENT(KontrolaDijaloga)
 public:
  static constexpr int kZvukOtvaranja = 20;

  std::vector<GameObject*> dijaloziSvi;
  GameObject* sve3D = nullptr;     // the root of the 3D scene (the pet and what every room shows)
  GameObject* animacije = nullptr; // the pet's animation controller

  void Bind(FieldBinder& b) override { b("dijaloziSvi", dijaloziSvi)("sve3D", sve3D)("animacije", animacije); }
  static void RegisterMethods(auto& t) {
    t.Add("PrikaziDijalog", &KontrolaDijaloga::PrikaziDijalog);
    t.Add("PrikaziDijalogBezGasenjaOstalih", &KontrolaDijaloga::PrikaziDijalogBezGasenjaOstalih);
    t.Add("UgasiDijaloge", &KontrolaDijaloga::UgasiDijaloge);
    t.Add("UgasiDijalogeIzKrpelja", &KontrolaDijaloga::UgasiDijalogeIzKrpelja);
  }

  // Dialog n alone: every other dialog is hidden, sound 20 plays once.
  void PrikaziDijalog(int n);
  // Dialog n over whatever is open; no sound.
  void PrikaziDijalogBezGasenjaOstalih(int n);
  // Every dialog hidden and the game back to play: time scale 1, and the pet idles unless it
  // sleeps or the 3D scene is hidden.
  void UgasiDijaloge();
  // Every dialog hidden, nothing else.
  void UgasiDijalogeIzKrpelja();
};

}  // namespace bamboo
