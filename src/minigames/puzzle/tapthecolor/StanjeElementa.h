#pragma once
// One frog of tap the color, on every cell object "Zaba<n>". It shows one of the run's two states
// ("plavo", colour index 0, or "crveno", 1) in its colours: the body (children 0 to 2 of its first
// child, the picture), the spots (children 3 to 6) and the belly (child 11). It breathes while it
// waits, starting a little after it appears, and squashes when it is tapped.
#include "engine/kernel/Math.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StanjeElementa : public Component {
  BAMBOO_COMPONENT(StanjeElementa)
 public:
  // How long the tap's squash lasts; the board is checked when it is over.
  static constexpr double kTrajanjeKlika = 0.3;
  // The body takes its new colour this long after the spots.
  static constexpr double kKasnjenjeTela = 0.2;

  bool aktivanElement = false;
  bool plavoStanje = true;
  bool crvenoStanje = false;

  void Bind(FieldBinder& b) override {
    b("aktivanElement", aktivanElement)("plavoStanje", plavoStanje)("crvenoStanje", crvenoStanje);
  }
  static void RegisterMethods(auto& t) { t.Add("PodesiStanje", &StanjeElementa::PodesiStanje); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // "plavo" sets the first state, anything else the second.
  void PodesiStanje(std::string arg);
  bool VratiAktivnoStanjeElementa() const { return plavoStanje; }
  void PodesiBojuElemntaNaPocetku(Color boja);
  void PodesiBojuMasne(Color bojaMasne);
  // The spots at once, the body a moment later (a newer call replaces a waiting one).
  void PodesiBojuElemnta(Color boja, Color bojaFleka);
  void AktivirajElement(bool arg) { aktivanElement = arg; }
  bool VratiDaLiJeAktivan() const { return aktivanElement; }
  // The tap's squash, in place of the breathing until it is over.
  void Klik();
  void Idle();

 private:
  Routine BojaTela(Color boja);
  void Oboji(int od, int doIskljucivo, Color boja);

  double pocetakDisanja_ = -1;
  double pocetakKlika_ = -1;
};

}  // namespace bamboo
