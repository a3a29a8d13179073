// Feeding in a small kitchen built in code: the need meters, the carousel and the pet's
// animator are real, the pet's controller is a recorder reached by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "pet/needs/KontrolaEnergija.h"
#include "platform/FileResources.h"
#include "rooms/kitchen/KatalogHrane.h"
#include "rooms/kitchen/KontrolaHraneNova.h"
#include "rooms/kitchen/KuhinjaSoba.h"

namespace bamboo {
namespace {

// Keeps the calls in the order they arrive, so a test can ask for the newest one with back() or
// count them with size(). The list grows until a test clears it.
class Ljubimac : public Component {
  BAMBOO_COMPONENT(Ljubimac)
 public:
  std::vector<std::string> pozivi;
  // The names the room calls by. The strings pushed into pozivi repeat them, so renaming a method
  // means changing both, and the expectations as well.
  static void RegisterMethods(auto& t) {
    t.Add("ZaustaviCekanje", &Ljubimac::ZaustaviCekanje);
    t.Add("PodigaoHranu", &Ljubimac::PodigaoHranu);
    t.Add("KadNeZeliNestoDaRadi", &Ljubimac::KadNeZeliNestoDaRadi);
    t.Add("JedeKrace", &Ljubimac::JedeKrace);
    t.Add("PrekinuoHranu", &Ljubimac::PrekinuoHranu);
    t.Add("KlikNaGlavu", &Ljubimac::KlikNaGlavu);
    t.Add("PustiIdle", &Ljubimac::PustiIdle);
  }
  // This one and PodigaoHranu answer but leave no entry, so neither can hide the refusal or the
  // end of a meal that the feeding test looks for at the back of pozivi.
  void ZaustaviCekanje(int) {}
  void PodigaoHranu() {}
  void KadNeZeliNestoDaRadi() { pozivi.push_back("KadNeZeliNestoDaRadi"); }
  void JedeKrace() { pozivi.push_back("JedeKrace"); }
  void PrekinuoHranu() { pozivi.push_back("PrekinuoHranu"); }
  void KlikNaGlavu() { pozivi.push_back("KlikNaGlavu"); }
  void PustiIdle(std::string r) { pozivi.push_back("PustiIdle(" + r + ")"); }
};

// Each test gets a fresh kitchen from the constructor, but the cases inside one test share it, so
// a case must put back whatever the one before it changed.
class KuhinjaSobaTest : public test::CoreTest {
 protected:
  KuhinjaSobaTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    GameObject* e = engine.CreateObject(KontrolaEnergija::kObjectName);
    // The meters' object is never switched on here. The tests write the meters themselves and call
    // ProveriEnergijuKupatilo by hand.
    e->SetActive(false);
    energija = e->AddComponent<KontrolaEnergija>();
    GameObject* l = engine.CreateObject("AnimationKontroler");
    ljubimac = l->AddComponent<Ljubimac>();
    GameObject* model = engine.CreateObject("MainModelParrent");
    model->SetActive(false);
    anim = model->AddComponent<Animator>();
    // The controller has parameters but no states: the tests read back the numbers the room sets,
    // not a playing animation.
    AnimatorController c;
    for (const char* p : {"PozicijaGlaveVodoravno", "PozicijaGlaveUspravno"})
      c.parameters.push_back({p, AnimatorParameterType::Float});
    c.parameters.push_back({"BrojAnimacije", AnimatorParameterType::Int});
    anim->SetController(std::move(c));
    model->SetActive(true);

    GameObject* tanjiri = engine.CreateObject("KontrolaHrane");
    tanjiri->SetActive(false);
    hrana = tanjiri->AddComponent<KontrolaHraneNova>();
    // Drinks (0) and potions (6), three plates each. They are pushed in slot order, so the index
    // in the list is the slot that ImeStavke put in the name.
    for (int kat : {0, 6})
      for (int s = 0; s < 3; ++s) {
        GameObject* o = engine.CreateObject(ZalihaHrane::ImeStavke(kat, s), tanjiri);
        (kat == 0 ? hrana->hranaDrinks : hrana->hranaPotions).push_back(o);
      }
    KeyStore::SetString(ZalihaHrane::kPrviPut, "aaaa");
    // Stock is written while the plates are still off, so they find it when switched on below.
    // There is one of each potion, so drinking it must leave 0.
    ArrayStore::WriteIntArray("kolicinaNamirnicaDrinks", {2, 1, 0, 0, 0, 0, 0, 0});
    ArrayStore::WriteIntArray("kolicinaNamirnicaPotions", {1, 1, 1});
    tanjiri->SetActive(true);

    GameObject* s = engine.CreateObject("1Kuhinja2d");
    s->SetActive(false);
    soba = s->AddComponent<KuhinjaSoba>();
    soba->energije = energija;
    soba->animacije = l;
    soba->avatarAnim = anim;
    soba->kontrolaHrane = hrana;
    soba->pozicijaUsta = engine.CreateObject("PozicijaUsta");
    // Mouth heights from the smallest size to the largest: size 1 takes the first entry, -1.82,
    // which the potion test checks at its end.
    soba->vrednostiPozicijeUsta = {-1.82f, -1.65f, -1.48f, -1.29f, -1.07f};
    s->SetActive(true);
  }
  // Picks the item up and drops it at that distance from the mouth.
  void Nahrani(const std::string& ime, float razdaljina) {
    // The name must be one that Procitaj can split into category and slot, since the result is
    // used unchecked: "HranaPotions2" gives the plate at 6, 2.
    const auto st = ZalihaHrane::Procitaj(ime);
    soba->hranaJedna = hrana->Stavka(st->kategorija, st->slot);
    soba->hranaJedna->SetActive(true);  // the plates here have no holders to show it again
    soba->pocetnaPozHrana = soba->hranaJedna->transform().position();
    soba->poceoHrana = true;
    soba->PoceoJeHranu();
    // Set after the pick-up and with no frame stepped before the drop, so the drop judges exactly
    // this distance.
    soba->razdaljinaOdUsta = razdaljina;
    soba->ZavrshioJeHranu();
  }
  // The count the plates hold in memory, not the one in ArrayStore.
  int Zaliha(int kat, int slot) const { return hrana->zaliha[kat][slot]; }

  KontrolaEnergija* energija = nullptr;
  Ljubimac* ljubimac = nullptr;
  Animator* anim = nullptr;
  KontrolaHraneNova* hrana = nullptr;
  KuhinjaSoba* soba = nullptr;
};

TEST_F(KuhinjaSobaTest, FoodDroppedAtTheMouth) {
  const int energijaMleka = KatalogHrane::Od(engine).Energija(0, 0);
  // With 1 the case that starts at 99 would land on 100 by plain addition and prove nothing about
  // the limit.
  ASSERT_GT(energijaMleka, 1);
  struct Slucaj {
    const char* opis;
    float razdaljina;
    int hrana, wc;       // the food and toilet meters before
    bool pojeo;
    int hranaPosle;
    int usta;            // "BrojAnimacije" at pick-up
    bool odbija;         // the refusal reaction at pick-up
  };
  // Neighbouring rows sit on either side of a limit: 0.94 and 0.95 for the distance, 5 and 6 for
  // the toilet. At toilet 6 the pet shows the refusal at pick-up and still eats at the drop,
  // ending at 4. Where odbija is true, usta is not compared.
  const Slucaj slucajevi[] = {
      {"at 0.94 it is eaten", 0.94f, 50, 50, true, 50 + energijaMleka, 500, false},
      {"at 0.95 it is not", 0.95f, 50, 50, false, 50, 500, false},
      {"the meter stops at 100", 0.5f, 99, 50, true, 100, 500, false},
      {"a full pet will not", 0.5f, 100, 50, false, 100, 400, false},
      {"toilet 5 refuses", 0.5f, 50, 5, false, 50, 400, true},
      {"toilet 6 eats", 0.5f, 50, 6, true, 50 + energijaMleka, 500, true},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    energija->energijaKuhinjaSoba = s.hrana;
    energija->energijaKupatiloSoba = s.wc;
    energija->trenutnaVrednostCistoceZuba = 40;
    energija->trenutnaVrednostCistoce = 40;
    energija->ProveriEnergijuKupatilo();
    anim->SetInteger("BrojAnimacije", 0);
    ljubimac->pozivi.clear();
    // Switching the plates off and on makes them take the stock just written. Without it the milk
    // eaten in earlier cases would stay gone and the count of 1 or 2 below would be wrong.
    hrana->gameObject()->SetActive(false);
    ArrayStore::WriteIntArray("kolicinaNamirnicaDrinks", {2, 1, 0, 0, 0, 0, 0, 0});
    hrana->gameObject()->SetActive(true);

    soba->hranaJedna = hrana->Stavka(0, 0);
    soba->PoceoJeHranu();
    // Looked at before Nahrani, which picks the food up again and adds calls of its own. The empty
    // check comes first because back() needs an entry.
    const bool odbio = !ljubimac->pozivi.empty() && ljubimac->pozivi.back() == "KadNeZeliNestoDaRadi";
    EXPECT_EQ(odbio, s.odbija);
    if (!s.odbija) {
      EXPECT_EQ(anim->GetInteger("BrojAnimacije"), s.usta);
    }
    Nahrani("HranaDrinks0", s.razdaljina);

    EXPECT_EQ(energija->energijaKuhinjaSoba, s.hranaPosle);
    // A meal costs 2 on the toilet meter, 5 on the teeth and 1 on cleanliness: 50, 40 and 40
    // become 48, 35 and 39. A refused one costs nothing.
    EXPECT_EQ(energija->energijaKupatiloSoba, s.pojeo ? s.wc - 2 : s.wc);
    EXPECT_EQ(energija->trenutnaVrednostCistoceZuba, s.pojeo ? 35 : 40);
    EXPECT_EQ(energija->trenutnaVrednostCistoce, s.pojeo ? 39 : 40);
    EXPECT_EQ(Zaliha(0, 0), s.pojeo ? 1 : 2);
    EXPECT_EQ(ljubimac->pozivi.back(), s.pojeo ? "JedeKrace" : "PrekinuoHranu");
    EXPECT_FALSE(soba->poceoHrana);
  }
}

TEST_F(KuhinjaSobaTest, PotionsAreTakenEvenByAFullPet) {
  struct Slucaj {
    const char* ime;
    int velicinaPosle;  // 0: the size stays as it was
    int hranaPosle;
  };
  // The size carries over from row to row: it stays 3 after the first potion, then becomes 5, then
  // 1. The last row therefore decides the mouth height checked after the loop.
  const Slucaj slucajevi[] = {{"HranaPotions0", 0, 0}, {"HranaPotions2", 5, 100}, {"HranaPotions1", 1, 100}};
  KeyStore::SetInt("velicinaModela", 3);
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Konstante::level = 7;
    // Food at 100 and toilet at 5 would each stop an ordinary meal, and the toilet meter must stay
    // at 5 afterwards.
    energija->energijaKuhinjaSoba = 100;
    energija->energijaKupatiloSoba = 5;
    energija->ProveriEnergijuKupatilo();
    const int velicinaPre = KeyStore::GetInt("velicinaModela");
    Nahrani(s.ime, 0.3f);
    EXPECT_EQ(energija->energijaKuhinjaSoba, s.hranaPosle);
    EXPECT_EQ(energija->energijaKupatiloSoba, 5);
    EXPECT_EQ(KeyStore::GetInt("velicinaModela"), s.velicinaPosle ? s.velicinaPosle : velicinaPre);
    if (s.velicinaPosle) {
      EXPECT_EQ(KeyStore::GetInt("prethodnoSmanjenaNaLevel"), 7);
    }
    // "HranaPotions" is 12 characters long, so character 12 is the slot digit.
    EXPECT_EQ(Zaliha(6, s.ime[12] - '0'), 0);
  }
  EXPECT_EQ(KeyStore::GetString("PopioJednomAdult"), "ssss");
  EXPECT_EQ(soba->pozicijaUsta->transform().localPosition().y, -1.82f);
}

TEST_F(KuhinjaSobaTest, HeadGestures) {
  soba->Sirina = 500;  // a swipe counts past 100 px
  struct Slucaj {
    const char* opis;
    Vec2 pomak;
    bool tapse;
  };
  // The sideways row also rises 120, past the limit, but its 150 across keeps it a tap. The last
  // row stays a swipe with 99 across.
  const Slucaj slucajevi[] = {{"a tap", {0, 0}, true},          {"sideways", {-150, 120}, true},
                              {"short up", {20, 90}, true},     {"long up", {50, 160}, false},
                              {"long down", {-99, -300}, false}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    ljubimac->pozivi.clear();
    soba->PozicijaMisPocetna = {200, 300};
    soba->PozicijaMisKrajnja = {200 + s.pomak.x, 300 + s.pomak.y};
    soba->PoceoGlava = true;
    soba->Glava();
    EXPECT_EQ(ljubimac->pozivi.size(), s.tapse ? 1u : 0u);
    EXPECT_FALSE(soba->PoceoGlava);
  }
}

TEST_F(KuhinjaSobaTest, TurningThePlatesLooksAndEasesBack) {
  soba->PomeriLevo();
  EXPECT_FLOAT_EQ(soba->PozicijaPogledaHranaTanjir, -7);
  EXPECT_EQ(anim->GetInteger("BrojAnimacije"), 200);
  // At most one second of frames, so an ease that never ends fails the next check and does not
  // hang the test.
  for (int i = 0; i < 60 && soba->lerpujPogled; ++i) engine.Step(1.0 / 60);
  EXPECT_FALSE(soba->lerpujPogled);
  EXPECT_EQ(ljubimac->pozivi.back(), "PustiIdle(pratiTanjire)");
  EXPECT_FLOAT_EQ(anim->GetFloat("PozicijaGlaveUspravno"), -0.5f);
  // The same turn now gives 300 where the pet that was not hungry gave 200.
  Konstante::gladanJe = true;
  soba->PomeriDesno();
  EXPECT_EQ(anim->GetInteger("BrojAnimacije"), 300);
}

TEST_F(KuhinjaSobaTest, HintHandOnlyForAHungryPetWithNoFood) {
  GameObject* ruka = engine.CreateObject("RukaZaHranu");
  ruka->SetActive(false);
  soba->rukaZaHranu = ruka;
  struct Slucaj {
    bool gladan, imaHrane, vidi;
  };
  for (const Slucaj& s : {Slucaj{true, false, true}, Slucaj{true, true, false}, Slucaj{false, false, false}}) {
    ruka->SetActive(false);
    Konstante::gladanJe = s.gladan;
    // The plates are not switched off and on here, so the hint has to follow the stored counts,
    // not the stock loaded by the constructor. A single drink is enough to keep the hand hidden.
    ArrayStore::WriteIntArray("kolicinaNamirnicaDrinks", {s.imaHrane ? 1 : 0, 0, 0, 0, 0, 0, 0, 0});
    ArrayStore::WriteIntArray("kolicinaNamirnicaPotions", {0, 0, 0});
    soba->PaliGasiTutorijal(true);
    EXPECT_EQ(ruka->activeSelf(), s.vidi);
    soba->PaliGasiTutorijal(false);
    EXPECT_FALSE(ruka->activeSelf());
  }
}

}  // namespace
}  // namespace bamboo
