#pragma once
// A room's decoration catalogue on a small catalogue of its own, in a fresh launch with a fixed
// clock: eight styles (free, for coins at levels 1 to 7, from chests and a calendar day) and a
// second category, a stand-in for the screen flow that records the dialogs asked for, and the
// room-ready notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "customisation/catalogue/DecorKatalog.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "rooms/upgrade/RoomFinished.h"

namespace bamboo::test {

// Stands in for the screen flow: records which dialog or shop was asked for.
class Tok : public Component {
  BAMBOO_COMPONENT(Tok)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("UpaliMenjacnicuDijalog", &Tok::Menjacnica);
    t.Add("UpaliNotEnoughCoinsDijalog", &Tok::NemaKoina);
    t.Add("UpaliShopZaDijamante", &Tok::ShopDijamanti);
    t.Add("UgasiSveDijaloge", &Tok::Ugasi);
  }
  void Menjacnica() { pozivi.push_back("30"); }
  void NemaKoina() { pozivi.push_back("10"); }
  void ShopDijamanti() { pozivi.push_back("shop"); }
  void Ugasi() { pozivi.push_back("ugasi"); }
};

inline Element El(int nivo, int cena, int izvor = Konstante::Default) {
  Element e;
  e.unlockAtLvl = nivo, e.price = cena, e.tipOtklj = izvor, e.localizationIndex = nivo * 10 + izvor;
  return e;
}

template <class K>
class Katalog : public CoreTest {
 protected:
  Katalog() {
    KontrolaZvuka::kontrolaZvuka = nullptr;  // no sound table here; an earlier house may have left one
    engine.time().SetNow(*DateTime::ParseIso("2026-03-02T10:00:00"));
    tok = engine.CreateObject(KontrolaProtokaKrozEkrane::kObjectName)->AddComponent<Tok>();
    obavestenje = engine.CreateObject(RoomFinished::kObjectName)->AddComponent<RoomFinished>();
    GameObject* o = engine.CreateObject(K::kObjectName);
    o->SetActive(false);
    k = o->AddComponent<K>();
    k->roomFinished = obavestenje;
    k->MainDressUpBadge = engine.CreateObject("Badge");
    Category stilovi;
    stilovi.elements = {El(1, 0), El(1, 150), El(2, 300), El(3, 500), El(0, 0, Konstante::Chest1),
                        El(0, 0, Konstante::Chest2), El(5, 0, Konstante::Day10), El(7, 1000)};
    stilovi.elements[0].active = true;
    for (Element& e : stilovi.elements) e.diamonds = 4, e.timeForUnlock = 3600;
    Category drugi;
    drugi.categoryType = Category::Zid;
    drugi.elements = {El(2, 100), El(0, 0, Konstante::Chest2)};
    k->catArray = {stilovi, drugi};
  }
  void Pokazi(int cat, int e) {
    for (Category& c : k->catArray)
      for (Element& el : c.elements) el.current = false;
    k->currentCategoryIndex = cat;
    k->catArray[cat].elements[e].current = true;
  }
  Element& E(int cat, int e) { return k->catArray[cat].elements[e]; }
  void Sat(const char* iso) { engine.time().SetNow(*DateTime::ParseIso(iso)); }

  K* k = nullptr;
  Tok* tok = nullptr;
  RoomFinished* obavestenje = nullptr;
};

}  // namespace bamboo::test
