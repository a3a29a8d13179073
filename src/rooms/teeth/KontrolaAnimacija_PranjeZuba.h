#pragma once
// The animation controller of the teeth room's close-up pet. It drives the close-up's animator
// through the int "IntSwitch" (0 idle, 1 and 2 a poke in the left or right eye, 3 touching the
// mouth, 4 a wink, 5 a tap on the head, 6 showing the dirty teeth, 7 listening, 8 talking, 9 teeth
// clean, 10 brushing starts) and plays the reaction's sound a moment later. While the pet is idle
// an extended idle cycle asks the teeth game every 3.1 s how the teeth are: unfinished teeth are
// shown off as dirty on every third step; finished ones get a wink on every third step and the
// clean-teeth reaction on the two others.
//
// It sits on the object "KontrolaAnimacija_PranjeZuba"; the close-up's state scripts find it there.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Animator;
class KontrolaPranjaZuba;
class KontrolaZvuka;

class KontrolaAnimacija_PranjeZuba : public Component {
  BAMBOO_COMPONENT(KontrolaAnimacija_PranjeZuba)
 public:
  static constexpr const char* kObjectName = "KontrolaAnimacija_PranjeZuba";
  static constexpr double kKorakCiklusa = 3.1;

  // What one step of the extended idle cycle does.
  enum class Korak { Namigne, PokazePrljave, CistiZubi, Nista };
  static Korak KorakCiklusa(int brojac, bool zavrsio);

  Animator* animatorPranjeZuba = nullptr;
  KontrolaPranjaZuba* kontrolaPranjaZuba = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  GameObject* ObjekatZaSlusanje = nullptr;
  GameObject* parentRukeZaTut = nullptr;
  GameObject* ShareEkran = nullptr;
  int brojacZaOdabirRandomExtendedAnimacije = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& out) const override;
  void Start() override;

  void PustiIdle();
  void PustiIdleSvakiSledeciPut();
  void BrknuoULevoOko();
  void BrknuoUDesnoOko();
  void PipanjeUsta();
  void Namigne();
  void UdaracUGlavu();
  void PokazeDaSuMuPrljaviZubi();
  void PustiAnimSlusanje();
  void PustiAnimPricanje();
  void OpraoZube();
  void PoceoPranjeZuba();
  void PodesiPomeranjeUstaVodoravno(float v);
  void PodesiPomeranjeUstaUspravno(float v);
  void PokrenutAnimSlusanje();
  void PustiRandomExtendedAnimaciju();
  void UkljuciSlusanje(std::string) {}
  void UgasiSlusanje(std::string) {}
  void SamoUdaracUGlavu() {}
  // Shows a reaction the pet's main controller plays (its own sound comes from there): the close-up
  // stands in for the whole pet in this room.
  void PrikaziReakciju(int intSwitch);

  bool ciklusTece() const { return IsRoutineRunning("Ciklus"); }

 private:
  void Reakcija(int intSwitch);
  void ZvukPosle(int n, float sekundi);
  void ZaustaviCiklus() { StopRoutine("Ciklus"); }
  void PokreniCiklus();
  Routine Ciklus();
};

void KontrolaAnimacija_PranjeZuba::RegisterMethods(auto& t) {
  using K = KontrolaAnimacija_PranjeZuba;
  t.Add("PustiIdle", &K::PustiIdle);
  t.Add("PustiIdleSvakiSledeciPut", &K::PustiIdleSvakiSledeciPut);
  t.Add("BrknuoULevoOko", &K::BrknuoULevoOko);
  t.Add("BrknuoUDesnoOko", &K::BrknuoUDesnoOko);
  t.Add("PipanjeUsta", &K::PipanjeUsta);
  t.Add("Namigne", &K::Namigne);
  t.Add("UdaracUGlavu", &K::UdaracUGlavu);
  t.Add("PokazeDaSuMuPrljaviZubi", &K::PokazeDaSuMuPrljaviZubi);
  t.Add("PustiAnimSlusanje", &K::PustiAnimSlusanje);
  t.Add("PustiAnimPricanje", &K::PustiAnimPricanje);
  t.Add("OpraoZube", &K::OpraoZube);
  t.Add("PoceoPranjeZuba", &K::PoceoPranjeZuba);
  t.Add("PodesiPomeranjeUstaVodoravno", &K::PodesiPomeranjeUstaVodoravno);
  t.Add("PodesiPomeranjeUstaUspravno", &K::PodesiPomeranjeUstaUspravno);
  t.Add("PokrenutAnimSlusanje", &K::PokrenutAnimSlusanje);
  t.Add("PustiRandomExtendedAnimaciju", &K::PustiRandomExtendedAnimaciju);
  t.Add("UkljuciSlusanje", &K::UkljuciSlusanje);
  t.Add("UgasiSlusanje", &K::UgasiSlusanje);
  t.Add("SamoUdaracUGlavu", &K::SamoUdaracUGlavu);
}

}  // namespace bamboo
