// The room bar of the kitchen, the bathroom and the bedroom in the real house scene: every button in
// each room (what it opens and its sound), the sleeping bedroom's lock, the press-and-release rule,
// the wheel button with the fridge button under it, Back, and the entry reactions. The pet's
// controller, the photo controller, the fridge, the plates and the bridge are recorders here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/RecordingHost.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/bar/SobaBar.h"

namespace bamboo {
namespace {

// Drives the three room bars inside a loaded house and reads the outcome from three places: the
// recorders hung on scene objects, the sound and log lists, and the global flags of Konstante. The
// fixture puts the recorders in place, a test enters a room, wipes what the entry left behind,
// taps, and then checks. The table tests call the bar's click handler directly, while the press
// tests send a finger through the screen. Konstante is static and shared by the tests, so those
// that set its flags in a loop put them back between rows.
constexpr double kFrame = 1.0 / 60;

// Records the calls the bar makes by name: "Ime" or "Ime(arg)".
class BarZapisnik : public Component {
  BAMBOO_COMPONENT(BarZapisnik)
 public:
  // Kept in call order, so tests can compare the whole list as well as look for one entry.
  std::vector<std::string> pozivi;
// One list feeds both the recording methods and their registration below, so a new argument-free
// call needs its name added only here.
#define BAMBOO_BEZ(X) \
  X(Slikaj) X(Galerija) X(PomeriLevo) X(PomeriDesno) X(PozoviSnimanje) X(PromenioOutFit) X(PromenioDekorSobe) X(PosleLevelUpAnim)
// The # turns the name into text, so calling Slikaj() records "Slikaj".
#define BAMBOO_METODA(ime) \
  void ime() { pozivi.push_back(#ime); }
  BAMBOO_BEZ(BAMBOO_METODA)
#undef BAMBOO_METODA
  void PodesiTrenutniEkran(int n) { pozivi.push_back("PodesiTrenutniEkran(" + std::to_string(n) + ")"); }
  // The argument becomes part of the entry: the reason everyPlayRecord is recorded as
  // "PustiIdle(everyPlayRecord)", and tests must look for that full text.
  void PustiIdle(std::string r) { pozivi.push_back("PustiIdle(" + r + ")"); }
  static void RegisterMethods(auto& t) {
// Registers each method under its own name, the same text that it records.
#define BAMBOO_DODAJ(ime) t.Add(#ime, &BarZapisnik::ime);
    BAMBOO_BEZ(BAMBOO_DODAJ)
#undef BAMBOO_DODAJ
    t.Add("PodesiTrenutniEkran", &BarZapisnik::PodesiTrenutniEkran);
    t.Add("PustiIdle", &BarZapisnik::PustiIdle);
  }
#undef BAMBOO_BEZ
  // Matches a whole entry, argument included, and does not say how often or when it was called.
  bool Ima(const std::string& p) const { return std::find(pozivi.begin(), pozivi.end(), p) != pozivi.end(); }
};

// Indexed by room number, 1 to 3. The empty slot 0 lets a room number be used as the index without
// subtracting one.
constexpr const char* kKorenSobe[] = {"", "1Kuhinja2d", "2Kupatilo2d", "3SobaSpavaca2d"};
constexpr const char* kOtvaranje[] = {"", "UpaliSobuKuhinju", "UpaliSobuKupatilo", "UpaliSobuSpavacu"};

// Members are public, and some inherited ones are re-exported, because the table's conditions and
// preparations are free functions and lambdas that reach into the fixture.
class SobaBarTest : public test::KucaTest {
 public:
  SobaBarTest() : test::KucaTest(2) {
    // The engine takes ownership of the host; the pointer kept here is only borrowed, for setting
    // its answers and reading its calls.
    host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
    pet = Objekat("AnimationKontroler")->AddComponent<BarZapisnik>();
    frizider = Objekat("9ShopFrizideriSviEkran")->AddComponent<BarZapisnik>();
    bridge = most->gameObject()->AddComponent<BarZapisnik>();
    foto = engine.CreateObject("FotoZapisnik")->AddComponent<BarZapisnik>();
    for (int s = 1; s <= 3; ++s) {
      bar[s] = Objekat(kKorenSobe[s])->GetComponent<SobaBar>();
      // The bar finds its photo controller by object name, so naming the recorder's object here
      // sends the photo and gallery calls to it.
      bar[s]->screenShootKontroler = "FotoZapisnik";
      // Sits on the same object as the room's bar, where the plate arrows' calls are expected to
      // arrive.
      tanjiri[s] = Objekat(kKorenSobe[s])->AddComponent<BarZapisnik>();
    }
  }
  void Sekunde(double s) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number loses
    // none: 0.2 s gives 12 steps and 1.1 s gives 66.
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  // Takes 1 to 3; the 12 frames after the opening let the entry settle before a test taps.
  void Udji(int soba) {
    Pozovi(kOtvaranje[soba]);
    Sekunde(0.2);
  }
  // Call it after entering a room: the entry makes the pet react, and those entries would
  // otherwise be mixed with the tap's own.
  void Ocisti() {
    Obrisi();
    for (BarZapisnik* z : {pet, frizider, bridge, foto, tanjiri[1], tanjiri[2], tanjiri[3]}) z->pozivi.clear();
  }
  // Finds a part of a line, so the rest of the log line may vary.
  bool Loguje(const std::string& deo) const {
    for (const std::string& l : log.Lines())
      if (l.find(deo) != std::string::npos) return true;
    return false;
  }
  // The room's own button of that name (the living room has some of the same names).
  Vec2 Ekran(const char* dugme) const {
    // Projects through the interface camera, which gives the pixel a finger must touch to hit the
    // button.
    Vec3 p = Objekat("InterfaceKamera")->GetComponent<Camera>()->WorldToScreenPoint(engine.Find(dugme)->transform().position());
    return {p.x, p.y};
  }
  bool Pritisnuto(const char* dugme) const {
    return engine.Find(dugme)->GetComponent<Animator>()->GetBool("dugmePritisnuto");
  }

  using test::KucaTest::engine;
  using test::KucaTest::most;
  using test::KucaTest::Vidi;
  using test::KucaTest::BubbleSkrivene;
  RecordingHost* host = nullptr;
  // Slot 0 stays null here and in tanjiri; the constructor fills 1 to 3.
  SobaBar* bar[4] = {};
  BarZapisnik *pet = nullptr, *frizider = nullptr, *bridge = nullptr, *foto = nullptr;
  BarZapisnik* tanjiri[4] = {};
};

// ---------------------------------------------------------------- the button table

using T = SobaBarTest;
// One row: enter soba, run priprema if there is one, tap dugme, then compare the sound and ask
// otvoreno whether the right thing happened.
struct DugmeSlucaj {
  int soba;
  const char* dugme;
  int zvuk;  // the interface sound of the tap, -1 for none
  std::function<bool(T&)> otvoreno;
  std::function<void(T&)> priprema = {};
};
// GoogleTest picks this up to name the row in a failure; without it the struct would be printed as
// raw bytes.
void PrintTo(const DugmeSlucaj& s, std::ostream* os) { *os << s.soba << " " << s.dugme; }

class SobaBarDugmici : public SobaBarTest, public ::testing::WithParamInterface<DugmeSlucaj> {};

TEST_P(SobaBarDugmici, OpensItsScreenWithItsSound) {
  const DugmeSlucaj& s = GetParam();
  Udji(s.soba);
  // Runs after the entry, so the entry cannot undo it, and before the wipe, so nothing it causes
  // counts as the tap's work.
  if (s.priprema) s.priprema(*this);
  Ocisti();
  // Calls the handler directly, so a row does not depend on where the button lies or what covers
  // it.
  bar[s.soba]->KlikNa2DObjekat(s.dugme);
  Sekunde(0.2);
  const std::vector<std::string> zvuci = zvuk.pozivi();
  // The bar clicks with sounds 0, 1 and 3; a screen it opens may play its own.
  std::string prvi;
  for (const std::string& z : zvuci)
    if (z == "PustiZvukInterface(0)" || z == "PustiZvukInterface(1)" || z == "PustiZvukInterface(3)") {
      prvi = z;
      break;
    }
  // With -1 none of the three click sounds may be heard at all, not even from the opened screen. A
  // 3, as for the plate arrows, must give "PustiZvukInterface(3)" as the first of them.
  EXPECT_EQ(prvi, s.zvuk < 0 ? "" : "PustiZvukInterface(" + std::to_string(s.zvuk) + ")");
  // The bathroom and the bedroom stop what plays before the click; the bedroom's app buttons do not.
  const bool aplikacija = !SobaBar::PaketZa(s.dugme).empty();
  // The kitchen is left out, and so are silent rows, which have no click to order. DecorDugme in
  // the bedroom must start with "ZaustaviSveZvuke", but fennickDugme there with the click itself.
  if (s.soba != SobaBar::kKuhinja && s.zvuk >= 0) {
    // Must be an assert: front() on an empty list is undefined.
    ASSERT_FALSE(zvuci.empty());
    EXPECT_EQ(zvuci.front(), s.soba == SobaBar::kSpavaca && aplikacija ? "PustiZvukInterface(0)" : "ZaustaviSveZvuke");
  }
  EXPECT_TRUE(s.otvoreno(*this));
}

// Also proves that a tap changed nothing: CoinsHolderDugme in the kitchen expects room 1, where it
// started.
auto Soba(int n) {
  return [n](T&) { return Konstante::kojaSoba == n; };
}
// Keeps only the pointer, so the name must outlive the table, as string literals do.
auto Vidi(const char* ime) {
  return [ime](T& t) { return t.Vidi(ime); };
}
auto Scena(int n) {
  return [n](T& t) { return t.engine.scenes().activeIndex() == n; };
}
auto Log(const char* deo) {
  return [deo](T& t) { return t.Loguje(deo); };
}
// At 5 the pet needs the toilet, so KupanjeDugme leads there instead of to the bath.
auto Toalet(T& t) { t.engine.Find("KontrolaEnergija")->GetComponent<KontrolaEnergija>()->energijaKupatiloSoba = 5; }
// The fridge must be open either way. True also requires that it was set to screen 0, as for
// Prazno3; false requires that it was not, as for PraznoVoce.
auto Frizider(bool naPrvuStranu) {
  return [naPrvuStranu](T& t) {
    return t.Vidi("9ShopFrizideriSviEkran") && t.frizider->Ima("PodesiTrenutniEkran(0)") == naPrvuStranu;
  };
}
// The photo is taken and the photo mission hears of it with the room's number.
MisijeGlavnaKontrola misije;
// Publishes the shared mission object through a static pointer that outlives the test; Slikano
// takes it back.
void Misije(T&) { MisijeGlavnaKontrola::kontrolaMisija = &misije; }
auto Slikano(int soba) {
  return [soba](T& t) {
    // Cleared before the checks, so the pointer is gone whether they pass or fail. In the bathroom
    // the log must then hold "IspunjenZadatak 62 1 2".
    MisijeGlavnaKontrola::kontrolaMisija = nullptr;
    return t.foto->Ima("Slikaj") && t.Loguje("IspunjenZadatak 62 1 " + std::to_string(soba));
  };
}
auto DrugaIgra(T& t) {
  // Null when no link was opened, which the next line turns into a plain failure.
  const auto* c = t.host->Last("OtvoriLink");
  return c && std::get<std::string>(c->args.at(0)).find("com.fennickhome.app") != std::string::npos;
}

constexpr int K = SobaBar::kKuhinja, B = SobaBar::kKupatilo, S = SobaBar::kSpavaca;

// The same button may differ by room: LevelDugme is silent in the kitchen and clicks in the
// bathroom. Rows for a button foreign to the room, such as StrelicaDesnoDugme in the bathroom,
// check that it does nothing beyond the click.
INSTANTIATE_TEST_SUITE_P(
    Tabela, SobaBarDugmici,
    ::testing::Values(
        // The room buttons: the kitchen clicks after switching, its own button only clicks.
        DugmeSlucaj{K, "DnevnaSobaDugme", 0, Soba(0)}, DugmeSlucaj{B, "DnevnaSobaDugme", 0, Soba(0)},
        DugmeSlucaj{S, "DnevnaSobaDugme", 0, Soba(0)}, DugmeSlucaj{K, "KuhinjaSobaDugme", 0, Soba(1)},
        DugmeSlucaj{B, "KuhinjaSobaDugme", 0, Soba(1)}, DugmeSlucaj{S, "KuhinjaSobaDugme", 0, Soba(1)},
        DugmeSlucaj{K, "KupatiloSobaDugme", 0, Soba(2)}, DugmeSlucaj{B, "KupatiloSobaDugme", 0, Soba(2)},
        DugmeSlucaj{S, "KupatiloSobaDugme", 0, Soba(2)}, DugmeSlucaj{K, "SpavacaSobaDugme", 0, Soba(3)},
        DugmeSlucaj{B, "SpavacaSobaDugme", 0, Soba(3)}, DugmeSlucaj{S, "SpavacaSobaDugme", 0, Soba(3)},
        DugmeSlucaj{K, "StikeriSobaDugme", 0, Scena(11)}, DugmeSlucaj{S, "StikeriSobaDugme", 0, Scena(11)},
        // Screens and rooms of the house.
        DugmeSlucaj{K, "LevelDugme", -1, Log("UpaliDrawer")}, DugmeSlucaj{B, "LevelDugme", 0, Log("UpaliDrawer")},
        DugmeSlucaj{K, "SettingsDugme", 0, Log("UpaliDrawer")},
        DugmeSlucaj{K, "ScreenshotDugme", 1, Slikano(1), Misije},
        DugmeSlucaj{B, "ScreenshotDugme", 1, Slikano(2), Misije},
        DugmeSlucaj{S, "ScreenshotDugme", 1, Slikano(3), Misije},
        DugmeSlucaj{K, "DressUpDugme", 0, Vidi("10ChangeDressUp")},
        DugmeSlucaj{S, "DressUpDugme", 0, Vidi("10ChangeDressUp")},
        DugmeSlucaj{K, "DecorDugme", 0, Vidi("5DecorKuhinja2d")}, DugmeSlucaj{B, "DecorDugme", 0, Vidi("6DecorKupatilo2d")},
        DugmeSlucaj{S, "DecorDugme", 0, Vidi("7DecorSpavaca2d")},
        DugmeSlucaj{K, "OptionsDugme", -1, [](T& t) { return t.BubbleSkrivene() == 1; }},
        DugmeSlucaj{K, "PranjeZubaDugme", -1, Soba(12)}, DugmeSlucaj{B, "PranjeZubaDugme", 0, Soba(12)},
        // The bath button: the toilet first, then the bath, else nothing.
        DugmeSlucaj{K, "KupanjeDugme", -1, Vidi("8SobaGdePisa2d"), Toalet},
        DugmeSlucaj{B, "KupanjeDugme", 0, Vidi("9Kupanje2d"), [](T&) { Konstante::prljavJe = true; }},
        DugmeSlucaj{S, "KupanjeDugme", 0, Soba(3)},
        DugmeSlucaj{K, "BojankaDugme", 0, Scena(3)},
        DugmeSlucaj{K, "MiniGamesDugme", 0, Vidi("4MiniGamesScreenController")},
        DugmeSlucaj{B, "MiniGamesDugme", 0, Vidi("4MiniGamesScreenController")},
        DugmeSlucaj{K, "MisijeDugme", 0, Vidi("14.MisijeEkran")},
        DugmeSlucaj{K, "MisijeNotifikacija", -1, Vidi("14.MisijeEkran")},
        DugmeSlucaj{S, "MisijeNotifikacija", 0, Vidi("14.MisijeEkran")},
        DugmeSlucaj{K, "SpinTheWheelDugme", -1,
                    [](T&) {
                      return KeyStore::GetString("kliknuoPrviPutNaSpinDugme") == "aaa" &&
                             WatchVideoAwesome::lokacijaVideo == "tocakDugme";
                    }},
        DugmeSlucaj{K, "fennickDugme", -1, DrugaIgra}, DugmeSlucaj{S, "fennickDugme", 0, DrugaIgra},
        DugmeSlucaj{K, "wrenHoundDugme", -1,
                    [](T& t) { return t.host->opened == std::vector<std::string>{"com.wrenhound.app"}; },
                    [](T& t) { t.host->installedPackages = {"com.wrenhound.app"}; }},
        DugmeSlucaj{K, "CoinsHolderDugme", -1, Soba(1)}, DugmeSlucaj{B, "CoinsHolderDugme", 0, Soba(2)},
        // The kitchen's own buttons.
        DugmeSlucaj{K, "FriziderDugme", -1, Frizider(true)}, DugmeSlucaj{B, "FriziderDugme", 0, Soba(2)},
        DugmeSlucaj{K, "Prazno3", -1, Frizider(true)}, DugmeSlucaj{K, "PraznoVoce", -1, Frizider(false)},
        DugmeSlucaj{K, "StrelicaLevoDugme", 3, [](T& t) { return t.tanjiri[1]->Ima("PomeriLevo"); }},
        DugmeSlucaj{K, "StrelicaDesnoDugme", 3, [](T& t) { return t.tanjiri[1]->Ima("PomeriDesno"); }},
        DugmeSlucaj{B, "StrelicaDesnoDugme", 0, [](T& t) { return t.tanjiri[2]->pozivi.empty(); }},
        DugmeSlucaj{K, "GalleryDugme", 0, [](T& t) { return t.foto->Ima("Galerija"); }},
        DugmeSlucaj{K, "RecordVideosDugme", -1, [](T& t) { return t.pet->Ima("PustiIdle(everyPlayRecord)"); }},
        DugmeSlucaj{K, "DiscountDugme", -1, Vidi("18.SpecialOfferEkran")},
        // The bathroom's own buttons.
        DugmeSlucaj{B, "SlikanjeKameromDugme", 0, [](T& t) { return t.BubbleSkrivene() == 1; }},
        DugmeSlucaj{B, "SlikanjeKameromDugme", 0,
                    [](T& t) { return t.BubbleSkrivene() == 0 && t.Loguje("Zabranjenon pokretanje kamere"); },
                    [](T&) { Konstante::blokirajPaljenjeKamereZbogSnimanja = true; }},
        DugmeSlucaj{B, "SnimanjeDugme", 0, [](T& t) { return t.bridge->Ima("PozoviSnimanje"); }},
        DugmeSlucaj{B, "DijamantHolderDugme", 0,
                    [](T& t) { return t.most->Broj("LogujFlurryDogadjaj(ShopZaDijamanteIzKupatilaSobe)") == 1; }},
        DugmeSlucaj{K, "SnimanjeDugme", -1, [](T& t) { return t.bridge->pozivi.empty(); }}));

// ---------------------------------------------------------------- the sleeping bedroom

TEST_F(SobaBarTest, TheSleepingBedroomLetsOnlyTheWheelAndTheAppsThrough) {
  Udji(S);
  // Set straight on the bar after the entry, so the lock is tested by itself, without putting the
  // pet to sleep.
  bar[S]->OnemoguciKlik = true;
  struct Slucaj {
    const char* dugme;
    // The sounds that must come first, in order; an empty list means the tap is blocked and must
    // be silent.
    std::vector<std::string> zvuci;
  };
  const Slucaj slucajevi[] = {
      {"DnevnaSobaDugme", {}},
      {"ScreenshotDugme", {}},
      {"DecorDugme", {}},
      {"SpinTheWheelDugme", {"ZaustaviSveZvuke", "PustiZvukInterface(0)"}},
      {"fennickDugme", {"PustiZvukInterface(0)"}},
  };
  for (const Slucaj& s : slucajevi) {
    Ocisti();
    bar[S]->KlikNa2DObjekat(s.dugme);
    // What the opened dialog plays after the click is its own.
    const auto zvuci = zvuk.pozivi();
    // Guards the range below, which would run past the end if fewer sounds were played.
    ASSERT_GE(zvuci.size(), s.zvuci.size()) << s.dugme;
    EXPECT_EQ(std::vector<std::string>(zvuci.begin(), zvuci.begin() + s.zvuci.size()), s.zvuci) << s.dugme;
    // An empty beginning matches any list, so a blocked button needs this check of its own.
    if (s.zvuci.empty()) {
      EXPECT_TRUE(zvuci.empty()) << s.dugme;
    }
  }
  EXPECT_EQ(Konstante::kojaSoba, 3);
  EXPECT_FALSE(foto->Ima("Slikaj"));
  EXPECT_EQ(WatchVideoAwesome::lokacijaVideo, "tocakDugme");
  // Of the five taps only fennickDugme opens a link.
  EXPECT_EQ(host->Count("OtvoriLink"), 1);
}

// ---------------------------------------------------------------- press and release

TEST_F(SobaBarTest, APressReleasedOverAnotherButtonDoesNothingButClearsThePressedLook) {
  for (int s : {K, B, S}) {
    SCOPED_TRACE(s);
    Udji(s);
    Ocisti();
    Pritisni(Ekran("DressUpDugme"));
    EXPECT_TRUE(Pritisnuto("DressUpDugme"));
    // The bar remembers the pressed name until the release, which counts as a click only over the
    // same button.
    EXPECT_EQ(bar[s]->pom, "DressUpDugme");
    Pusti(Ekran("DecorDugme"));
    EXPECT_FALSE(Pritisnuto("DressUpDugme"));
    EXPECT_EQ(Konstante::kojaSoba, s);
    EXPECT_FALSE(Vidi("10ChangeDressUp"));
    // No interface sound of any number may play; other sounds are allowed.
    for (const std::string& z : zvuk.pozivi()) EXPECT_EQ(z.find("PustiZvukInterface"), std::string::npos) << z;
    // The same press released where it began opens the screen, once.
    Pritisni(Ekran("DecorDugme"));
    Pusti(Ekran("DecorDugme"));
    // The decoration screen differs by room, but each replaces the room, so the hidden room root
    // proves the opening in all three.
    EXPECT_FALSE(Vidi(kKorenSobe[s]));
    Pozovi("UpaliSobuDnevnu");
  }
}

// Uses a real finger, since a direct call reaches a single bar and could not show one tap being
// handled twice.
TEST_F(SobaBarTest, TheRoomButtonsOfTheSharedBarAreHandledOnceInEachRoom) {
  Udji(K);
  Ocisti();
  Pritisni(Ekran("KupatiloSobaDugme"));
  Pusti(Ekran("KupatiloSobaDugme"));
  EXPECT_EQ(Konstante::kojaSoba, 2);
  // A second opening would have made the bathroom its own previous room.
  EXPECT_EQ(Konstante::prethodnaSoba, 1);
}

// ---------------------------------------------------------------- the wheel and the fridge

TEST_F(SobaBarTest, TheWheelButtonFollowsTheVideoAndTheFridgeButtonMovesUnderIt) {
  struct Slucaj {
    bool video;
    Vec3 frizider;
  };
  // Under the wheel while it shows, up in its place while it is hidden.
  for (const Slucaj& s : {Slucaj{true, {0.482f, 1.629f, 0}}, Slucaj{false, {0.482f, 2.632f, 0}}}) {
    Udji(K);
    // Changed after the entry, so the 66 frames that follow must contain a repeated check that
    // notices it.
    Konstante::imaVideoReklame = s.video;
    Sekunde(1.1);
    EXPECT_EQ(Vidi("SpinTheWheelDugme"), s.video);
    const Vec3 p = Objekat("FriziderDugme")->transform().localPosition();
    // Only the height moves, by about one unit: 1.629 with the wheel shown, 2.632 without it.
    EXPECT_FLOAT_EQ(p.y, s.frizider.y) << s.video;
    EXPECT_FLOAT_EQ(p.x, 0.482f);
    // The bathroom's wheel follows the same check.
    Udji(B);
    // Entering gives just 12 frames, so the bathroom must have applied the flag by then, without
    // waiting a full second.
    EXPECT_EQ(Vidi("SpinTheWheelDugme"), s.video);
    Pozovi("UpaliSobuDnevnu");
  }
  // A hidden room stops checking.
  EXPECT_FALSE(Objekat("1Kuhinja2d")->GetComponent<SobaBar>()->IsInvoking("ProveriSpinDugme"));
}

// ---------------------------------------------------------------- Back and the entry

TEST_F(SobaBarTest, BackAsksToQuitClosesTheAdvertOrWaitsForTheDialog) {
  // The inputs, then the expected results. The advert wins even with a dialog open, an open dialog
  // alone keeps Back from doing anything here, and only with neither does the quit question
  // appear.
  struct Slucaj {
    bool chartboost, dijalog;
    bool skloni, kviz;
  };
  for (const Slucaj& s : {Slucaj{true, true, true, false}, Slucaj{false, true, false, false},
                          Slucaj{false, false, false, true}}) {
    Udji(B);
    Ocisti();
    Konstante::Chartboost = s.chartboost;
    Konstante::drawerActive = s.dijalog;
    // Press and release lie six frames apart, so the bar sees both as separate events.
    Input::Of(engine).QueueKeyDown(std::string(Input::kBackKey));
    Sekunde(0.1);
    Input::Of(engine).QueueKeyUp(std::string(Input::kBackKey));
    Sekunde(0.1);
    EXPECT_EQ(most->Broj("SkloniChartboost") == 1, s.skloni);
    EXPECT_EQ(Vidi("12.QuitDijalog"), s.kviz);
    // The flags are static and the quit dialog may still be open; either would change what Back
    // does in the next row.
    Konstante::Chartboost = Konstante::drawerActive = false;
    Pozovi("UgasiSveDijaloge");
  }
}

TEST_F(SobaBarTest, TheKitchenAndTheBathroomPlayOneEntryReactionAndTheBedroomNone) {
  struct Slucaj {
    int soba;
    std::function<void()> priprema;
    std::vector<std::string> ocekivano;
  };
  const Slucaj slucajevi[] = {
      {K, [] { Konstante::promenioOutFit = Konstante::posleLevelUp = true; }, {"PromenioOutFit"}},
      {B, [] { Konstante::promenioDecorSobe = true; }, {"PromenioDekorSobe"}},
      {K, [] { Konstante::posleLevelUp = true; }, {"PosleLevelUpAnim"}},
      {B, [] {}, {"PustiIdle(promenaSobe)"}},
      // Not the bar's: the bedroom's own entry returns an awake pet to its idle.
      {S, [] {}, {"PustiIdle(promenaSobe)"}},
  };
  for (const Slucaj& s : slucajevi) {
    // Leaving first makes each row a real entry, even when two rows use the same room.
    Pozovi("UpaliSobuDnevnu");
    Konstante::promenioOutFit = Konstante::promenioDecorSobe = Konstante::posleLevelUp = false;
    s.priprema();
    // Drops what the return to the living room recorded, so that only the coming entry is judged.
    Ocisti();
    Pozovi(kOtvaranje[s.soba]);
    std::vector<std::string> reakcije;
    for (const auto& p : pet->pozivi)
      if (p != "PustiIdle(promenaSobeDnevna)") reakcije.push_back(p);
    // Compares the whole list, so a second reaction fails as surely as a missing one.
    EXPECT_EQ(reakcije, s.ocekivano) << s.soba;
    // The entry uses up these flags, so the same change is not celebrated again at the next one.
    EXPECT_FALSE(Konstante::promenioOutFit || Konstante::promenioDecorSobe);
  }
  EXPECT_TRUE(Konstante::posleLevelUp == false);
}

}  // namespace
}  // namespace bamboo
