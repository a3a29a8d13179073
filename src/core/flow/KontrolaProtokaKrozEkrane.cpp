/*
 * Takes requests for rooms, full-screen screens, dialogs, scenes and bubbles and passes them to
 * the controllers bound as fields. A room change reads its side effects from kSobe and a dialog
 * reads its preparation and display mode from Dijalog(), so those two tables hold the policy and
 * the methods apply it in a fixed order. The current and previous room live in Konstante, where
 * other components such as the bubbles read them. Bound controllers are tested before use, so an
 * unbound one just drops its part of the work.
 */
#include "core/flow/KontrolaProtokaKrozEkrane.h"

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/bubbles/KontrolaBubbles.h"
#include "core/state/Konstante.h"
#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaEkrana3D.h"
#include "core/flow/KontrolaEkranaHUD.h"
#include "core/flow/KontrolaFullScreenEkrana.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/flow/UlazUKucu.h"
#include "core/flow/ZvukIEkrani.h"
#include "economy/WatchVideoAwesome.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "pet/pose/PodesavanjeModela.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "ui/dialogs/DijalogZaGameStone.h"
#include "ui/settings/Drawer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaProtokaKrozEkrane);

namespace {
constexpr int kZvukReward = 24;
constexpr int kEkranShop = 6;
// A row of kSobe as well as a room number, so it must stay in step with that table.
constexpr int kSobaLevelUp = 11;
// The dialog numbers index the dialog array, and those opened through OtvoriDijalog also select a
// case in Dijalog().
constexpr int kDijalogReward = 4;
constexpr int kDijalogSleepNormal = 5;
constexpr int kDijalogSleepBezDijamanata = 6;
constexpr int kDijalogInstallGame = 13;
constexpr int kDijalogGameStone = 14;
constexpr int kDijalogNotifikacije = 27;
constexpr int kDijalogWatchVideo = 37;

// The bridge takes messages by name, when it is there.
void PorukaMostu(Engine& engine, const char* metoda, MessageArg arg) {
  if (GameObject* k = engine.Find("Komunikacija")) k->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}

// Controllers of other parts of the house are reached by method name, active or not.
void Poruka(GameObject* o, const char* metoda, MessageArg arg = {}) { ekrani::Pozovi(o, metoda, arg); }
}  // namespace

//                                                  bubbles  listening  room bar  kojaSoba
const std::array<KontrolaProtokaKrozEkrane::OpisSobe, 14> KontrolaProtokaKrozEkrane::kSobe{{
    {true, false, true, true},     // 0 living room
    {true, false, true, true},     // 1 kitchen
    {true, false, true, true},     // 2 bathroom
    {true, false, true, true},     // 3 bedroom
    {true, true, false, false},    // 4 decorating the living room
    {true, true, false, false},    // 5 decorating the kitchen
    {true, true, false, false},    // 6 decorating the bathroom
    {true, true, false, false},    // 7 decorating the bedroom
    {true, true, false, false},    // 8 toilet
    {true, false, false, true},    // 9 bathing
    {true, true, false, false},    // 10 dress-up
    {true, true, false, false},    // 11 level-up stage
    {false, true, false, true},    // 12 teeth brushing
    {false, true, false, true},    // 13 fortune teller
}};

// Sam hides the other dialogs, PrekoOstalih leaves them open. ZvuciIdu ends listening and room
// bubbles but lets sounds run, ZaustaviZvuke stops the sounds too, and Nema skips all of that. So
// 4 stops sounds and stands alone, while 35 keeps sounds and opens over the others. A new dialog
// number falls to the default until it is given a case.
KontrolaProtokaKrozEkrane::OpisDijaloga KontrolaProtokaKrozEkrane::Dijalog(int n) {
  using P = Priprema;
  switch (n) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 10: case 13: case 14: case 30: case 31:
      return {n, P::ZvuciIdu, Nacin::Sam};
    case 4: case 9: case 11: case 12: case 16: case 17: case 18: case 19: case 20: case 21: case 22:
    case 23: case 24: case 25: case 26: case 28: case 29:
      return {n, P::ZaustaviZvuke, Nacin::Sam};
    case 27:
      return {n, P::ZaustaviZvuke, Nacin::PrekoOstalih};
    case 34: case 35: case 36:
      return {n, P::ZvuciIdu, Nacin::PrekoOstalih};
    default:  // 32, 37 and the numbers no code opens: shown directly
      return {n, P::Nema, Nacin::Sam};
  }
}

void KontrolaProtokaKrozEkrane::Bind(FieldBinder& b) {
  b("ekrani3d", ekrani3d)("hudEkrani", hudEkrani)("fullscreenEkrani", fullscreenEkrani)("dijalozi", dijalozi);
  b("kontrolaBubbles", kontrolaBubbles)("animacije", animacije)("kojiZvuk", kojiZvuk)("lvlKontroler", lvlKontroler);
  b("coinsKontroler", coinsKontroler)("kontrolaDnagrada", kontrolaDnagrada)("podModela", podModela)("drawer", drawer);
  b("ZajednickoZaSobe", ZajednickoZaSobe)("xmlParser", xmlParser)("lazniLoader", lazniLoader);
  b("levelUpNovi", levelUpNovi)("faceEkran", faceEkran)("dovovadAzared", dovovadAzared);
  b("dugmeZaInstallGame", dugmeZaInstallGame)("facebookLogInDugmici", facebookLogInDugmici);
  b("dressFaceDugme", dressFaceDugme)("facebookPoljaShop", facebookPoljaShop);
  b("notifStikeri", notifStikeri)("notifStikeriText", notifStikeriText);
  b("rewardText", rewardText)("textStikeri", textStikeri)("textIgre", textIgre);
}

void KontrolaProtokaKrozEkrane::Awake() { UlazUKucu::PrviPut(*this); }
void KontrolaProtokaKrozEkrane::Start() { UlazUKucu::Udji(*this); }

// ---------------------------------------------------------------- rooms

void KontrolaProtokaKrozEkrane::UgasiSlushanje() {
  // Callers run this without a test of their own; with no animation controller there is nothing to
  // stop.
  if (!animacije) return;
  animacije->UgasiSlushanje();
  animacije->ZaustaviCekanje(1);
}

// Applies one row of kSobe. Room 12, for example, leaves the bubbles as they are, ends listening,
// hides the room bar and becomes kojaSoba, and then its 3D object and HUD are shown.
void KontrolaProtokaKrozEkrane::UpaliSobu(int soba) {
  // Rejected before anything changes, so a bad number leaves the present room on screen and never
  // indexes kSobe.
  if (soba < 0 || static_cast<size_t>(soba) >= kSobe.size()) {
    Log::Warning(Log::Cat("KontrolaProtokaKrozEkrane: no room ", soba));
    return;
  }
  const OpisSobe& o = kSobe[soba];
  if (o.gasiBubble) UgasiSveBubblove();
  // This also lowers Konstante::fullscreenActive, so the flag is down before the room objects are
  // enabled.
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  if (o.prestaniSlusanje) UgasiSlushanje();
  if (ZajednickoZaSobe) ZajednickoZaSobe->SetActive(o.sobaBar);
  // Rooms 4 to 8, 10 and 11 leave both values alone: going from room 1 to room 5 keeps kojaSoba at
  // 1, which is how UpaliPrethodnuSobu finds the way back. The update comes before the objects are
  // switched on because components read kojaSoba when enabled, as pozicijaBubles does.
  if (o.postaviSobu) {
    // The old room must be saved before the next line overwrites it. Entering the same room twice
    // makes both values equal.
    Konstante::prethodnaSoba = Konstante::kojaSoba;
    Konstante::kojaSoba = soba;
  }
  if (ekrani3d) ekrani3d->UkljuciSobu(soba);
  if (soba == kSobaLevelUp) {
    // The stage shows the pet alone: no HUD, no dialog, and the pet in its level-up pose.
    if (hudEkrani) hudEkrani->UgasiSve();
    if (podModela) podModela->PodesiModelZaLevelUp();
    // The plain hide is used here: UgasiDijaloge would also reset the time scale and could start
    // the idle after the pose was set.
    if (dijalozi) dijalozi->UgasiDijalogeIzKrpelja();
  } else if (hudEkrani) {
    hudEkrani->UkljuciSobu(soba);
  }
}

// Shows the room held in kojaSoba; prethodnaSoba is not read. After dress-up (10) opened from room
// 2, kojaSoba is still 2 and the bathroom returns.
void KontrolaProtokaKrozEkrane::UpaliPrethodnuSobu() {
  if (fullscreenEkrani) fullscreenEkrani->UgasiSveEkrane();
  // The bar belongs to rooms 0 to 3. For 9, 12 or 13 it is left as it was, not hidden.
  if (Konstante::kojaSoba <= 3 && ZajednickoZaSobe) ZajednickoZaSobe->SetActive(true);
  Log::Info(Log::Cat(" Prethodna SOBA JE  ", Konstante::kojaSoba));
  if (ekrani3d) ekrani3d->UkljuciSobu(Konstante::kojaSoba);
  if (hudEkrani) hudEkrani->UkljuciSobu(Konstante::kojaSoba);
}

// Clears the house but leaves kojaSoba alone, so UpaliPrethodnuSobu can bring the same room back
// later.
void KontrolaProtokaKrozEkrane::UgasiSobe(bool ugasiSveZvuke) {
  Log::Info("Ugasi sve sobe kontrola protoka");
  if (ugasiSveZvuke) ekrani::ZaustaviSveZvuke(engine());
  UgasiSlushanje();
  UgasiSveBubblove();
  if (ZajednickoZaSobe) ZajednickoZaSobe->SetActive(false);
  if (ekrani3d) ekrani3d->UgasiSve();
  if (hudEkrani) hudEkrani->UgasiSve();
}

void KontrolaProtokaKrozEkrane::UpaliZajednickoZaSobeZbogSpavanja() {
  if (ZajednickoZaSobe) ZajednickoZaSobe->SetActive(true);
}

void KontrolaProtokaKrozEkrane::UgasiSve2di3DSobe() {
  // Only the two room layers go; the room bar, bubbles, listening and sounds keep their state.
  if (hudEkrani) hudEkrani->UgasiSve();
  if (ekrani3d) ekrani3d->UgasiSve();
}

// ---------------------------------------------------------------- full-screen screens

void KontrolaProtokaKrozEkrane::UpaliEkran(int n, bool ugasiSveZvuke) {
  // The rooms go first because UkljuciEkran plays the opening sound; stopping all sounds after it
  // would stop that one too.
  UgasiSobe(ugasiSveZvuke);
  if (fullscreenEkrani) fullscreenEkrani->UkljuciEkran(n);
}

void KontrolaProtokaKrozEkrane::UpaliShopZaPremium() {
  // Both tab flags down: the shop opens on its chests tab.
  Konstante::coinsShop = false;
  Konstante::diamondsShop = false;
  // This call comes after both flags are written, since the screen reads them on showing. The
  // false lets running sounds go on.
  UpaliEkran(kEkranShop, false);
}

void KontrolaProtokaKrozEkrane::UpaliShopNaKoinima() {
  // The shop picks its tab from these flags when it shows.
  Konstante::coinsShop = true;
  Konstante::diamondsShop = false;
  UpaliEkran(kEkranShop, false);
}

// ---------------------------------------------------------------- dialogs

void KontrolaProtokaKrozEkrane::PodesiPrePaljenjaDialoga(bool ugasiSveZvuke) {
  // Must run before the dialog is shown: PrikaziDijalog plays an opening sound that a later stop
  // would cut off. Only the room bubbles are hidden, not the bedroom set.
  UgasiSlushanje();
  UgasiSveBubblove();
  if (ugasiSveZvuke) ekrani::ZaustaviSveZvuke(engine());
}

void KontrolaProtokaKrozEkrane::OtvoriDijalog(int n) {
  OpisDijaloga d = Dijalog(n);
  // With Nema even listening and bubbles are left alone, as for dialogs 32 and 37. This step does
  // not depend on the dialog layer, so it also runs when dijalozi is unbound.
  if (d.priprema != Priprema::Nema) PodesiPrePaljenjaDialoga(d.priprema == Priprema::ZaustaviZvuke);
  if (!dijalozi) return;
  if (d.nacin == Nacin::Sam)
    dijalozi->PrikaziDijalog(n);
  else
    dijalozi->PrikaziDijalogBezGasenjaOstalih(n);
}

// Besides hiding the dialogs, this path sets the time scale to 1 and may send the pet back to
// idle.
void KontrolaProtokaKrozEkrane::UgasiSveDijaloge() {
  if (dijalozi) dijalozi->UgasiDijaloge();
}

// Hides the dialogs only; the time scale and the pet's animation stay as they are.
void KontrolaProtokaKrozEkrane::UgasiSveDijalogeBezPustanjeAnimcije() {
  if (dijalozi) dijalozi->UgasiDijalogeIzKrpelja();
}

void KontrolaProtokaKrozEkrane::PodesiRewardDijalog(int vrednost) {
  // The text is set before the dialog opens, so it never shows an earlier amount: 50 is written as
  // "+50".
  if (rewardText) rewardText->text = "+" + std::to_string(vrednost);
  OtvoriDijalog(kDijalogReward);
}

// Nothing here brings the bar back; UpaliZajednickoZaSobeZbogSpavanja or a later change to a room
// with a bar does.
void KontrolaProtokaKrozEkrane::UpaliSleepTajmerDijalogNormal() {
  if (ZajednickoZaSobe) ZajednickoZaSobe->SetActive(false);
  OtvoriDijalog(kDijalogSleepNormal);
}

// Shows the same dialog 5 as UpaliSleepTajmerDijalogNormal, but stops all sounds first, where the
// table would let them run, and leaves the room bar alone.
void KontrolaProtokaKrozEkrane::UpaliWatchVideoDijalog() {
  PodesiPrePaljenjaDialoga(true);
  if (dijalozi) dijalozi->PrikaziDijalog(kDijalogSleepNormal);
}

void KontrolaProtokaKrozEkrane::UpaliSleepTajmerDijalogBezDijamanta() {
  if (ZajednickoZaSobe) ZajednickoZaSobe->SetActive(false);
  OtvoriDijalog(kDijalogSleepBezDijamanata);
}

void KontrolaProtokaKrozEkrane::DijalogZaInstallGame(int n) {
  // Any n other than 1 takes the second text, while the button's object name below keeps the exact
  // number: n = 2 gives "InstallDugme2". Code that looks the button up by name must expect that
  // change.
  std::string ime = ekrani::TekstInterfejs(engine(), n == 1 ? 177 : 179);
  if (textIgre)
    textIgre->text = ekrani::ZameniOznaku(ekrani::TekstInterfejs(engine(), 213), "[APP NAME]", ime,
                                          KeyStore::GetString("jezik", "Engleski"));
  if (dugmeZaInstallGame) dugmeZaInstallGame->SetName("InstallDugme" + std::to_string(n));
  OtvoriDijalog(kDijalogInstallGame);
}

void KontrolaProtokaKrozEkrane::PrikaziDijalogZaGameStone(int i) {
  // A bad index returns before pageNum is written, so the last valid page and the open dialogs
  // stay.
  if (i < 0 || static_cast<size_t>(i) >= brojeviStranaZaStikere.size()) {
    Log::Warning(Log::Cat("PrikaziDijalogZaGameStone: no game stone ", i));
    return;
  }
  // The page goes into a static field before the dialog opens, so code that runs on its showing
  // reads the new page.
  DijalogZaGameStone::pageNum = brojeviStranaZaStikere[i];
  if (textStikeri) {
    textStikeri->text = ekrani::ZameniOznaku(ekrani::TekstInterfejs(engine(), 214), "[1]",
                                             std::to_string(DijalogZaGameStone::pageNum),
                                             KeyStore::GetString("jezik", "Engleski"));
  }
  OtvoriDijalog(kDijalogGameStone);
}

void KontrolaProtokaKrozEkrane::UpaliPermisujuNotifikacijeDijalog() {
  PodesiPrePaljenjaDialoga(true);
  // Only the presence of the key counts, not its value. The preparation above has already run, so
  // sounds, listening and room bubbles stop even when no dialog follows.
  if (KeyStore::HasKey("NotifDijalogPrikazan")) return;
  if (dijalozi) dijalozi->PrikaziDijalogBezGasenjaOstalih(kDijalogNotifikacije);
  StartRoutine("Cekaj", Cekaj(1));
}

void KontrolaProtokaKrozEkrane::UpaliNoviWatchVideoAwesomeDijalog() {
  // The caller must have set lokacijaVideo beforehand: it picks the stored key and is also what
  // the bridge receives.
  const std::string& placement = WatchVideoAwesome::lokacijaVideo;
  // Without the key for this placement the dialog opens; with it the video request goes straight
  // to the bridge and no dialog is shown.
  if (!KeyStore::HasKey(WatchVideoAwesome::KljucNePodsecaj(placement))) {
    OtvoriDijalog(kDijalogWatchVideo);
    return;
  }
  Log::Info("odmah pusti video");
  PorukaMostu(engine(), "PustiVideoReklame", placement);
}

void KontrolaProtokaKrozEkrane::UpaliPraznaGalerijaDijalog() { Log::Info("Prazna Galerija Dijalog"); }

// ---------------------------------------------------------------- scene changes

void KontrolaProtokaKrozEkrane::UcitajScenu(int index) { engine().scenes().LoadScene(index); }

void KontrolaProtokaKrozEkrane::UpaliBojanke() {
  // Time and flag are statics, written before the load is requested so that they can be read after
  // the scene change.
  Konstante::vremePaljenjaBojankice = static_cast<float>(time().time());
  Konstante::igraoBojankice = true;
  UcitajScenu(3);
}

void KontrolaProtokaKrozEkrane::UpaliSobuStikeri() {
  // The event is dropped when there is no bridge, and the scene loads either way.
  PorukaMostu(engine(), "LogujFlurryDogadjaj", std::string("Ulaz_StikeriScena"));
  Log::Info("UpaliSobuStikeri");
  UcitajScenu(11);
}

void KontrolaProtokaKrozEkrane::UpaliSobuFidget() {
  PorukaMostu(engine(), "LogujFlurryDogadjaj", std::string("Ulaz_FidgetScena"));
  Log::Info("UpaliSobuFidget");
  UcitajScenu(14);
}

void KontrolaProtokaKrozEkrane::UpaliManikir() { UcitajScenu(15); }

void KontrolaProtokaKrozEkrane::UpaliHowToPlay() {
  // Unlike the other scene changes here, this one clears the rooms and stops all sounds before the
  // load.
  UgasiSobe(true);
  UcitajScenu(13);
}

void KontrolaProtokaKrozEkrane::UpaliFacebookEkranPrikazModela() { UcitajScenu(16); }
void KontrolaProtokaKrozEkrane::UcitajScenuMali() { UcitajScenu(16); }
void KontrolaProtokaKrozEkrane::UcitajScenuVeliki() { UcitajScenu(17); }
void KontrolaProtokaKrozEkrane::UcitajScenuVelikiKadRaste() { UcitajScenu(19); }

void KontrolaProtokaKrozEkrane::UcitajGlavnuScenuPonovo() {
  // Scene 1 is loaded first, and the real target, 2, waits in a static field. It must be written
  // before the load is requested, or scene 1 could find an earlier target.
  MedjuScenaLoader::sceneForLoadMedjuscena = 2;
  UcitajScenu(1);
}

// ---------------------------------------------------------------- thought bubbles

// Without a bubble controller in the scene these do nothing.
void KontrolaProtokaKrozEkrane::UpaliBubble(int n) {
  if (kontrolaBubbles) kontrolaBubbles->UpaliBubble(n);
}
void KontrolaProtokaKrozEkrane::UpaliBubbleZaSpavacu(int n) {
  if (kontrolaBubbles) kontrolaBubbles->UpaliBubbleZaSpavacu(n);
}
void KontrolaProtokaKrozEkrane::UgasiSveBubblove() {
  if (kontrolaBubbles) kontrolaBubbles->UgasiSveBubbles();
}
void KontrolaProtokaKrozEkrane::UgasiSveBubbloveZaSpavacu() {
  if (kontrolaBubbles) kontrolaBubbles->UgasiSveBubblesZaSpavacu();
}

// Each set needs its own call, because UgasiSveBubblove leaves the bedroom bubbles on. Room
// changes and dialog preparation use only that first call.
void KontrolaProtokaKrozEkrane::SkloniObeBubble() {
  UgasiSveBubblove();
  UgasiSveBubbloveZaSpavacu();
}

// ---------------------------------------------------------------- others

void KontrolaProtokaKrozEkrane::OsveziBrojStikera() {
  int n = KeyStore::GetIntInRange("NeotvoreniStikeri", 0, 0, KeyStore::kNajveciBrojac);
  if (!notifStikeri) return;
  // At zero the badge is hidden and its old text is left in place, since the text is rewritten
  // whenever the badge shows again.
  notifStikeri->SetActive(n != 0);
  if (n != 0 && notifStikeriText) notifStikeriText->text = std::to_string(n);
}

void KontrolaProtokaKrozEkrane::DodajKesicuStikera() {
  KeyStore::SetInt("NeotvoreniStikeri",
                   KeyStore::SumInRange(KeyStore::GetIntInRange("NeotvoreniStikeri", 0, 0, KeyStore::kNajveciBrojac), 1, 0,
                                        KeyStore::kNajveciBrojac));
  // Refreshing comes after the write because the badge reads the stored count, not a value passed
  // to it.
  OsveziBrojStikera();
}

void KontrolaProtokaKrozEkrane::DodajKesicuStikera(int count) {
  Log::Info(Log::Cat("DodajKesicuStikera: ", count));
  // A stored 4 and a count of 3 are written back as 7; both the read and the sum are given 0 and
  // kNajveciBrojac as bounds.
  KeyStore::SetInt("NeotvoreniStikeri",
                   KeyStore::SumInRange(KeyStore::GetIntInRange("NeotvoreniStikeri", 0, 0, KeyStore::kNajveciBrojac), count, 0,
                                        KeyStore::kNajveciBrojac));
  OsveziBrojStikera();
}

void KontrolaProtokaKrozEkrane::UpaliDrawer() {
  Log::Info("UpaliDrawer");
  // Bubbles and listening end first, even if the drawer then turns out to be missing or already
  // open.
  UgasiSveBubblove();
  UgasiSlushanje();
  GameObject* levelDugme = engine().Find("LevelDugme");
  if (!levelDugme) {
    Log::Info("Level Dugme == null");
    return;
  }
  GameObject* roditelj = levelDugme->parent();
  // The drawer is found by its place in the tree: the first child of the first child of
  // LevelDugme's parent. Reordering those children would open a different object. Each list is
  // tested for being empty before its first entry is taken.
  if (!roditelj || roditelj->children().empty() || roditelj->children()[0]->children().empty()) return;
  GameObject* fioka = roditelj->children()[0]->children()[0];
  if (fioka->activeInHierarchy()) return;  // already open
  if (auto* a = roditelj->GetComponent<Animator>()) a->SetInteger("param", 1);
  if (auto* d = fioka->GetComponent<Drawer>()) d->PaliDrawer();
}

void KontrolaProtokaKrozEkrane::ZabraniKlikNaInputField(bool zabrani) {
  // The argument is inverted: zabrani = true switches the input object off. Until a drawer
  // instance is registered the call does nothing.
  if (Drawer::drawerInstance && Drawer::drawerInstance->input) Drawer::drawerInstance->input->SetActive(!zabrani);
}

void KontrolaProtokaKrozEkrane::UpaliFacebookEkran() {
  UgasiSlushanje();
  // An unbound faceEkran is accepted, since Pozovi returns at once on null.
  Poruka(faceEkran, "PrikaziEkran");
}

void KontrolaProtokaKrozEkrane::UpaliDugmeZaGledanjePrijatelja() {
  Log::Info("UpaliDugmeZaGledanjePrijatelja");
  // Entry 1 is the one shown, so the list must hold at least two; entry 0 is not touched.
  if (facebookLogInDugmici.size() > 1 && facebookLogInDugmici[1]) facebookLogInDugmici[1]->SetActive(true);
  if (dressFaceDugme) dressFaceDugme->SetActive(true);
  // The result of Find goes on untested because Pozovi accepts null.
  Poruka(engine().Find("FacebookSve"), "PodesiLevelePrijatelja");
}

Routine KontrolaProtokaKrozEkrane::Cekaj(double sekundi) { co_await Wait(sekundi); }

void KontrolaProtokaKrozEkrane::PodesiPosleLogOut() { StartRoutine("Cekaj", Cekaj(0.5)); }

void KontrolaProtokaKrozEkrane::UpaliLevelUp() {
  if (levelUpNovi) levelUpNovi->SetActive(true);
}

void KontrolaProtokaKrozEkrane::UhvatiSlikuZaDovovadAzared() {
  if (dovovadAzared) dovovadAzared->SetActive(true);
}

void KontrolaProtokaKrozEkrane::UpaliZvukReward() {
  // The bound sound table is preferred; without it the same sound number is sent by name to the
  // sound object, if the scene has one.
  if (kojiZvuk)
    kojiZvuk->PustiZvuk(kZvukReward);
  else
    ekrani::PustiZvuk(engine(), kZvukReward);
}

}  // namespace bamboo
