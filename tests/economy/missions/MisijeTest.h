#pragma once
// The house scene with its mission catalogue and missions controller; a test may swap the
// catalogue's list for a small one of its own.
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "economy/missions/KontrolaZadataka.h"

namespace bamboo::test {

class MisijeTest : public KucaTest {
 protected:
  using M = MisijeGlavnaKontrola;

  MisijeTest() {
    katalog = M::kontrolaMisija;
    kontrola = KontrolaZadataka::kontrolaMisija;
  }
  // A list of missions with ids 100 + i, coin rewards of 10 + i and the given targets.
  // The marks of the house's own list (the entry completes its first mission) are cleared.
  void Spisak(const std::vector<int>& ciljevi, M::tipNagradeZaMisije tip = M::Novcici) {
    for (int i = 0; i < katalog->UkupanBrojMisija(); ++i) {
      KeyStore::DeleteKey(M::KljucIspunjen(i));
      KeyStore::DeleteKey(M::KljucPokupljen(i));
    }
    katalog->spisakZadataka.clear();
    for (size_t i = 0; i < ciljevi.size(); ++i) {
      M::Zadaci z;
      z.ime_zadatka = "probaMisija" + std::to_string(i);
      z.idZadatka = static_cast<M::imeZadatka>(100 + i);
      z.xmlBrojZaImeMisije = static_cast<int>(i);
      z.brojMisijaKojeTrebaIzvrsiti = ciljevi[i];
      z.tipNagrade = tip;
      z.kolicinaNagrade = 10 + static_cast<int>(i);
      katalog->spisakZadataka.push_back(z);
    }
  }
  // Mission i done: its progress at its target and its completion key written.
  void Zavrsi(int i) {
    KeyStore::SetInt(katalog->spisakZadataka[i].ime_zadatka, katalog->spisakZadataka[i].brojMisijaKojeTrebaIzvrsiti);
    KeyStore::SetString(M::KljucIspunjen(i), "ispunjen");
  }
  void Pokupljena(int i) { KeyStore::SetString(M::KljucPokupljen(i), "sss"); }
  int Napredak(int i) const { return KeyStore::GetInt(katalog->spisakZadataka[i].ime_zadatka, 0); }
  bool Znacka() const { return Objekat("MisijeZnacka")->activeSelf(); }
  std::vector<int> Aktivne() const {
    std::vector<int> out;
    for (int i = 0; i < katalog->UkupanBrojMisija(); ++i)
      if (katalog->spisakZadataka[i].aktivnaMisija) out.push_back(i);
    return out;
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }

  M* katalog = nullptr;
  KontrolaZadataka* kontrola = nullptr;
};

}  // namespace bamboo::test
