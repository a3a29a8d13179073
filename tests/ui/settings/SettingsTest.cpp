// The settings drawer of the real house: its slide, which keeps taps off for half a second, the
// pet's name, the stored switches and their effects, the birth date and size, the language dialog,
// and where each button leads.
#include <gtest/gtest.h>

#include "core/flow/KontrolaDijaloga.h"
#include "core/state/KeyStore.h"
#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "ui/UiTest.h"
#include "ui/settings/Drawer.h"
#include "ui/settings/DugmiciSredina.h"
#include "ui/settings/JezikDijalog.h"
#include "ui/settings/SettingsScreenController.h"

namespace bamboo::test {
namespace {

// Fixture shared by the drawer tests. Googletest builds it anew for each test, so each starts with
// both switches on and an empty handle to no earlier recorder. The tests drive the drawer with
// taps and the back key, let time pass in seconds, then read what was stored and what is shown.
class Podesavanja : public UiTest {
 protected:
  // Puts a recorder on an object named GooglePlay, so that the drawer's requests to the game
  // services end up in a list the tests can compare. Both switches are stored as 1, which is on; a
  // switch that is off is stored as 2.
  Podesavanja() {
    igre = engine.CreateObject("GooglePlay")->AddComponent<SnimacKomandi>();
    KeyStore::SetInt("MuzikaOn", 1);
    KeyStore::SetInt("NotificationOn", 1);
  }
  // Opens the drawer and waits 0.7 s, longer than the half-second slide, so the next tap in a test
  // is accepted.
  void Otvori() {
    Pozovi("UpaliSettings");
    Sekunde(0.7);
    ASSERT_TRUE(Vidi(SettingsScreenController::kObjectName));
  }
  std::string Tekst(const std::string& ime) const { return Objekat(ime)->GetComponent<TextMesh>()->text; }
  InputField& Polje() const { return *Objekat("ImeLjubimcaPolje")->GetComponent<InputField>(); }
  // The drawer's animator state as the tests see it: 1 while open, 2 once closing has begun, 0
  // when the slide out is over.
  int Param() const { return Objekat("LevelTraka")->GetComponent<Animator>()->GetInteger("param"); }
  SnimacKomandi* igre = nullptr;
};

TEST_F(Podesavanja, TheSlideKeepsTapsOffEvenForAPressReleasedAfterIt) {
  Pozovi("UpaliSettings");
  Sekunde(0.1);
  ASSERT_TRUE(Konstante::drawerActive);
  // Pressed at 0.1 s, inside the slide, and released at 0.7 s, after it. The release alone must
  // not count as a click, so the moment of the press decides.
  Pritisni(Ekran("SoundButton"));
  Sekunde(0.6);
  Pusti(Ekran("SoundButton"));
  EXPECT_EQ(KeyStore::GetInt("MuzikaOn"), 1) << "the press fell into the slide";
  // A whole tap after the slide does flip the switch, which shows that the button itself works and
  // only the timing held the first press back.
  Tapni("SoundButton");
  EXPECT_EQ(KeyStore::GetInt("MuzikaOn"), 2);
}

TEST_F(Podesavanja, ClosingStoresTheNameAndAnEmptyNameBecomesPimbel) {
  struct Slucaj {
    const char* upisano;
    const char* sacuvano;
    const char* zatvaranje;  // a tap, or "back"
  };
  // The rounds build on each other: the name stored by one is the name the field must show when
  // the next opens. The third value only selects the way of closing.
  for (const Slucaj& s : {Slucaj{"Lulu", "Lulu", "xButton"}, Slucaj{"", "Pimbel", "IspredGlavneKamere"},
                          Slucaj{"Bo", "Bo", "back"}}) {
    SCOPED_TRACE(s.upisano);
    Otvori();
    // The first round has stored no name yet, so the fallback Pimbel is expected; the second
    // expects Lulu, the third Pimbel again.
    EXPECT_EQ(Polje().text, KeyStore::GetString("imeAvatara", "Pimbel"));
    Tapni("ChangeNameButton");
    EXPECT_TRUE(Polje().isFocused());
    Polje().SetText(s.upisano);
    if (std::string(s.zatvaranje) == "back")
      Nazad();
    else
      Tapni(std::string(s.zatvaranje) == "xButton" ? Ekran("xButton") : Vec2{270, 4});  // the dim under the card
    // Read before any time passes: the name is stored when closing begins, not when the slide
    // ends.
    EXPECT_EQ(KeyStore::GetString("imeAvatara"), s.sacuvano);
    EXPECT_EQ(Polje().text, s.sacuvano);
    EXPECT_EQ(Param(), 2);
    // At 0.45 s the drawer is still visible, and at 0.55 s it is gone, which brackets the
    // half-second slide from both sides.
    Sekunde(0.45);
    EXPECT_TRUE(Vidi(SettingsScreenController::kObjectName)) << "sliding out";
    Sekunde(0.1);
    EXPECT_FALSE(Vidi(SettingsScreenController::kObjectName));
    EXPECT_EQ(Param(), 0);
    EXPECT_FALSE(Konstante::drawerActive);
  }
}

TEST_F(Podesavanja, BackClosesTheDialogOverTheDrawerFirst) {
  Otvori();
  Tapni("LanguageButton");
  ASSERT_TRUE(Vidi("0.JezikDijalog"));
  EXPECT_FALSE(Vidi("ImeLjubimcaPolje")) << "the name field is off under the dialog";
  Nazad();
  EXPECT_FALSE(Vidi("0.JezikDijalog"));
  EXPECT_EQ(Param(), 1) << "the drawer stays";
  EXPECT_TRUE(Vidi("ImeLjubimcaPolje"));
  Nazad();
  EXPECT_EQ(Param(), 2);
}

TEST_F(Podesavanja, TheBirthDateIsStoredOnceAndTheSizeNamed) {
  const char* velicine[] = {"Baby", "Little one", "Kid", "Big kid", "Grown-up"};
  Otvori();
  const std::string datum = KeyStore::GetString("DateOfBirth");
  EXPECT_FALSE(datum.empty());
  EXPECT_EQ(Tekst("DatumRodjenjaTekst"), datum);
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    Nazad();
    // Longer than the slide out, so the drawer is fully closed before it is opened again.
    Sekunde(0.6);
    // Three days pass before each reopening, 15 by the last round. A date written afresh at each
    // showing would differ from the first one.
    engine.time().AdvanceAway(3 * 24 * 3600.0);
    KeyStore::SetInt("velicinaModela", s);
    Otvori();
    EXPECT_EQ(KeyStore::GetString("DateOfBirth"), datum);
    EXPECT_EQ(Tekst("VelicinaLjubimcaTekst"), velicine[s - 1]);
  }
}

TEST_F(Podesavanja, SoundAndNotificationSwitchesStoreTwoWhenOffAndTakeEffect) {
  Otvori();
  Tapni("SoundButton");
  EXPECT_EQ(KeyStore::GetInt("MuzikaOn"), 2);
  EXPECT_FALSE(Konstante::muzika);
  EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), 0);
  EXPECT_FALSE(Vidi("CheckMuzika"));
  Tapni("SoundButton");
  EXPECT_EQ(KeyStore::GetInt("MuzikaOn"), 1);
  EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), 1);
  EXPECT_TRUE(Vidi("CheckMuzika"));

  // Starts the count of bridge commands here, so that the opening and the sound taps above cannot
  // add to it.
  Zaboravi();
  Tapni("NotificationButton");
  EXPECT_EQ(KeyStore::GetInt("NotificationOn"), 2);
  EXPECT_FALSE(Konstante::notifDozvojene);
  EXPECT_FALSE(Vidi("CheckNotif"));
  EXPECT_EQ(komande->Broj("OtkaziNotifikacije"), 0) << "switching off cancels nothing yet";
  Nazad();
  Sekunde(0.6);
  Otvori();
  EXPECT_EQ(komande->Broj("OtkaziNotifikacije"), 1) << "the next showing cancels what is scheduled";
}

TEST_F(Podesavanja, ArabicIsShownRightToLeftInItsFontAndTheCurrentFlagChangesNothing) {
  Otvori();
  Tapni("LanguageButton");
  Tapni("JezikDugme6");
  EXPECT_EQ(KeyStore::GetString("jezik"), "Arapski");
  EXPECT_TRUE(Vidi("0.JezikDijalog")) << "the dialog stays open";
  // Reads a flag's opacity: the chosen language is fully opaque, the others are dimmed.
  auto boja = [&](int n) { return Objekat("JezikDugme" + std::to_string(n))->GetComponent<SpriteRenderer>()->color.a; };
  EXPECT_FLOAT_EQ(boja(6), 1);
  EXPECT_LT(boja(0), 1);
  EXPECT_NEAR(Objekat("Obelezivac")->transform().position().x, Objekat("JezikDugme6")->transform().position().x, 1e-5);
  const TextMesh* ime = Objekat("ImeJezika")->GetComponent<TextMesh>();
  // The label holds the shaped text, not the plain string, so the expected value goes through the
  // same shaping.
  EXPECT_EQ(ime->text, ShapeArabic("العربية"));
  EXPECT_EQ(ime->font, std::string(kStandardFont));
  EXPECT_EQ(Tekst("0SettingsEkranNaslov"), ShapeArabic("الإعدادات"));
  EXPECT_TRUE(Vidi("JezikZastava6"));
  EXPECT_FALSE(Vidi("JezikZastava0"));

  log.Clear();
  Tapni("JezikDugme6");
  EXPECT_FALSE(log.Contains("Jezik je")) << "nothing is localised again";
  auto* jezici = Objekat("0.JezikDijalog")->GetComponent<JezikDijalog>();
  // Names with a number past the languages, a letter, a negative number and no number at all. They
  // go straight to the click handler, so no such buttons need to exist on screen.
  for (const char* ime : {"JezikDugme26", "JezikDugmeX", "JezikDugme-1", "JezikDugme"}) {
    SCOPED_TRACE(ime);
    log.Clear();
    jezici->KlikNa2DObjekat(ime);
    EXPECT_EQ(KeyStore::GetString("jezik"), "Arapski");
    EXPECT_TRUE(log.Contains("no language for the button"));
  }
  Tapni("JezikDugme5");
  EXPECT_EQ(KeyStore::GetString("jezik"), "Nemacki");
  EXPECT_EQ(Tekst("0SettingsEkranNaslov"), "Einstellungen");
  EXPECT_EQ(Tekst("ImeJezika"), "DEUTSCH");
  EXPECT_EQ(Tekst("0.JezikDijalogNaslov"), "Sprache") << "the dialog's own title too";
}

TEST_F(Podesavanja, EveryButtonLeadsWhereItSays) {
  struct Slucaj {
    const char* dugme;
    const char* vidi;                 // an object shown afterwards ("" for none)
    std::vector<std::string> most, igre;  // what the bridge and the game services were told
  };
  // Empty lists are checks too: they demand that the button told the bridge or the services
  // nothing.
  const Slucaj slucajevi[] = {
      {"LegalAndSupportButton", "1.LegalAndSupportDijalog", {}, {}},
      {"ProgressSyncButton", "17.SaveLoadEkran", {}, {}},
      {"PromoCodesButton", "19.PromoCodesDijalog", {}, {}},
      {"MoreGamesButton", "", {"LogujFlurryDogadjaj(More_Games_Click)", "RazneFunkcije(MoreGames)"}, {}},
      {"SaveButton", "", {}, {"LogujSe(true)"}},
      {"LoadButton", "", {}, {"_LoadFromCloud"}},
      {"LogInButton", "", {}, {}},
  };
  Otvori();
  GameObject* fioka = Objekat(SettingsScreenController::kObjectName);
  // The living room's own cloud button shares the name of the drawer's.
  auto uFioci = [&](const char* ime) {
    Vec3 p = kamera().WorldToScreenPoint(fioka->Find(ime)->transform().position());
    return Vec2{p.x, p.y};
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.dugme);
    Zaboravi();
    igre->pozivi.clear();
    Tapni(uFioci(s.dugme));
    if (*s.vidi) {
      EXPECT_TRUE(Vidi(s.vidi));
    }
    // Compares the whole list, so an extra call or a changed order fails as well.
    EXPECT_EQ(MostSve(), s.most);
    EXPECT_EQ(igre->pozivi, s.igre);
    // Shuts whatever the button opened without waiting for an animation, so the next tap reaches
    // the drawer.
    hub->UgasiSveDijalogeBezPustanjeAnimcije();
    engine.Step(1.0 / 60);
  }
  // Signed in, the save goes straight to the cloud.
  Objekat(SettingsScreenController::kObjectName)->SendMessage("ProverioGoogle", std::string("logovan"));
  igre->pozivi.clear();
  Tapni("SaveButton");
  EXPECT_EQ(igre->pozivi, std::vector<std::string>{"_SaveToCloud"});
  // Comes last because it leaves for another scene.
  Tapni("HowToPlayButton");
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.scenes().activeIndex(), 13);
}

// The need buttons spread across the screen through the interface camera, on any screen shape.
TEST(DugmiciSredinaTest, TheEndButtonsStandJustInsideTheEdgesAndTheOthersEvenlyBetween) {
  // At least two buttons are needed, as the expected position divides by n - 1.
  for (int n : {2, 3, 5}) {
    SCOPED_TRACE(n);
    Engine engine;
    GameObject* k = engine.CreateObject("HudKamera");
    k->transform().setLocalPosition({0, 0, -10});
    auto* kamera = k->AddComponent<Camera>();
    kamera->orthographicSize = 8;
    auto* s = engine.CreateObject("Sredina")->AddComponent<DugmiciSredina>();
    s->HUDCamera = kamera;
    for (int i = 0; i < n; ++i) {
      GameObject* d = engine.CreateObject("Dugme" + std::to_string(i));
      // All start at x = 0 with their own height and depth, so the checks show that only x is
      // changed.
      d->transform().setLocalPosition({0, -6.5f, 0.3f});
      s->dugmiciEnergija.push_back(d);
    }
    s->PodesiDugmice();
    // Half the visible width on a 540 by 960 screen: 8 * 540 / 960 = 4.5. With the 0.57 margin the
    // end buttons stand at -3.93 and 3.93; three buttons give -3.93, 0 and 3.93, and five are
    // 1.965 apart.
    const float pola = 8.0f * 540 / 960;
    for (int i = 0; i < n; ++i) {
      const Vec3 p = s->dugmiciEnergija[i]->transform().position();
      EXPECT_NEAR(p.x, -pola + 0.57f + (2 * pola - 1.14f) * i / (n - 1), 1e-4) << i;
      EXPECT_FLOAT_EQ(p.y, -6.5f);
      EXPECT_FLOAT_EQ(p.z, 0.3f);
    }
  }
}

}  // namespace
}  // namespace bamboo::test
