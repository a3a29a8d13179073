/*
 * Turns touches on a room's button bar into actions, for the kitchen, the bathroom and the
 * bedroom, with `soba` telling which. A press notes the names under both cameras and marks the
 * button pressed; a release over the same button looks its name up in a table, plays the room's
 * sound and runs the action found, often through the screen flow object `kontrolaProtoka`. Other
 * objects are reached by messages, and one without a receiver is logged and dropped. Showing the
 * room starts a repeating check of the wheel button, which hiding it cancels.
 */
#include "rooms/bar/SobaBar.h"

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/services/Host.h"
#include "pet/living/DugmeSoba.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SobaBar);

namespace {

using A = SobaBar::Akcija;
using Z = SobaBar::ZvukKuhinje;

// Every button of the bar: what it does in the kitchen, the bathroom and the bedroom, and the
// kitchen's own sound for it (the bathroom and the bedroom sound every tap alike).
struct Red {
  const char* ime;
  A kuhinja, kupatilo, spavaca;
  Z zvuk;
};
// Rows are matched by the button's exact object name. A::Nista marks a button that does nothing in
// that room, such as the one leading to the room already shown. The sound column is read in the
// kitchen only.
constexpr Red kTabela[] = {
    {"DnevnaSobaDugme", A::Dnevna, A::Dnevna, A::Dnevna, Z::Posle0},
    {"KuhinjaSobaDugme", A::Nista, A::Kuhinja, A::Kuhinja, Z::Posle0},
    {"KupatiloSobaDugme", A::Kupatilo, A::Nista, A::Kupatilo, Z::Posle0},
    {"SpavacaSobaDugme", A::Spavaca, A::Spavaca, A::Nista, Z::Posle0},
    {"StikeriSobaDugme", A::Stikeri, A::Stikeri, A::Stikeri, Z::Posle0},
    {"LevelDugme", A::Drawer, A::Drawer, A::Drawer, Z::Nema},
    {"SettingsDugme", A::Drawer, A::Drawer, A::Drawer, Z::Pre0},
    {"ScreenshotDugme", A::Slikaj, A::Slikaj, A::Slikaj, Z::Pre1},
    {"DressUpDugme", A::DressUp, A::DressUp, A::DressUp, Z::Pre0},
    {"DecorDugme", A::Decor, A::Decor, A::Decor, Z::Pre0},
    {"OptionsDugme", A::Options, A::Options, A::Options, Z::Nema},
    {"PranjeZubaDugme", A::PranjeZuba, A::PranjeZuba, A::PranjeZuba, Z::Nema},
    {"KupanjeDugme", A::Kupanje, A::Kupanje, A::Kupanje, Z::Nema},
    {"BojankaDugme", A::Bojanke, A::Bojanke, A::Bojanke, Z::Pre0},
    {"MiniGamesDugme", A::MiniGames, A::MiniGames, A::MiniGames, Z::Pre0},
    {"MisijeDugme", A::Misije, A::Misije, A::Misije, Z::Pre0},
    {"MisijeNotifikacija", A::Misije, A::Misije, A::Misije, Z::Nema},
    {"FacebookEkranDugme", A::Facebook, A::Facebook, A::Facebook, Z::Pre0},
    {"SpinTheWheelDugme", A::Tocak, A::Tocak, A::Tocak, Z::Nema},
    {"CoinsHolderDugme", A::Nista, A::ShopCoins, A::ShopCoins, Z::Nema},
    {"DiamondsHolderDugme", A::Nista, A::ShopDijamanti, A::ShopDijamanti, Z::Nema},
    {"FreeShopDugme", A::Nista, A::ShopDijamanti, A::ShopDijamanti, Z::Nema},
    // One room only.
    {"FriziderDugme", A::Frizider, A::Nista, A::Nista, Z::Nema},
    {"Prazno1", A::FriziderPrazno, A::Nista, A::Nista, Z::Nema},
    {"Prazno2", A::FriziderPrazno, A::Nista, A::Nista, Z::Nema},
    {"Prazno3", A::FriziderPrazno, A::Nista, A::Nista, Z::Nema},
    {"Prazno4", A::FriziderPrazno, A::Nista, A::Nista, Z::Nema},
    {"StrelicaLevoDugme", A::StrelicaLevo, A::Nista, A::Nista, Z::Nema},
    {"StrelicaDesnoDugme", A::StrelicaDesno, A::Nista, A::Nista, Z::Nema},
    {"GalleryDugme", A::Galerija, A::Nista, A::Nista, Z::Pre0},
    {"SlikajSeDugme", A::SakrijBubble, A::Nista, A::Nista, Z::Nema},
    {"WatchVideosDugme", A::UgasiSlusanje, A::Nista, A::Nista, Z::Nema},
    {"RecordVideosDugme", A::SnimanjeVidea, A::Nista, A::Nista, Z::Nema},
    {"DiscountDugme", A::Discount, A::Nista, A::Nista, Z::Nema},
    {"SlikanjeKameromDugme", A::Nista, A::SlikanjeKamerom, A::Nista, Z::Nema},
    {"SnimanjeDugme", A::Nista, A::Snimanje, A::Nista, Z::Nema},
    {"DijamantHolderDugme", A::Nista, A::DijamantHolder, A::Nista, Z::Nema},
    {"ShopCoinsDugme", A::Nista, A::ShopCoins, A::Nista, Z::Nema},
};

// The maker's other apps on the bar and their package ids.
struct Igra {
  const char* ime;
  const char* paket;
};
// Looked up only for names that have no row in kTabela; a name in both would follow kTabela.
constexpr Igra kDrugeIgre[] = {
    {"fennickDugme", "com.fennickhome.app"}, {"tuvo2Dugme", "com.hollowmere.app2"},
    {"barloDugme", "com.barlohome.app"},     {"pirounaDugme", "com.fennickdance.app"},
    {"dorskDugme", "com.dorskhome.app"},     {"wrenHoundDugme", "com.wrenhound.app"},
};

// What still reacts in the bedroom while the sleeping pet locks its buttons; the app buttons in
// it also keep the sounds that are playing.
constexpr const char* kKrozSan[] = {"DijamantDugme", "fennickDugme", "tuvo2Dugme", "barloDugme",
                                    "tuvo1Dugme", "wrenHoundDugme", "SpinTheWheelDugme"};
// Each of these names must also be in kKrozSan, or the lock would stop the tap before this list is
// asked.
constexpr const char* kBezZaustavljanja[] = {"fennickDugme", "tuvo2Dugme", "barloDugme", "tuvo1Dugme",
                                             "wrenHoundDugme"};

bool Sadrzi(std::string_view ime, std::string_view deo) { return ime.find(deo) != std::string_view::npos; }

template <size_t N>
bool Medju(std::string_view ime, const char* const (&imena)[N]) {
  for (const char* i : imena)
    if (ime == i) return true;
  return false;
}

// Without a camera the name is empty, which the press and release code reads as no button touched.
std::string ImeIspod(const Camera* kamera, Vec2 ekran) { return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : ""; }

constexpr int kZvukKlik = 0, kZvukSlikaj = 1, kZvukStrelica = 3;
constexpr int kMisijaSlikaj = MisijeGlavnaKontrola::Mission61_Take_a_picture_of_your_pet_in_every_room;
// The first slot is only filler so that `soba` can be the index: room 2 opens screen 6.
constexpr int kDekorSobe[] = {0, 5, 6, 7};  // the decorating screen of rooms 1 to 3

}  // namespace

void SobaBar::Bind(FieldBinder& b) {
  b("soba", soba)("HudCamera", HudCamera)("MainCamera", MainCamera)("kontrolaProtoka", kontrolaProtoka)(
      "kontrolaZvuka", kontrolaZvuka)("kontrolaEnergija", kontrolaEnergija)("kontrolaAnimacija", kontrolaAnimacija)(
      "stanjeDugmeta", stanjeDugmeta)("spinDugme", spinDugme)("friziderDugme", friziderDugme)(
      "kutijaVideoReklame", kutijaVideoReklame)("screenShootKontroler", screenShootKontroler)(
      "logikaDekora", logikaDekora)("frizideri", frizideri)("optionsDugme", optionsDugme)("drugeIgre", drugeIgre)(
      "logikaSobe", logikaSobe)("OnemoguciKlik", OnemoguciKlik);
}

// `pom` is the button held down now and is empty between touches, while the two camera names stay
// from the last press.
void SobaBar::InspectExtra(nlohmann::json& e) const {
  e["rez2dKamera"] = rez2dKamera;
  e["rez3dKamera"] = rez3dKamera;
  e["pom"] = pom;
}

// ---------------------------------------------------------------- the table

SobaBar::Akcija SobaBar::AkcijaZa(std::string_view ime, int soba) {
  // A room that is neither kitchen nor bathroom takes the bedroom's column. Exact names win over
  // the substring test further down: in the kitchen "Prazno2" gives FriziderPrazno from its row,
  // while "Prazno7" has none and gives FriziderIstaStrana.
  for (const Red& r : kTabela)
    if (ime == r.ime) return soba == kKuhinja ? r.kuhinja : soba == kKupatilo ? r.kupatilo : r.spavaca;
  if (!PaketZa(ime).empty()) return A::DrugaIgra;
  // The fridge's other empty shelves open it on the page it was left at.
  if (soba == kKuhinja && Sadrzi(ime, "Prazno")) return A::FriziderIstaStrana;
  return A::Nista;
}

// App buttons and the shelves without a row end up at Nema, so they are silent in the kitchen.
SobaBar::ZvukKuhinje SobaBar::ZvukZa(std::string_view ime) {
  for (const Red& r : kTabela)
    if (ime == r.ime) return r.zvuk;
  return Z::Nema;
}

// An empty result means that the name is not an app button, and AkcijaZa relies on this. The view
// points into constant strings, so it stays valid.
std::string_view SobaBar::PaketZa(std::string_view ime) {
  for (const Igra& i : kDrugeIgre)
    if (ime == i.ime) return i.paket;
  return {};
}

// ---------------------------------------------------------------- messages by name

void SobaBar::Poruka(std::string_view ime, std::string_view metoda, const MessageArg& arg) {
  // An empty name addresses this component's own object. When Find gives nothing, the first object
  // from FindAllNamed is taken.
  GameObject* o = ime.empty() ? gameObject() : engine().Find(ime);
  if (!o)
    if (const auto& svi = engine().FindAllNamed(ime); !svi.empty()) o = svi.front();
  if (!o) {
    Log::Info(Log::Cat("SobaBar: no object ", ime, " for ", metoda));
    return;
  }
  Poruka(o, metoda, arg);
}

void SobaBar::Poruka(GameObject* o, std::string_view metoda, const MessageArg& arg) {
  // Looks for a component whose method table lists the method before sending, so a misspelt name
  // or a missing component shows up as a log line. A null object takes the same path and is logged
  // as "?", so callers need not check.
  bool ima = false;
  if (o)
    for (const auto& c : o->components())
      if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda)) ima = true;
  if (!ima) {
    Log::Info(Log::Cat("SobaBar: ", metoda, " has no receiver on '", o ? o->name() : std::string("?"), "'"));
    return;
  }
  ekrani::Pozovi(o, metoda, arg);
}

// Sends to the pet's animation controller: the bound reference when there is one, otherwise the
// object of that name.
void SobaBar::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  if (kontrolaAnimacija)
    Poruka(kontrolaAnimacija, metoda, arg);
  else
    Poruka("AnimationKontroler", metoda, arg);
}

void SobaBar::Zvuk(int n) {
  if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(n);
}

void SobaBar::ZaustaviZvuke() {
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
}

// ---------------------------------------------------------------- showing and hiding

void SobaBar::OnEnable() {
  // Update ignores input for the rest of this frame. Clearing pritisnuto_ also means that a finger
  // put down before the room was shown cannot tap a button here when it lifts.
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  // Checks at once and then every second. The cancel comes first so that starting again never
  // leaves two repeating checks.
  auto pokreniProveru = [this] {
    CancelInvoke("ProveriSpinDugme");
    ProveriSpinDugme();
    InvokeRepeating("ProveriSpinDugme", 1, 1);
  };
  if (soba == kKupatilo) {
    Poruka(KontrolaEnergija::kObjectName, "ProveriEnergijuKupatilo");
    if (kutijaVideoReklame) kutijaVideoReklame->SetActive(true);
  }
  if (soba != kSpavaca) {
    // The kitchen and the bathroom reset the ambient light to full white; the bedroom leaves it as
    // it stands.
    Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
    pokreniProveru();
  }
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(true);
  if (!logikaDekora.empty()) Poruka(logikaDekora, "SetNewElementsBadgeMainInterface");
  if (soba == kSpavaca)
    pokreniProveru();  // the bedroom's own entry runs first; its check starts last
  else
    UlaznaReakcija();
}

// One reaction for each entry, the first whose flag is set, and only that flag is cleared. If both
// outfit and decor changed, the outfit reaction plays now and the decor one waits for the next
// entry that gets here. With no flag set the pet goes to its idle animation.
void SobaBar::UlaznaReakcija() {
  if (Konstante::promenioOutFit) {
    Konstante::promenioOutFit = false;
    Ljubimac("PromenioOutFit");
  } else if (Konstante::promenioDecorSobe) {
    Konstante::promenioDecorSobe = false;
    Ljubimac("PromenioDekorSobe");
  } else if (Konstante::posleLevelUp) {
    Konstante::posleLevelUp = false;
    Ljubimac("PosleLevelUpAnim");
  } else {
    Ljubimac("PustiIdle", std::string("promenaSobe"));
  }
}

void SobaBar::OnDisable() {
  CancelInvoke("ProveriSpinDugme");
  // A touch in progress ends with the room.
  if (!pom.empty()) AnimacijaDugmeta("", 1);
  pritisnuto_ = false;
  // With this flag set the rest is skipped, the kitchen's save included; the repeating check and
  // the pressed button have already been dealt with above.
  if (KontrolaEnergija::ubioIgru) return;
  if (stanjeDugmeta) stanjeDugmeta->PodesiStanjeDugmeta(false);
  if (soba == kKuhinja) {
    // Leaving the kitchen is a point where the stored keys are saved; the other two rooms do not
    // save here.
    KeyStore::Save();
    ZaustaviZvuke();
    if (kontrolaEnergija) kontrolaEnergija->UgasiSveEfekteKadIzadjeIzKuhinje();
  } else if (soba == kKupatilo) {
    if (kutijaVideoReklame) kutijaVideoReklame->SetActive(false);
    ZaustaviZvuke();
    Zvuk(kZvukKlik);
  }
}

void SobaBar::Start() {
  if (!logikaDekora.empty()) Poruka(logikaDekora, "GetActiveData");
}

// Shows the wheel button only while video ads are available. In the kitchen the fridge button
// moves between two places to match, so both have to be set from the same reading. The flag can
// change while the room is open, hence the repeated call.
void SobaBar::ProveriSpinDugme() {
  const bool video = Konstante::imaVideoReklame;
  Log::Debug(video ? "ima video spin" : "nema video spin");
  if (spinDugme) spinDugme->SetActive(video);
  if (soba == kKuhinja && friziderDugme)
    friziderDugme->transform().setLocalPosition(video ? kFriziderSaTockom : kFriziderBezTocka);
}

// ---------------------------------------------------------------- input

void SobaBar::Update() {
  // The Back key or touch that brought the room up belongs to the screen that was there before.
  if (time().frameCount() == upaljenFrame_) return;
  // Back goes to the bridge object first if its flag is set. Otherwise it opens the quit dialog,
  // but only when neither a dialog nor a drawer is open.
  Input& in = Input::Of(engine());
  if (in.BackPressed()) {
    if (Konstante::Chartboost)
      Poruka(HostCallbacks::kBridgeObject, "SkloniChartboost");
    else if (!Konstante::dialogActive && !Konstante::drawerActive && kontrolaProtoka)
      kontrolaProtoka->UpaliQuitDijalog();
  }
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // The press is handled before the release, so a tap that starts and ends within one frame still
  // counts.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
}

void SobaBar::Pritisak(Vec2 ekran) {
  // A dialog or drawer over the room takes its own taps.
  if (Konstante::dialogActive || Konstante::drawerActive) return;
  // Set only for a press the room accepted. A press made while a dialog was open therefore leaves
  // no tap behind, even if the dialog is gone when the finger lifts.
  pritisnuto_ = true;
  Ljubimac("UgasiSlushanje");
  rez2dKamera = ImeIspod(HudCamera, ekran);
  rez3dKamera = ImeIspod(MainCamera, ekran);
  if (!rez2dKamera.empty()) AnimacijaDugmeta(rez2dKamera, 0);
}

void SobaBar::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  if (rez2dKamera.empty()) return;  // the room's own gesture
  const std::string ime = rez2dKamera;
  // The tap counts only when the finger lifts over the button it went down on; sliding off cancels
  // it. The pressed look is taken away in both cases.
  if (ImeIspod(HudCamera, ekran) == ime) KlikNa2DObjekat(ime);
  AnimacijaDugmeta("", 1);
}

// `on` is 0 for a press and 1 for a release. A release ignores `arg` and uses the name kept in
// `pom`, so it always clears the button that was marked.
void SobaBar::AnimacijaDugmeta(std::string arg, int on) {
  if (on == 0) {
    pom = arg;
    TapPattern::SetPressedFlag(engine(), arg, true);
  } else {
    TapPattern::SetPressedFlag(engine(), pom, false);
    pom.clear();
  }
}

// ---------------------------------------------------------------- taps

void SobaBar::KlikNa2DObjekat(std::string ime) {
  // While the bedroom is locked, a tap on a name outside kKrozSan ends here, with neither sound
  // nor action.
  if (soba == kSpavaca && OnemoguciKlik && !Medju(ime, kKrozSan)) return;
  const Akcija a = AkcijaZa(ime, soba);
  if (soba != kKuhinja) {
    // Running sounds are stopped before the tap's own sound starts, as the other order would cut
    // it off. The app buttons in the bedroom skip the stop.
    if (!(soba == kSpavaca && Medju(ime, kBezZaustavljanja))) ZaustaviZvuke();
    Zvuk(ime == "ScreenshotDugme" ? kZvukSlikaj : kZvukKlik);
    return Izvrsi(a, ime);
  }
  // In the kitchen any name containing "Strelica" gets the arrow sound, and the table's sound
  // column is not asked.
  const Z z = Sadrzi(ime, "Strelica") ? Z::Nema : ZvukZa(ime);
  if (Sadrzi(ime, "Strelica")) Zvuk(kZvukStrelica);
  if (z == Z::Pre0) Zvuk(kZvukKlik);
  if (z == Z::Pre1) Zvuk(kZvukSlikaj);
  Izvrsi(a, ime);
  // Room buttons click after their action: leaving the kitchen runs OnDisable, which calls
  // ZaustaviZvuke, and a click started earlier could be silenced by it.
  if (z == Z::Posle0) Zvuk(kZvukKlik);
}

void SobaBar::Izvrsi(Akcija a, const std::string& ime) {
  KontrolaProtokaKrozEkrane* hub = kontrolaProtoka;
  // Without the screen flow no action runs, not even those that only send a message. A::Nista
  // passes without a warning, since a button may have no job in a room.
  if (!hub && a != A::Nista) {
    Log::Warning("SobaBar: no screen flow for " + ime);
    return;
  }
  switch (a) {
    case A::Nista: break;
    case A::Dnevna: hub->UpaliSobuDnevnu(); break;
    case A::Kuhinja: hub->UpaliSobuKuhinju(); break;
    case A::Kupatilo: hub->UpaliSobuKupatilo(); break;
    case A::Spavaca: hub->UpaliSobuSpavacu(); break;
    case A::Stikeri: hub->UpaliSobuStikeri(); break;
    case A::Drawer: hub->UpaliDrawer(); break;
    case A::Slikaj:
      // The mission gets its progress together with the room number. Without a mission controller
      // the picture is still asked for.
      if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) m->IspunjenZadatak(kMisijaSlikaj, 1, soba);
      Poruka(screenShootKontroler, "Slikaj");
      break;
    case A::DressUp: hub->UpaliDressUpSobu(); break;
    case A::Decor: hub->UpaliSobu(kDekorSobe[soba]); break;
    case A::Options:
      hub->UgasiSveBubblove();
      hub->UgasiSveBubbloveZaSpavacu();
      // The drop-down toggles on true whichever way it stands.
      Poruka(optionsDugme, "OtvoriZatvoriOptionsDugme", true);
      break;
    case A::PranjeZuba: hub->PranjeZubaSoba(); break;
    case A::Kupanje:
      // Sent before the two flags are read, so that changes made by its receiver count for this
      // tap. When both flags are set pishkiMuSe wins, and when neither is, no screen opens.
      Poruka(KontrolaEnergija::kObjectName, "ProveriEnergijuKupatilo");
      if (Konstante::pishkiMuSe)
        hub->UpaliSobuGdePisa();
      else if (Konstante::prljavJe)
        hub->UpaliKupanjeSobu();
      break;
    case A::Bojanke: hub->UpaliBojanke(); break;
    case A::MiniGames: hub->UpaliMiniGames(); break;
    case A::Misije: hub->UpaliMisijeEkran(); break;
    case A::Facebook: hub->UpaliFacebookEkran(); break;
    case A::Tocak:
      KeyStore::SetString("kliknuoPrviPutNaSpinDugme", "aaa");
      // Set before the dialog is opened, so that the origin of the request is already in place
      // when it appears.
      WatchVideoAwesome::lokacijaVideo = "tocakDugme";
      hub->UpaliNoviWatchVideoAwesomeDijalog();
      break;
    case A::DrugaIgra: OtvoriExternuIgru(std::string(PaketZa(ime))); break;
    case A::ShopCoins: hub->UpaliShopZaCoins(); break;
    case A::ShopDijamanti: hub->UpaliShopZaDijamante(); break;
    // The three fridge cases run into one another: the fridge button clears its animator flag,
    // turns to page 0 and opens; the named shelves turn to page 0 and open; the last case only
    // opens, which keeps the page.
    case A::Frizider:
      if (friziderDugme)
        if (auto* an = friziderDugme->GetComponent<Animator>()) an->SetBool("treperiDugme", false);
      [[fallthrough]];
    case A::FriziderPrazno:
      Poruka(frizideri, "PodesiTrenutniEkran", 0);
      [[fallthrough]];
    case A::FriziderIstaStrana: hub->UpaliFrizider(); break;
    case A::StrelicaLevo: Poruka(logikaSobe, "PomeriLevo"); break;
    case A::StrelicaDesno: Poruka(logikaSobe, "PomeriDesno"); break;
    case A::Galerija: Poruka(screenShootKontroler, "Galerija"); break;
    case A::SakrijBubble: hub->UgasiSveBubblove(); break;
    case A::UgasiSlusanje: Ljubimac("UgasiSlushanje"); break;
    case A::SnimanjeVidea:
      Ljubimac("UgasiSlushanje");
      Ljubimac("PustiIdle", std::string("everyPlayRecord"));
      break;
    case A::Discount: hub->UpaliSpecialOffer(); break;
    case A::SlikanjeKamerom:
      if (Konstante::blokirajPaljenjeKamereZbogSnimanja)
        Log::Info("Zabranjenon pokretanje kamere");
      else
        hub->UpaliSlikanjeKameromSobu();
      break;
    case A::Snimanje:
      // Looking for the bridge first lets a run without it pass quietly, where Poruka would log a
      // missing object.
      if (engine().Find(HostCallbacks::kBridgeObject)) Poruka(HostCallbacks::kBridgeObject, "PozoviSnimanje");
      break;
    case A::DijamantHolder:
      // Only the event message depends on the bridge; the shop opens either way.
      if (engine().Find(HostCallbacks::kBridgeObject))
        Poruka(HostCallbacks::kBridgeObject, "LogujFlurryDogadjaj", std::string("ShopZaDijamanteIzKupatilaSobe"));
      hub->UpaliShopZaDijamante();
      break;
  }
}

void SobaBar::OtvoriExternuIgru(std::string paket) {
  // The living room holds the store address and the checks on the id; every room opens apps there.
  Poruka(drugeIgre, "OtvoriExternuIgru", paket);
}

}  // namespace bamboo
