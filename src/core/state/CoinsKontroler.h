#pragma once
// The wallet of a house scene, on the object "CoinsControler". The amounts live in
// Konstante::brojKoina and Konstante::brojDijamanata and persist under "brojKoina" and
// "brojDijamanata"; money changes only through the operations below. The counters roll the shown
// numbers towards the real ones one step per frame, and every counter text of the scene (text
// meshes in the world, interface texts on a canvas) shows the rolling number.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Text;
class TextMesh;

class CoinsKontroler : public Component {
  BAMBOO_COMPONENT(CoinsKontroler)
 public:
  static constexpr const char* kObjectName = "CoinsControler";
  static constexpr int kPocetniKoini = 2500;
  static constexpr int kPocetniDijamanti = 100;
  static constexpr int kMaksimum = 99'999'999;
  // Seconds between two steps of one counter.
  static constexpr double kKorak = 0.01;

  int trenutnoPrikazanBrojKoina = 0;
  int trenutnoPrikazanBrojDijamanta = 0;
  // The counters, set in the scene; any list may be empty, and an entry left empty is skipped.
  std::vector<TextMesh*> coinsTexts;
  std::vector<TextMesh*> diamantsTexts;
  std::vector<Text*> coinsUITexts;
  std::vector<Text*> diamantsUITexts;
  bool pauza = false;
  float korakKoini = 0;
  float korakDijamanti = 0;

  static void RegisterMethods(auto& t) {
    t.Add("PovecajBrojKoina", &CoinsKontroler::PovecajBrojKoina);
    t.Add("PovecajBrojDijamanata", &CoinsKontroler::PovecajBrojDijamanata);
    t.Add("ProveriDaLiImaDovoljnoKoinaIKupi", &CoinsKontroler::ProveriDaLiImaDovoljnoKoinaIKupi);
    t.Add("ProveriDaLiImaDovoljnoDijamanataIKupi", &CoinsKontroler::ProveriDaLiImaDovoljnoDijamanataIKupi);
    t.Add("SmanjiBrojKoina", &CoinsKontroler::SmanjiBrojKoina);
    t.Add("SmanjiBrojDijamanata", &CoinsKontroler::SmanjiBrojDijamanata);
  }

  // Credits, capped at kMaksimum; stored and flushed.
  void PovecajBrojKoina(int noCoins);
  void PovecajBrojDijamanata(int noDiamants);
  // False and no change when the balance is short; otherwise spends and stores (no flush).
  bool ProveriDaLiImaDovoljnoKoinaIKupi(int broj);
  bool ProveriDaLiImaDovoljnoDijamanataIKupi(int broj);
  // Plain subtracts: the caller has checked the balance; should it be short anyway, the balance
  // stops at 0. Stored and flushed like a credit.
  void SmanjiBrojKoina(int broj);
  void SmanjiBrojDijamanata(int broj);

  // What the counters show, as decimal text.
  std::string TekstKoina() const { return std::to_string(trenutnoPrikazanBrojKoina); }
  std::string TekstDijamanata() const { return std::to_string(trenutnoPrikazanBrojDijamanta); }

  void Bind(FieldBinder& b) override {
    b("coinsTexts", coinsTexts)("diamantsTexts", diamantsTexts)("coinsUITexts", coinsUITexts)("diamantsUITexts", diamantsUITexts);
  }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // A balance after a credit, kept within 0 and kMaksimum.
  static int Credit(int balance, int amount);
  // The stored coins (or diamonds) within 0 and kMaksimum; a value outside, brought in from a slot,
  // the cloud or an old version, is logged.
  static int StoredBalance(bool koini);
  // One step of a rolling counter towards the real amount.
  static int KorakPrikaza(int prikazan, int stvaran);

 private:
  void UcitajIzMemorije();
  void PrikaziOdmah();
  // Writes the shown numbers into the counters. With `loguj`, an empty entry is logged with the
  // line of its list (the coin lists share one; the diamond text meshes may have their own).
  void NapisiKoine(bool loguj);
  void NapisiDijamante(bool loguj, const char* logTekstova);
};

}  // namespace bamboo
