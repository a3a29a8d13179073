#pragma once
// The house scene with its daily-gift calendar and screen, a clock the test sets, and recorders
// named as the five catalogues, which note the unlocks and saves they are sent.
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "economy/daily/DialyRewardEkran.h"
#include "economy/daily/KontrolaDnevnihNagrada.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Time.h"

namespace bamboo::test {

class KatalogSnimac : public Component {
  BAMBOO_COMPONENT(KatalogSnimac)
 public:
  std::vector<int> otkljucano;
  int sacuvano = 0;
  static void RegisterMethods(auto& t) {
    t.Add("SetItemsUnlocked", &KatalogSnimac::SetItemsUnlocked);
    t.Add("SetOnEnd", &KatalogSnimac::SetOnEnd);
  }
  void SetItemsUnlocked(int izvor) { otkljucano.push_back(izvor); }
  void SetOnEnd() { ++sacuvano; }
};

class DnevneNagradeTest : public KucaTest {
 protected:
  DnevneNagradeTest() : KucaTest(2) {
    kalendar = Objekat(KontrolaDnevnihNagrada::kObjectName)->GetComponent<KontrolaDnevnihNagrada>();
    ekran = Objekat("10.DnevneNagradeEkran")->GetComponent<DialyRewardEkran>();
    // A catalogue the house already holds gets the recorder beside it, so the calendar's message
    // reaches both; the others are stand-in objects of their own.
    for (const char* ime : {"DecorDnevna", "DecorKuhinja", "DecorKupatilo", "DecorSpavaca", "DressCharacter"}) {
      GameObject* o = engine.Find(ime);
      katalozi.push_back((o ? o : engine.CreateObject(ime))->AddComponent<KatalogSnimac>());
    }
    // The calendar as a returning player left it: past the first start, nothing open.
    for (int n = 0; n < 30; ++n) KeyStore::DeleteKey(KontrolaDnevnihNagrada::kPokupio + std::to_string(n));
    KeyStore::DeleteKey(KontrolaDnevnihNagrada::kZavrsio);
    KeyStore::SetString(KontrolaDnevnihNagrada::kPrviPut, "sss");
    KeyStore::SetString(std::string(KontrolaDnevnihNagrada::kPokupio) + "-1", "sss");
    KeyStore::SetInt(KontrolaDnevnihNagrada::kKojiDan, -1);
    Konstante::upaliDnevnenagradeEkran = false;
    Sada(kPocetak);
    kalendar->SetujSadasnjeVreme();
  }
  static constexpr const char* kPocetak = "2026-06-01T10:00:00";
  void Sada(const std::string& iso) { engine.time().SetNow(*DateTime::ParseIso(iso)); }
  // The clock moved on by hours and minutes from the stored reference time.
  void Posle(int sati, int minuta = 0) {
    const DateTime ref = *DateTime::ParseBinaryString(KeyStore::GetString(KontrolaDnevnihNagrada::kStaroVreme));
    engine.time().SetNow(ref + TimeSpan::FromHours(sati) + TimeSpan::FromMinutes(minuta));
  }
  // Days 0 to `dan` - 1 claimed and `dan` the current one, claimed or not.
  void DoDana(int dan, bool pokupljen) {
    for (int n = 0; n < dan + (pokupljen ? 1 : 0); ++n) KeyStore::SetString(KontrolaDnevnihNagrada::kPokupio + std::to_string(n), "sss");
    KeyStore::SetInt(KontrolaDnevnihNagrada::kKojiDan, dan);
  }
  int Dan() const { return KeyStore::GetInt(KontrolaDnevnihNagrada::kKojiDan, -1); }
  bool Pokupljen(int n) const { return KeyStore::HasKey(KontrolaDnevnihNagrada::kPokupio + std::to_string(n)); }

  KontrolaDnevnihNagrada* kalendar = nullptr;
  DialyRewardEkran* ekran = nullptr;
  std::vector<KatalogSnimac*> katalozi;
};

}  // namespace bamboo::test
