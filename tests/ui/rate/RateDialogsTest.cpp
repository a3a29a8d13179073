// The rate funnel, the one-step rate dialog, the about and the help dialogs of the real house: the
// analytics events and host commands each answer sends, the texts with the names put in, and
// where each dialog leads.
#include <gtest/gtest.h>

#include "core/text/ArabicShaping.h"

#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "ui/UiTest.h"

namespace bamboo::test {
namespace {

using Ev = std::vector<std::string>;

class Ocena : public UiTest {
 protected:
  // Returns the text as it stands in the mesh, line breaks included, so expected strings must
  // contain them too.
  std::string Tekst(const std::string& ime) const { return Objekat(ime)->GetComponent<TextMesh>()->text; }
  // The step after the message gives the dialog one frame to show itself before a test reads or
  // taps it.
  void Otvori(const char* opener) {
    Pozovi(opener);
    engine.Step(1.0 / 60);
  }
};

TEST_F(Ocena, TheFunnelSendsEachAnswerAndLeadsToTheNextStep) {
  struct Korak {
    const char* opener;  // "" when the last answer opened this step
    int dijalog;
    const char* dugme;
    Ev dogadjaji;        // from the step's showing to its answer
    std::vector<std::string> komande;
    int sledeci;         // the step the answer opens, -1 for none
  };
  // The first three rows form one walk, 34 to 35 to 36, each opened by the answer before it. The
  // other rows open their dialog directly. Only dialog 34 sends an event on being shown, which is
  // why its rows start with Rate_Do_You_Like.
  const Korak koraci[] = {
      {"UpaliRate1Dijalog", 34, "YesDugme", {"Rate_Do_You_Like", "Rate_I_like"}, {}, 35},
      {"", 35, "4OrLess_Button", {"Rate_4_stars_or_less"}, {}, 36},
      {"", 36, "xDugme", {"Rate_feedback_canceled"}, {}, -1},
      {"UpaliRate1Dijalog", 34, "NoDugme", {"Rate_Do_You_Like", "Rate_I_dont_like"}, {}, -1},
      {"UpaliRate1Dijalog", 34, "xDugme", {"Rate_Do_You_Like"}, {}, -1},
      {"UpaliRate2Dijalog", 35, "5Stars_Button", {"Rate_5_stars"}, {"RazneFunkcije(RateUS)"}, -1},
      {"UpaliRate2Dijalog", 35, "iDontWantToSay_Button", {"Rate_I_Dont_Want_To_Say"}, {}, -1},
      {"UpaliTellUsWhyDijalog", 36, "Send_button", {"Rate_feedback_canceled"}, {}, -1},  // an empty field
      {"UpaliTellUsWhyDijalog", 36, "xDugme", {"Rate_feedback_canceled"}, {}, -1},
  };
  for (const Korak& k : koraci) {
    SCOPED_TRACE(k.dugme);
    if (*k.opener) {
      // The record is emptied before the opener runs, not after, because the event sent on showing
      // belongs to the expected list.
      Zaboravi();
      Otvori(k.opener);
    }
    // The dialog's number is its index in dijaloziSvi, and the object found there supplies the
    // name to look for.
    ASSERT_TRUE(Vidi(dijalozi->dijaloziSvi[k.dijalog]->name()));
    Tapni(k.dugme);
    EXPECT_EQ(Dogadjaji(), k.dogadjaji);
    for (const std::string& c : k.komande) EXPECT_EQ(komande->Broj(c), 1) << c;
    EXPECT_FALSE(dijalozi->dijaloziSvi[k.dijalog]->activeInHierarchy());
    if (k.sledeci >= 0) {
      EXPECT_TRUE(dijalozi->dijaloziSvi[k.sledeci]->activeInHierarchy());
      EXPECT_TRUE(Konstante::dialogActive) << "the next step keeps the flag up";
    } else {
      EXPECT_FALSE(Konstante::dialogActive);
    }
    // Without this the events of one answer would be counted again in a following row that has no
    // opener and so doesn't clear the record itself.
    Zaboravi();
  }
}

TEST_F(Ocena, TheTypedFeedbackIsSentButNeverLogged) {
  Otvori("UpaliTellUsWhyDijalog");
  const std::string tekst = "more bamboo please";
  // The text arrives as keyboard input, and the step lets the open field take it before the button
  // is tapped.
  Input::Of(engine).QueueText(tekst);
  engine.Step(1.0 / 60);
  // Only what is logged from the send onwards is searched for the typed text.
  log.Clear();
  Tapni("Send_button");
  // The same button with an empty field reports Rate_feedback_canceled, as the funnel table above
  // shows.
  EXPECT_EQ(Dogadjaji(), Ev{"Rate_feedback_sent"});
  EXPECT_FALSE(Vidi("36.TellUsWhyDijalog"));
  for (const std::string& l : log.Lines()) EXPECT_EQ(l.find(tekst), std::string::npos) << l;
  for (const std::string& p : MostSve()) EXPECT_EQ(p.find(tekst), std::string::npos) << p;
}

TEST_F(Ocena, TheNamesGoIntoTheQuestionsBracketedOrInArabicBare) {
  struct Slucaj {
    const char* jezik;
    std::string prvo, drugo;
  };
  // The Arabic row has no expected strings. For it the loop only checks that the NAME placeholder
  // is gone and the name itself is in the text.
  const Slucaj slucajevi[] = {
      {"Engleski", "Do you like Bamboo House?", "How many stars for\nPimbel?"},
      {"Nemacki", "Magst du Bamboo House?", "Wie viele Sterne für\nPimbel?"},
      {"Arapski", "", ""},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.jezik);
    KeyStore::SetString("jezik", s.jezik);
    Otvori("UpaliRate1Dijalog");
    // The second question is opened without answering the first, so both texts can be read in one
    // go.
    Otvori("UpaliRate2Dijalog");
    const std::string prvo = Tekst("34.Rate1DijalogTekst"), drugo = Tekst("35.Rate2DijalogTekst");
    for (const std::string& t : {prvo, drugo}) {
      EXPECT_EQ(t.find("NAME"), std::string::npos) << t;
      EXPECT_NE(t.find(t == prvo ? "Bamboo" : "Pimbel"), std::string::npos) << t;
    }
    if (std::string(s.jezik) != "Arapski") {
      EXPECT_EQ(prvo, s.prvo);
      EXPECT_EQ(drugo, s.drugo);
    }
    // Shuts both dialogs, so the next language fills them in again from a fresh opening.
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
  }
  // A two-line Arabic question keeps its lines in reading order from the top.
  KeyStore::SetString("jezik", "Arapski");
  // The text of dialog 38 depends on the store, so the store is fixed before the dialog is shown.
  Konstante::tipStora = Konstante::TipStora::GooglePlay;
  dijalozi->PrikaziDijalog(38);
  engine.Step(1.0 / 60);
  EXPECT_EQ(Tekst("38.NoviRateDijalogTekst"), ShapeArabic("هل تحب Bamboo House؟\nامنحنا خمس نجوم في\nالمتجر!"));
}

TEST_F(Ocena, TheOneStepDialogTakesTheTextsOfItsStore) {
  struct Slucaj {
    Konstante::TipStora tip;
    const char* glavni;
    const char* drugi;
  };
  // Amazon, Samsung and iOS share the main question, and Samsung and iOS the second line as well.
  // Only the second line tells Amazon from the other two.
  const Slucaj slucajevi[] = {
      {Konstante::GooglePlay, "Do you like Bamboo House? Give us five stars in the store!", "It only takes a moment."},
      {Konstante::Windows, "Do you like Bamboo House? Rate it in the store!", "Your stars help us a lot."},
      {Konstante::Amazon, "Do you like Bamboo House? Rate it in the app shop!", "Thank you for your stars!"},
      {Konstante::Samsung, "Do you like Bamboo House? Rate it in the app shop!", "Thank you for playing!"},
      {Konstante::iOS, "Do you like Bamboo House? Rate it in the app shop!", "Thank you for playing!"},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.tip);
    Konstante::tipStora = s.tip;
    // The dialog reports itself when shown and again when answered. Clearing before it opens keeps
    // both events of this store and none of the last one.
    Zaboravi();
    dijalozi->PrikaziDijalog(38);
    engine.Step(1.0 / 60);
    std::string glavni = Tekst("38.NoviRateDijalogTekst");
    // Line breaks become spaces, so the test checks the wording and not where the lines are
    // broken.
    for (char& c : glavni)
      if (c == '\n') c = ' ';
    EXPECT_EQ(glavni, s.glavni);
    EXPECT_EQ(Tekst("38.NoviRateDijalogTekst2"), s.drugi);
    EXPECT_TRUE(Vidi("VerzijaB"));
    EXPECT_FALSE(Vidi("VerzijaA"));
    Tapni("OkDugme");
    EXPECT_EQ(Dogadjaji(), (Ev{"PrikazanNoviRate", "KliknuoNaNoviRate"}));
    EXPECT_EQ(komande->Broj("RazneFunkcije(RateUS)"), 1);
    // The answer must close the dialog, which also leaves the next store to start from a closed
    // one.
    EXPECT_FALSE(Vidi("38.NoviRateDijalog"));
  }
}

TEST_F(Ocena, TheAboutDialogLeavesOutTheRateButtonOnceRatedAndLeadsBackToHelp) {
  // The unrated pass has to come first, because the key set in the second pass stays in the store.
  for (bool rejtovao : {false, true}) {
    SCOPED_TRACE(rejtovao);
    if (rejtovao) KeyStore::SetString("Rejtovao", "sss");
    Otvori("UpaliAboutDeveloperDijalog");
    EXPECT_EQ(Vidi("RateUsDugme"), !rejtovao);
    // With the rate button gone, the more-games button moves from 1.335 to the centre at 0.
    EXPECT_FLOAT_EQ(Objekat("MoreGamesDugme")->transform().localPosition().x, rejtovao ? 0 : 1.335f);
    EXPECT_TRUE(Vidi("UpdateDugmeNeDostupno"));
    EXPECT_FALSE(Vidi("UpdateDugme"));
    Zaboravi();
    for (const char* d : {"MoreGamesDugme", "MailDugme", "ShareDugme"}) Tapni(d);
    // The whole list is compared, so the three taps must send one command each, in this order and
    // with nothing in between.
    EXPECT_EQ(komande->pozivi, (std::vector<std::string>{"RazneFunkcije(MoreGames)", "RazneFunkcije(ContactUs)",
                                                       "RazneFunkcije(DefaultShareSlikeIzSharePonude)"}));
    log.Clear();
    Tapni("WebDugme");
    EXPECT_TRUE(log.Contains("https://www.bamboohouse.example/"));
    // Both ways out are covered, one in each pass: the close button when unrated and the Back key
    // when rated. Either one must lead to the help dialog.
    if (rejtovao) {
      Nazad();
    } else {
      Tapni("CloseDuggme");
    }
    EXPECT_FALSE(Vidi("16.AboutDeveloper"));
    EXPECT_TRUE(Vidi("1.LegalAndSupportDijalog"));
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

TEST_F(Ocena, TheHelpDialogSendsItsPagesAndHidesTheNameFieldMeanwhile) {
  // The name field is on the settings screen, so that is opened first. Otherwise the check that
  // the help dialog hides the field would prove nothing.
  Pozovi("UpaliSettings");
  Sekunde(1);
  ASSERT_TRUE(Vidi("ImeLjubimcaPolje"));
  Otvori("LegalSupportDijalog");
  EXPECT_FALSE(Vidi("ImeLjubimcaPolje"));
  EXPECT_FALSE(Vidi("FAQDugme"));
  EXPECT_FALSE(Vidi("DisableAdsDugme"));
  Zaboravi();
  Tapni("PrivacyDugme");
  Tapni("CreditsDugme");
  EXPECT_EQ(komande->pozivi, (std::vector<std::string>{"RazneFunkcije(PrivacyPolicy)", "RazneFunkcije(Credits)"}));
  Tapni("AboutDeveloperDugme");
  EXPECT_TRUE(Vidi("16.AboutDeveloper"));
  EXPECT_FALSE(Vidi("1.LegalAndSupportDijalog"));
  // Closing the about dialog brings the help dialog back, which can then be closed with its own x.
  Tapni("CloseDuggme");
  ASSERT_TRUE(Vidi("1.LegalAndSupportDijalog"));
  Tapni("xDugmeLegal");
  EXPECT_FALSE(Vidi("1.LegalAndSupportDijalog"));
  // The field returns only because the help dialog itself was closed, with the settings still open
  // beneath it.
  EXPECT_TRUE(Vidi("ImeLjubimcaPolje"));
}

}  // namespace
}  // namespace bamboo::test
