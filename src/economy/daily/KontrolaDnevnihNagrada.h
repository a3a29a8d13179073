#pragma once
// The daily-gift calendar of the house. From the whole hours since the last claim it decides
// whether a new day opens (24 to 48 h), whether the month starts over (49 h and more) or nothing
// happens (less than a day); it pays a day's cards when the child claims it, keeps the strip of
// day buttons and the day's chest picture in step, and stops for good once the last day's cards
// have all been shown. Everything it remembers is in the key store.
//
// The catalogues that the item days unlock are reached by object name ("SetItemsUnlocked" with the
// day's source, "SetOnEnd" to save); a catalogue missing from the house is logged and skipped.
#include <array>
#include <string>
#include <vector>

#include "core/state/KeyStore.h"
#include "economy/daily/NagradeFinalno.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CoinsKontroler;
class DialyRewardEkran;

class KontrolaDnevnihNagrada : public Component {
  BAMBOO_COMPONENT(KontrolaDnevnihNagrada)
 public:
  static constexpr const char* kObjectName = "KontrolaDnevnihNagrada";
  static constexpr const char* kStaroVreme = "StaroVremeDnevniZadatak";
  static constexpr const char* kKojiDan = "kojiDanUsao";
  static constexpr const char* kPokupio = "PokupioDnevnuNagradu";
  static constexpr const char* kPodesio = "PodesioNagradu";
  static constexpr const char* kPrviPut = "PrviPutSetujVreme";
  // The last day of the round is done (its cards all shown); the next day starts a new round.
  static constexpr const char* kZavrsio = "ZavrsioSaNagradama";

  // The catalogues by object name, in the order they unlock and save.
  std::string dnevnaKontrola = "DecorDnevna", kuhinjaKontrola = "DecorKuhinja", kupatiloKontrola = "DecorKupatilo",
              spavacaKontrola = "DecorSpavaca", dressKontrola = "DressCharacter";
  CoinsKontroler* kontrolaNovcica = nullptr;
  std::vector<GameObject*> kovcezi;  // [0] plain, [1] special, [2] final chest
  GameObject* holderKarte = nullptr;
  GameObject* slajder = nullptr;
  int kojiDanUsao = -1;
  bool upaliDaily = true;
  std::string spisakNagradaFajl;  // the reward table, a resources file
  NagradeFinalno spisakNagrada;
  DialyRewardEkran* dilayRewardEkran = nullptr;
  bool pauza = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void Start() override { pauza = true; }
  void OnApplicationPause(bool paused) override;

  void PodesiDnevneNagrade();
  void ProveriDnevniZadatak();
  void PokupiNagradu();
  void DodajDnevnuNagradu(int day);
  void DodajNagraduIzShopa(int day) { DodajDnevnuNagradu(day); }
  int MaxBrojKarata(int day) const;
  ElementiDnevihZadataka VratiElementeDnevnihZadataka(int day, int card) const;
  void PodesiSlajder(int day, bool samoReset);
  void ResetujSlajder();
  void PodesiGlavniKovcegZaDan(int day);
  void PodesiSlajderKadZavrsisSaKartama();
  void SetujSadasnjeVreme();
  void OcistiHolderSaKartama();
  void ZapamtiSveIteme();

  int BrojDana() const { return static_cast<int>(spisakNagrada.dani.size()); }
  // The stored day of the month (kKojiDan): -1 (none) up to the table's last day; a stored value
  // outside is logged and read as the nearest end.
  int SacuvanDan() const { return KeyStore::GetIntInRange(kKojiDan, -1, -1, BrojDana() - 1); }
  // The source an item card of this day unlocks with; 0 (none) for days that are no item days.
  static int IzvorZaDan(int day);
  // The whole hours since the reference time, truncated toward zero; 0 without one.
  int SatiOdPoslednjeNagrade() const;

 private:
  const NagradeFinalno::Nagrade* Dan(int day) const;
  void PosaljiKatalozima(const char* metoda, int arg, bool saArgumentom);
  void OtvoriNoviDan(int day);
  void ObrisiOznakeDana();
};

void KontrolaDnevnihNagrada::RegisterMethods(auto& t) {
  t.Add("PodesiDnevneNagrade", &KontrolaDnevnihNagrada::PodesiDnevneNagrade);
  t.Add("ProveriDnevniZadatak", &KontrolaDnevnihNagrada::ProveriDnevniZadatak);
  t.Add("PokupiNagradu", &KontrolaDnevnihNagrada::PokupiNagradu);
  t.Add("DodajNagraduIzShopa", &KontrolaDnevnihNagrada::DodajNagraduIzShopa);
  t.Add("PodesiSlajderKadZavrsisSaKartama", &KontrolaDnevnihNagrada::PodesiSlajderKadZavrsisSaKartama);
  t.Add("OcistiHolderSaKartama", &KontrolaDnevnihNagrada::OcistiHolderSaKartama);
}

}  // namespace bamboo
