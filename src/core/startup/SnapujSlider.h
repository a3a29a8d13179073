#pragma once
// The snapping list of the age screen: 81 positions 75 list units apart (position i is the age i).
// After a drag the list coasts until it is slow, then glides to the nearest position; two arrow
// buttons step it one position up or down.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ScrollRect;

class SnapujSlider : public Component {
  BAMBOO_COMPONENT(SnapujSlider)
 public:
  static constexpr float kBrzinaSmirivanja = 30;  // list units per second
  static constexpr float kKorakKlizanja = 0.2f;   // share of the way glided each frame
  static constexpr float kStigao = 0.01f;

  int brojPozicija = 81;
  float velicinaJednog = 75;
  std::vector<float> pozicijeSlidera;
  ScrollRect* scrollRect = nullptr;
  int indexNajblizeg = 21;
  bool pomerajSeKaPoziciji = false;

  static void RegisterMethods(auto& t) {
    t.Add("KlikStrelicaGore", &SnapujSlider::KlikStrelicaGore);
    t.Add("KlikStrelicaDole", &SnapujSlider::KlikStrelicaDole);
    t.Add("PoceoDrag", &SnapujSlider::PoceoDrag);
    t.Add("ZavrsioDrag", &SnapujSlider::ZavrsioDrag);
  }
  void Bind(FieldBinder& b) override;
  void Awake() override;
  void Update() override;

  void KlikStrelicaGore();
  void KlikStrelicaDole();
  void PoceoDrag();
  void ZavrsioDrag();
  // The year of birth of the chosen age, reckoned from the device clock's current year.
  int VratiTrenutnoGodishte() const;
  // The year ages are counted from: the device clock's year, kept within kPrvaGodina ..
  // kPoslednjaGodina (logged when the clock is outside), so that a clock set to year 1 or 9999 gives
  // no negative or absurd birth year.
  static constexpr int kPrvaGodina = 2017;
  static constexpr int kPoslednjaGodina = 2117;
  static int ReferentnaGodina(const DateTime& now);
  // The oldest age of the list (its last row).
  static constexpr int kNajvecaStarost = 80;
  // The position nearest the content: one of 1 .. brojPozicija - 2, or 0 when none is nearer than
  // one position's distance.
  int NajblizaPozicija() const;
  float Pozicija(int i) const;

 private:
  Routine PustioSlider();
  float SadrzajY() const;
  // Stops a coasting list before an arrow moves it.
  void ZaustaviListu();
};

}  // namespace bamboo
