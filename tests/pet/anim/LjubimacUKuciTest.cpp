// The pet in the real house scenes: its record table and state machine agree, every sound its
// reactions and idles queue is in the house's sound table, and while it talks back its mouth
// follows the opening the talk-back writes. (Taps and strokes through the living room:
// tests/pet/living.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "pet/anim/KontrolaAnimacija.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class LjubimacUKuci : public test::KucaTest, public ::testing::WithParamInterface<int> {
 protected:
  LjubimacUKuci() : test::KucaTest(GetParam()) {
    k = engine.Find("AnimationKontroler")->GetComponent<KontrolaAnimacija>();
    animator = engine.Find("MainModelParrent")->GetComponent<Animator>();
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  int Broj(const std::string& tekst) const {
    int n = 0;
    for (const auto& l : log.Lines()) n += l.find(tekst) != std::string::npos;
    return n;
  }

  KontrolaAnimacija* k = nullptr;
  Animator* animator = nullptr;
};

TEST_P(LjubimacUKuci, EveryRecordHasItsStateAndTheIdlePetBreathes) {
  ASSERT_EQ(k->niz_animacija.size(), 78u);
  std::vector<int> vrednosti;
  for (int n = 0; n < 78; ++n) vrednosti.push_back(k->niz_animacija[size_t(n)].brojka_animacije);
  for (int v : {200, 300, 400, 500, 1000, 1001, 1002, 1003}) vrednosti.push_back(v);
  for (int v : vrednosti) {
    animator->SetInteger("BrojAnimacije", v == 0 ? 1 : 0);
    engine.Step(kFrame);
    animator->SetInteger("BrojAnimacije", v);
    engine.Step(kFrame);
    const std::string& stanje = animator->GetCurrentStateInfo().name;
    EXPECT_EQ(stanje.substr(0, stanje.find(' ')), std::to_string(v));
  }
  // The idle clip breathes: the body is not at rest a second into it.
  k->PustiAnimacijuBre(0);
  Sekunde(1.5);
  EXPECT_NE(Objekat("Telo")->transform().localScale().y, 1.0f);
}

TEST_P(LjubimacUKuci, NoReactionOrIdleIsSilent) {
  using K = KontrolaAnimacija;
  const std::function<void(K&)> reakcije[] = {
      [](K& a) { a.KlikNaGlavu(); }, [](K& a) { a.SamoUdaracUGlavu(); }, [](K& a) { a.KlikNaStomak(); },
      [](K& a) { a.LevaNoga(); },    [](K& a) { a.DesnaNoga(); },        [](K& a) { a.LevaRuka(); },
      [](K& a) { a.PoceoMazenje(); }, [](K& a) { a.ZavrshioMazenjePosle8sek(); }};
  bool* potrebe[] = {nullptr, &Konstante::pishkiMuSe, &Konstante::gladanJe, &Konstante::prljaviZubi,
                     &Konstante::umoranJe, &Konstante::smorenJe, &Konstante::prljavJe, &Konstante::uPranjeZubaJe};
  for (int krug = 0; krug < 12; ++krug) {
    for (const auto& r : reakcije) {
      Konstante::zabranaKlika = false;
      r(*k);
      Sekunde(0.4);
    }
    for (bool* p : potrebe) {
      if (p) *p = true;
      for (int i = 0; i < 6; ++i) {
        k->PustiIdle("cekaj");
        Sekunde(0.05);
      }
      Sekunde(1.4);
      if (p) *p = false;
    }
  }
  EXPECT_GT(Broj("PustiZvuk------------------------ "), 100);
  EXPECT_EQ(Broj("no sound"), 0);
}

TEST_P(LjubimacUKuci, EveryCareReactionAnswersByNameWithItsRecordsAndSounds) {
  const char* reakcije[] = {
      "PodigaoHranu", "KadNeZeliNestoDaRadi", "JedeKrace", "PrekinuoHranu", "Piski1", "Piski2", "Piski3",
      "KadSeIspiski", "TrljaSapunom", "TusiraSe", "KadSeOkupa", "PrekinuoTusiranjeIliSapunjanje",
      "PromenaSobeSvePuno", "PripremaSpavanja", "SpavaLoop", "SpavanjeExtended", "PrekidSpavanja", "NaspavaoSe",
      "NijeSeNaspavao", "StopirajKoritinuKodPrekidaSpavanja", "MenjaStajling", "PustiIdleDressUp", "PromenioOutFit",
      "PromenioDekorSobe", "PromenioManikir", "PosleLevelUpAnim", "LevelUpAnimacija", "SamoDuvaSvecice",
      "DuvaSveciceIRaste", "PopioPotionBubble", "PopioPotionTruth", "PopioFunnyPotion", "Pinjata",
      "DovovadAzaredAnim", "PustiAnimSlusanje", "PustiAnimPricanje", "PoceoPranjeZuba", "OpraoZube",
      "BrknuoUDesnoOko", "BrknuoULevoOko", "PipanjeUsta", "Namigne", "ExtendedPranjeZuba", "LevoOkoPranjeZuba",
      "DesnoOkoPranjeZuba", "UstaPranjeZuba", "ZavrsioPranje", "PereZube", "FarbanjeLoop", "SisanjeLoop",
      "SapunSalonLoop", "IspiranjeSalonLoop", "SusenjeFenomLoop"};
  GameObject* kontroler = engine.Find(KontrolaAnimacija::kObjectName);
  for (int krug = 0; krug < 3; ++krug)
    for (const char* r : reakcije) {
      kontroler->SendMessage(r);
      Sekunde(0.6);
    }
  kontroler->SendMessage("PodesiPomeranjeUstaVodoravno", 0.2f);
  kontroler->SendMessage("PodesiPomeranjeUstaUspravno", 0.2f);
  Sekunde(15);  // the timed follow-ups run out
  EXPECT_GT(Broj("PustiZvuk------------------------ "), 90);
  EXPECT_EQ(Broj("no sound"), 0);
  EXPECT_EQ(Broj("no record"), 0);
  EXPECT_EQ(Broj("has no receiver"), 0);
  EXPECT_EQ(Broj("Can not play"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("PozicijaCetkice"), 0.7f);
}

TEST_P(LjubimacUKuci, WhileThePetTalksBackItsMouthFollowsTheOpeningAndZeroClosesIt) {
  const Vec3 mirna = Objekat("Usta")->transform().localScale();
  Sekunde(0.5);  // the idle record of the room's entry is under way
  k->PustiAnimPricanje();
  Sekunde(0.5);  // past the blend into the talking record
  ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("57 prica")) << animator->GetCurrentStateInfo().name;
  struct Case {
    float otvorena;
    float y;  // the mouth's height as a multiple of its height at rest
  } cases[] = {{0, 1}, {1, 3.4f}, {0.575f, 2.65f}, {0, 1}, {2, 3.4f}, {0.15f, 1.9f}, {0, 1}};
  for (const Case& c : cases) {
    animator->SetFloat("OtvorenaUsta", c.otvorena);
    // Over more than one pass of the clip, so that nothing timed moves the mouth as well.
    for (int i = 0; i < 50; ++i) {
      engine.Step(kFrame);
      ASSERT_NEAR(Objekat("Usta")->transform().localScale().y, c.y * mirna.y, 1e-4) << c.otvorena << " frame " << i;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Kuce, LjubimacUKuci, ::testing::Values(2, 18));

}  // namespace
}  // namespace bamboo
