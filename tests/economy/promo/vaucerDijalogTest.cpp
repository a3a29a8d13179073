// The promo-code dialog in the house: what a code may be, typing into its field, confirming with
// and without network, the lookup's answers and the prize.
#include "economy/promo/vaucerDijalog.h"

#include "../EkonomijaKuca.h"
#include "core/state/Konstante.h"
#include "economy/promo/PromoKodoviBaza.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"

namespace bamboo::test {
namespace {

// Letters, digits and hyphens stay, everything else is dropped, and the result has at most 32
// characters. "a b;c'--" loses the space, the semicolon and the quote and leaves "abc--";
// characters outside ASCII go with all their bytes, so "čaj☕42" gives "aj42".
TEST(PromoKod, WhatIsSentIsCutToTheCodeRule) {
  const std::string cetrdeset = "ABCDEFGHIJ-abcdefghij-0123456789-KLMNOPQ";
  // The length is 10 + 1 + 10 + 1 + 10 + 1 + 7. The first 32 characters end right after the digit
  // 9, so the last hyphen and letters are cut.
  ASSERT_EQ(cetrdeset.size(), 40u);
  struct Slucaj {
    std::string tekst, kod;
  };
  for (const Slucaj& s : {Slucaj{cetrdeset, cetrdeset.substr(0, 32)}, Slucaj{"SUMMER-2027", "SUMMER-2027"},
                          Slucaj{"a b;c'--", "abc--"}, Slucaj{"x\"); DROP TABLE kodovi;--", "xDROPTABLEkodovi--"},
                          Slucaj{"čaj☕42", "aj42"}, Slucaj{"../../etc", "etc"}, Slucaj{"", ""}}) {
    EXPECT_EQ(vaucerDijalog::KodZaSlanje(s.tekst), s.kod) << s.tekst;
  }
}

// A report has the form code|currency|amount. It is refused as a whole for a zero, negative or too
// large amount, text after the number, an unknown currency, an empty code or one with a space in
// it, and a missing field.
TEST(PromoKod, HostPrizeReportsAreChecked) {
  struct Slucaj {
    std::string izvestaj;
    bool ok;
    std::string kod;
    bool koin;
    int vrednost;
  };
  for (const Slucaj& s : {Slucaj{"PANDA|koini|500", true, "PANDA", true, 500},
                          Slucaj{"gem-1|dijamanti|5", true, "gem-1", false, 5}, Slucaj{"PANDA|koini|0", false, "", false, 0},
                          Slucaj{"PANDA|koini|-3", false, "", false, 0}, Slucaj{"PANDA|koini|5x", false, "", false, 0},
                          Slucaj{"PANDA|zlato|5", false, "", false, 0}, Slucaj{"PAN DA|koini|5", false, "", false, 0},
                          Slucaj{"|koini|5", false, "", false, 0}, Slucaj{"PANDA|koini", false, "", false, 0},
                          Slucaj{"PANDA|koini|1000001", false, "", false, 0}}) {
    std::string kod, razlog;
    PromoKodoviBaza::Dobitak d;
    ASSERT_EQ(PromoKodoviBaza::ProcitajDobitak(s.izvestaj, kod, d, razlog), s.ok) << s.izvestaj;
    // A refused report has no prize to compare, so the output values are looked at after a success
    // alone.
    if (!s.ok) continue;
    EXPECT_EQ(kod, s.kod);
    EXPECT_EQ(d.koin, s.koin);
    EXPECT_EQ(d.vrednost, s.vrednost);
  }
}

// Adds the code lookup to the bridge object, so a test can hand it a prize or an error before the
// dialog asks.
class PromoTest : public EkonomijaKuca {
 protected:
  PromoTest() { baza = most->gameObject()->AddComponent<PromoKodoviBaza>(); }
  // Fetches the dialog and its field after each opening; both pointers are null before the first.
  // A failed assertion here leaves this helper but not the test that called it.
  void Otvori() {
    hub->UpaliPromoCodesDijalog();
    Sekundi(2.0 / 60);
    dijalog = Na<vaucerDijalog>("19.PromoCodesDijalog");
    polje = Na<InputField>("PoljeZaUnos");
    ASSERT_TRUE(dijalog && polje);
  }
  std::string Ukucano() const { return polje->text; }

  PromoKodoviBaza* baza = nullptr;
  vaucerDijalog* dijalog = nullptr;
  InputField* polje = nullptr;
};

TEST_F(PromoTest, TypingGoesIntoTheFieldOnceItIsTapped) {
  Otvori();
  EXPECT_TRUE(Konstante::dialogActive);
  Kucaj("abc");
  EXPECT_EQ(Ukucano(), "") << "no focus yet";
  Tapni("PoljeZaUnos");
  EXPECT_TRUE(polje->isFocused());
  EXPECT_TRUE(Input::Of(engine).textInputWanted());
  Kucaj("Pan da!");
  Kucaj("-7");
  // The space and the exclamation mark are dropped while typing, and the second input is added
  // after the first: "Panda" and "-7".
  EXPECT_EQ(Ukucano(), "Panda-7") << "only the characters of a code are taken";
  EXPECT_EQ(Na<TextMesh>("KodTekst")->text, "Panda-7");
  EXPECT_FALSE(Vidi("KodPrazno"));
  Taster("backspace");
  Taster("backspace");
  EXPECT_EQ(Ukucano(), "Panda");
  // The field holds "Panda", so 27 of the 50 letters fit before the length reaches 32 and the rest
  // are ignored.
  Kucaj(std::string(50, 'Z'));
  EXPECT_EQ(polje->Length(), 32u) << "a code is at most 32 characters";
  // Closing the dialog ends the typing.
  Tapni("xDugme");
  EXPECT_FALSE(Vidi("19.PromoCodesDijalog"));
  EXPECT_FALSE(Input::Of(engine).textInputWanted());
  EXPECT_FALSE(Konstante::dialogActive);
}

TEST_F(PromoTest, UnknownCodeShowsTheNoticeAndTappingTheFieldTriesAgain) {
  Otvori();
  log.Clear();
  // Confirming an empty field is answered on the spot with a log line; no lookup starts, so the
  // waiting panel stays hidden.
  Tapni("OkDugme");
  EXPECT_TRUE(log.Contains("Nista nije uneto"));
  EXPECT_FALSE(Vidi("PromoCekanje"));

  Tapni("PoljeZaUnos");
  Kucaj("NOPE42");
  Tapni("OkDugme");
  EXPECT_TRUE(Vidi("PromoCekanje"));
  EXPECT_TRUE(log.Contains("VratiSaFirebaseKodove: NOPE42"));
  // The answer comes with a delay, so the waiting panel is checked before this pause and the
  // notice after it.
  Sekundi(0.6);
  EXPECT_FALSE(Vidi("PromoCekanje"));
  EXPECT_TRUE(Vidi("PromoPogresanKod"));
  EXPECT_FALSE(Vidi("PromoGreska"));

  // A tap on the field takes the notice away and brings the input back. The typed code stays,
  // which is why the next confirmation needs no new typing.
  Tapni("PoljeZaUnos");
  EXPECT_FALSE(Vidi("PromoPogresanKod"));
  EXPECT_TRUE(Vidi("PoljeZaUnos"));
  EXPECT_TRUE(Vidi("OkDugme"));

  // A failing backend shows the other notice.
  baza->PromoKodGreska("x");
  Tapni("OkDugme");
  Sekundi(0.6);
  EXPECT_TRUE(Vidi("PromoGreska"));
  EXPECT_FALSE(Vidi("PromoPogresanKod"));
}

TEST_F(PromoTest, APrizeIsCreditedOnceAndOnlyCollectRemains) {
  // The prize is handed over before the dialog opens and is kept until its code is asked for.
  baza->PromoKodDobitak("PANDA|koini|500");
  Otvori();
  const int koini = Konstante::brojKoina;
  Tapni("PoljeZaUnos");
  Kucaj("PANDA");
  Tapni("OkDugme");
  Sekundi(0.6);
  EXPECT_EQ(Konstante::brojKoina, koini + 500);
  EXPECT_TRUE(Vidi("PromoDobitak"));
  EXPECT_TRUE(Vidi("PromoDobitakNovcic"));
  EXPECT_FALSE(Vidi("PromoDobitakDijamant"));
  EXPECT_EQ(Na<TextMesh>("PromoDobitakIznos")->text, "500");
  EXPECT_TRUE(Vidi("CollectDugme"));
  // Field and confirm button are hidden once the prize is paid, so the same code can't be sent
  // again from this showing.
  EXPECT_FALSE(Vidi("OkDugme"));
  EXPECT_FALSE(Vidi("PoljeZaUnos"));
  Tapni("CollectDugme");
  EXPECT_FALSE(Vidi("19.PromoCodesDijalog"));

  // The prize was used up: the same code again is unknown.
  Otvori();
  Tapni("PoljeZaUnos");
  Kucaj("PANDA");
  Tapni("OkDugme");
  Sekundi(0.6);
  EXPECT_TRUE(Vidi("PromoPogresanKod"));
  EXPECT_EQ(Konstante::brojKoina, koini + 500);
}

// Calls the payout directly, without a lookup. True pays coins and false pays diamonds, and the
// second call also has to swap the icon and the amount left by the first.
TEST_F(PromoTest, PodesiDobitakCreditsThroughTheWallet) {
  Otvori();
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  dijalog->PodesiDobitak(true, 500);
  EXPECT_EQ(Konstante::brojKoina, koini + 500);
  dijalog->PodesiDobitak(false, 7);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + 7);
  EXPECT_TRUE(Vidi("PromoDobitakDijamant"));
  EXPECT_FALSE(Vidi("PromoDobitakNovcic"));
  EXPECT_EQ(Na<TextMesh>("PromoDobitakIznos")->text, "7");
}

TEST_F(PromoTest, WithoutNetworkNothingIsSent) {
  Otvori();
  Konstante::ImaNet = false;
  Tapni("PoljeZaUnos");
  Kucaj("PANDA");
  // The log is emptied after typing, so what is checked below comes from the confirmation alone.
  log.Clear();
  Tapni("OkDugme");
  EXPECT_FALSE(Vidi("PromoCekanje"));
  EXPECT_FALSE(log.Contains("VratiSaFirebaseKodove"));
}

}  // namespace
}  // namespace bamboo::test
