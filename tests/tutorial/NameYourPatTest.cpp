// The naming dialog over the bedroom: the stored name is in the field, selected, so the first key
// replaces it; the tick and the X both keep what the field holds ("Pimbel" for an empty or blank
// field), mark the bonus for the house and send step 12; Back leaves with nothing stored, while the
// bedroom under it takes the same key as a skip. The name never reaches the log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TutorijalTest.h"
#include "engine/ui/InputField.h"
#include "tutorial/NameYourPat.h"

namespace bamboo {
namespace {

struct Imenovanje {
  const char* opis;
  const char* sacuvano;  // "imeAvatara" before the dialog opens (null: none)
  bool brisi;            // Backspace first
  const char* kuca;      // typed text (null: nothing)
  const char* dugme;
  const char* ime;  // what is stored
};

void PrintTo(const Imenovanje& s, std::ostream* os) { *os << s.opis; }

class NameYourPatTest : public test::TutorijalTest, public testing::WithParamInterface<Imenovanje> {
 protected:
  // The dialog over the bedroom, as lights-on (step 11) opens it.
  void Otvori() {
    Pokreni();
    flow->UpaliSobuSpavacu();
    KontrolaProtokaKrozEkraneTut::stepTutorial = 11;
    engine.FindAllNamed("NameYourPet").front()->SetActive(true);
    engine.Step(kFrame);
    polje = Vidljiv("ImePolje")->GetComponent<InputField>();
    host->calls.clear();
  }
  void Kucaj(const std::string& tekst) {
    Input::Of(engine).QueueText(tekst);
    engine.Step(kFrame);
  }
  void Taster(const char* ime) {
    Input::Of(engine).QueueKeyDown(ime);
    Input::Of(engine).QueueKeyUp(ime);
    engine.Step(kFrame);
  }
  InputField* polje = nullptr;
};

TEST_P(NameYourPatTest, TheTickAndTheXKeepTheNameAndMarkTheBonus) {
  const Imenovanje& s = GetParam();
  if (s.sacuvano) KeyStore::SetString("imeAvatara", s.sacuvano);
  LogCapture log;
  Otvori();
  EXPECT_EQ(polje->text, s.sacuvano ? s.sacuvano : "Pimbel");
  EXPECT_TRUE(polje->isFocused());
  EXPECT_TRUE(Vidi("ImeOznaka")) << "the stored name is selected";
  if (s.brisi) Taster("backspace");
  if (s.kuca) Kucaj(s.kuca);
  Tapni(s.dugme);
  EXPECT_FALSE(Konstante::omoguciLevelUpPosleTutorijala) << "the button waits for its click sound";
  Sekunde(0.12);
  EXPECT_EQ(KeyStore::GetString("imeAvatara"), s.ime);
  EXPECT_TRUE(Konstante::omoguciLevelUpPosleTutorijala);
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 12);
  EXPECT_EQ(Dogadjaji(), std::vector<std::string>{"Tutorijal_Step_12_Uneo_Je_ime"});
  EXPECT_TRUE(Vidi("LoaderTut"));
  if (s.kuca && *s.kuca != ' ') {
    EXPECT_FALSE(log.Contains(s.kuca)) << "the typed name is never logged";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polje, NameYourPatTest,
    testing::Values(Imenovanje{"TheDefaultKept", nullptr, false, nullptr, "OkDugme", "Pimbel"},
                    Imenovanje{"AnEmptiedField", nullptr, true, nullptr, "OkDugme", "Pimbel"},
                    Imenovanje{"TypingReplacesTheSelectedName", nullptr, false, "Bamboo", "OkDugme", "Bamboo"},
                    Imenovanje{"TheXKeepsTheTypedName", "Leo", false, "Mira", "xDugme", "Mira"},
                    Imenovanje{"OnlyBlanks", nullptr, false, "   ", "OkDugme", "Pimbel"},
                    Imenovanje{"BlanksAroundAName", nullptr, false, "  Bo  ", "OkDugme", "Bo"}),
    [](const testing::TestParamInfo<Imenovanje>& i) { return std::string(i.param.opis); });

class NameYourPatNazadTest : public NameYourPatTest {};

TEST_F(NameYourPatNazadTest, BackLeavesWithNoNameAndNoBonusWhileTheBedroomTakesItAsASkip) {
  Otvori();
  Kucaj("Bamboo");
  Nazad();
  EXPECT_TRUE(Vidi("LoaderTut"));
  EXPECT_FALSE(KeyStore::HasKey("imeAvatara"));
  EXPECT_FALSE(Konstante::omoguciLevelUpPosleTutorijala);
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"Tutorijal_Skip", "Tutorijal_Skip_Step_011"}));
  EXPECT_EQ(KeyStore::GetString(KontrolaProtokaKrozEkraneTut::kKljucPreskocio), "ssss");
}

TEST_F(NameYourPatNazadTest, ATapBesideTheButtonsDoesNothing) {
  Otvori();
  Tapni("ImeKarticaPozadina");
  Tapni("ImePozadina");
  Sekunde(0.2);
  EXPECT_TRUE(Vidi("NameYourPet"));
  EXPECT_FALSE(Vidi("LoaderTut"));
  EXPECT_FALSE(KeyStore::HasKey("imeAvatara"));
  EXPECT_TRUE(Dogadjaji().empty());
}

}  // namespace
}  // namespace bamboo
