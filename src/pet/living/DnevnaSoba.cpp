/*
 * Runs the living room: what appears when it is shown, and what each touch on its buttons, objects
 * and pet does. Pritisak records what lies under the finger for the interface and the scene
 * camera, and Otpustanje decides whether the touch was a tap, a stroke or a gaze-following hold.
 * Timed checks in between move a held touch from one kind to the next through shared flags. Taps
 * end in KlikNa2DObjekat or KlikNa3DObjekat, which call the screen flow or send messages by method
 * name to the pet and other objects. OnDisable drops a touch in progress.
 */
#include "pet/living/DnevnaSoba.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/PrivremeniEkran.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/services/Host.h"
#include "pet/living/DugmeSoba.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/pose/PodesavanjeModela.h"
#include "ui/settings/OptionsButton.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DnevnaSoba);

namespace {

using Hub = KontrolaProtokaKrozEkrane;
// The HUD buttons that only open something through the screen flow.
struct DugmeHuba {
  const char* ime;
  void (Hub::*operacija)();
};
// KlikNa2DObjekat compares the whole name and stops at the first match, so a button that needs one
// screen-flow call and nothing else takes just a row here. Several names may share an operation,
// as DiamondsHolderDugme and FreeShopDugme do.
constexpr DugmeHuba kDugmiciHuba[] = {
    {"KuhinjaSobaDugme", &Hub::UpaliSobuKuhinju},
    {"KupatiloSobaDugme", &Hub::UpaliSobuKupatilo},
    {"SpavacaSobaDugme", &Hub::UpaliSobuSpavacu},
    {"StikeriSobaDugme", &Hub::UpaliSobuStikeri},
    {"LevelDugme", &Hub::UpaliLevelInfo},
    {"CoinsHolderDugme", &Hub::UpaliShopZaCoins},
    {"DiamondsHolderDugme", &Hub::UpaliShopZaDijamante},
    {"FreeShopDugme", &Hub::UpaliShopZaDijamante},
    {"SettingsDugme", &Hub::UpaliSettings},
    {"DressUpDugme", &Hub::UpaliDressUpSobu},
    {"DecorDugme", &Hub::UpaliDecorSobuDnevnu},
    {"DnevnaNagradaDugme", &Hub::UpaliDnevneNagradeEkran},
    {"PranjeZubaDugme", &Hub::PranjeZubaSoba},
    {"BojankaDugme", &Hub::UpaliBojanke},
    {"MiniGamesDugme", &Hub::UpaliMiniGames},
    {"MisijeDugme", &Hub::UpaliMisijeEkran},
    {"MisijeNotifikacija", &Hub::UpaliMisijeEkran},
    {"FidgetDugme", &Hub::UpaliSobuFidget},
    // The cloud button of the settings screen, kept on this room's bar until that screen exists.
    {"ProgressSyncButton", &Hub::UpaliSaveLoadDijalog},
};

// The pet's parts: a tap on the collider plays the reaction. The arm and leg colliders named for
// one side play the reaction named for the other (the pet faces the player).
struct DeoLjubimca {
  const char* kolajder;
  const char* reakcija;
};
// The ears keep their side; only arms and legs are swapped, so a tap on DesnaRukaKol plays
// LevaRuka.
constexpr DeoLjubimca kDelovi[] = {
    {"GlavaKol", "KlikNaGlavu"},  {"StomakKol", "KlikNaStomak"}, {"LevoUvoKol", "LevoUvo"},
    {"DesnoUvoKol", "DesnoUvo"},  {"DesnaRukaKol", "LevaRuka"},  {"LevaRukaKol", "DesnaRuka"},
    {"DesnaNogaKol", "LevaNoga"}, {"LevaNogaKol", "DesnaNoga"},
};

// Colliders over which a moving finger strokes the pet.
bool MoguSeMaziti(const std::string& ime) {
  // The word may stand anywhere in the name, with case respected: GlavaKol passes through "Kol",
  // and so does JajaKolider.
  for (const char* deo : {"Kol", "Crveni", "Plavi", "Zeleni", "Zuti"})
    if (ime.find(deo) != std::string::npos) return true;
  return false;
}

// A package id as the stores spell them: letters, digits, dots and underscores.
bool DobarPaket(const std::string& p) {
  if (p.empty() || p.size() > 128) return false;
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
  for (char c : p)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
  return true;
}

// The house tap through one camera: the interface camera sees the HUD, the scene camera the room
// and the pet. Both look at the same place, so each ray sees only the layers its camera draws.
std::string ImeIspod(const Camera* kamera, Vec2 ekran) {
  // A missing camera gives the same empty name that the callers read as nothing under the finger.
  return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : "";
}

double Razdaljina(Vec2 a, Vec2 b) {
  return std::hypot(double(a.x) - double(b.x), double(a.y) - double(b.y));
}

constexpr const char* kKovcezi[] = {"kovceg1kupljen", "kovceg2kupljen", "kovceg3kupljen"};
constexpr int kMisijaSlikaj = MisijeGlavnaKontrola::Mission61_Take_a_picture_of_your_pet_in_every_room;
constexpr int kZvukKlik = 0, kZvukSlikaj = 1, kZvukAdult = 191, kZvukBaby = 192, kZvukHungry = 194;

}  // namespace

void DnevnaSoba::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("coinsKontroler", coinsKontroler)(
      "kontrolaEnergija", kontrolaEnergija)("kontrolaAnimacija", kontrolaAnimacija)("kontrolaProtoka", kontrolaProtoka)(
      "kontrolaZvuka", kontrolaZvuka)("podesavanjeModela", podesavanjeModela)("dugmeSoba", dugmeSoba)(
      "kovceziShopDugme", kovceziShopDugme)("spinDugme", spinDugme)("kutijaVideoReklame", kutijaVideoReklame)(
      "sobaBar", sobaBar)("screenShotKontroler", screenShotKontroler)("potionsDijalog", potionsDijalog)(
      "decorDnevna", decorDnevna)("dressCharacter", dressCharacter)("optionsDugme", optionsDugme)(
      "pozicijaUsta", pozicijaUsta)("vrednostiPozicijeUsta", vrednostiPozicijeUsta)("drugeIgre", drugeIgre)(
      "prodavnicaLink", prodavnicaLink);
}

// Shows the touch state for inspection. The scene name outlives the release and changes at the
// next press or when the room is hidden, while the HUD name is cleared on release.
void DnevnaSoba::InspectExtra(nlohmann::json& e) const {
  e["mozeMazenje"] = mozeMazenje;
  e["PoceoStomak"] = PoceoStomak;
  e["PoceoGlava"] = PoceoGlava;
  e["klikNaStomak"] = klikNaStomak;
  e["klikNaGlavu"] = klikNaGlavu;
  e["PoceoSwipePrazno"] = PoceoSwipePrazno;
  e["drziPristisnuto"] = drziPristisnuto;
  e["pratiGlavom"] = pratiGlavom;
  e["mazisAvatara"] = Konstante::mazisAvatara;
  e["vremePocetkaMazenja"] = vremePocetkaMazenja;
  e["pritisnutHud"] = hudIme_;
  e["pritisnutScena"] = scenaIme_;
}

// ---------------------------------------------------------------- messages by name

void DnevnaSoba::Poruka(GameObject* o, std::string_view metoda, const MessageArg& arg, std::string_view ime) {
  // A missing object is only noted and the message dropped; ime serves the log alone.
  if (!o) {
    Log::Info(Log::Cat("DnevnaSoba: no object ", ime.empty() ? std::string_view("?") : ime, " for ", metoda));
    return;
  }
  bool odgovorio = false;
  // Each component that offers the method gets the call. Only a result of Called counts as an
  // answer, so a method that exists but does not take the argument still ends in the error below.
  for (const auto& c : o->components())
    if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda)) {
      if (t->Call(c.get(), metoda, arg) == CallResult::Called) odgovorio = true;
    }
  if (!odgovorio)
    Log::Error(Log::Cat("DnevnaSoba: ", metoda, "(", DescribeArg(arg), ") has no receiver on '", o->name(), "'"));
}

GameObject* DnevnaSoba::Nadji(std::string_view ime) {
  GameObject* o = engine().Find(ime);
  if (!o)
    if (const auto& svi = engine().FindAllNamed(ime); !svi.empty()) o = svi.front();
  return o;
}

void DnevnaSoba::Poruka(std::string_view ime, std::string_view metoda, const MessageArg& arg) {
  Poruka(Nadji(ime), metoda, arg, ime);
}

void DnevnaSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  Poruka(kontrolaAnimacija, metoda, arg, "AnimationKontroler");
}

void DnevnaSoba::Zvuk(int n) {
  if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(n);
}

void DnevnaSoba::ZaustaviZvuke() {
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
}

// ---------------------------------------------------------------- showing and hiding

void DnevnaSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  if (sobaBar) sobaBar->setEnabled(false);
  mozeMazenje = false;
  // A call left over from an earlier showing would come too soon: after hiding and reopening
  // within half a second it would fire 0.5 s into the new showing instead of 1 s.
  CancelInvoke("OmoguciKlik");
  Invoke("OmoguciKlik", 1);
  CancelInvoke("ProveriMazenje");
  if (kutijaVideoReklame) kutijaVideoReklame->SetActive(true);
  // The wheel check runs at once and then every second.
  CancelInvoke("ProveriSpinDugme");
  ProveriSpinDugme();
  InvokeRepeating("ProveriSpinDugme", 1, 1);
  ProveriKovcezi();
  PodesiModel();
  if (dugmeSoba) dugmeSoba->PodesiStanjeDugmeta(true);
  Poruka(decorDnevna, "SetNewElementsBadgeMainInterface");
  Poruka(dressCharacter, "SetNewElementsBadgeMainInterface");
  // Exactly one entry reaction, the first that applies.
  if (Konstante::promenioOutFit) {
    Ljubimac("PreskociJednoSlushanje");
    // Only the flag of the branch taken is cleared. If an outfit and a decor change are both
    // pending, the outfit reaction plays now and the decor one at the next showing.
    Konstante::promenioOutFit = false;
    Ljubimac("PromenioOutFit");
  } else if (Konstante::promenioDecorSobe) {
    Konstante::promenioDecorSobe = false;
    Ljubimac("PromenioDekorSobe");
  } else if (Konstante::BioUManikir) {
    Konstante::BioUManikir = false;
    Ljubimac("PromenioManikir");
  } else if (Konstante::posleLevelUp) {
    Ljubimac("PosleLevelUpAnim");
    // Unlike the other flags, this one stays set for 3 s more, until VratiLevelUp clears it.
    Invoke("VratiLevelUp", 3);
  } else {
    Ljubimac("PustiIdle", std::string("promenaSobeDnevna"));
  }
}

void DnevnaSoba::OnDisable() {
  CancelInvoke("ProveriMazenje");
  CancelInvoke("ProveriSpinDugme");
  if (sobaBar) sobaBar->setEnabled(true);
  // A touch in progress ends with the room; the next showing starts clean.
  if (!hudIme_.empty()) TapPattern::SetPressedFlag(engine(), hudIme_, false);
  // Without this reset a later release could finish a touch that began before the room was hidden.
  pritisnuto_ = drziPristisnuto = PoceoStomak = PoceoGlava = PoceoSwipePrazno = pratiGlavom = false;
  hudIme_.clear();
  scenaIme_.clear();
  // The touch state is already reset at this point; when ubioIgru is set, the remaining steps for
  // the video box, the room button and the sounds are skipped.
  if (KontrolaEnergija::ubioIgru) return;
  if (kutijaVideoReklame) kutijaVideoReklame->SetActive(false);
  if (dugmeSoba) dugmeSoba->PodesiStanjeDugmeta(false);
  ZaustaviZvuke();
  Zvuk(kZvukKlik);
}

void DnevnaSoba::Start() { Poruka(decorDnevna, "GetActiveData"); }

void DnevnaSoba::VratiLevelUp() { Konstante::posleLevelUp = false; }

void DnevnaSoba::PodesiModel() {
  if (podesavanjeModela) podesavanjeModela->PodesiModel();
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  PodesiPozicijuUsta();
}

void DnevnaSoba::PodesiPozicijuUsta() {
  if (!pozicijaUsta) return;
  // Sizes count from 1, so size 1 uses entry 0. A size of 0 wraps to the largest size_t, fails the
  // range check and is logged as 0, because i + 1 wraps back.
  const size_t i = static_cast<size_t>(PodesavanjeModela::Velicina() - 1);
  if (i >= vrednostiPozicijeUsta.size()) {
    Log::Warning(Log::Cat("DnevnaSoba: no mouth height for model size ", i + 1));
    return;
  }
  Vec3 p = pozicijaUsta->transform().localPosition();
  p.y = vrednostiPozicijeUsta[i];
  pozicijaUsta->transform().setLocalPosition(p);
}

void DnevnaSoba::ProveriKovcezi() {
  // One missing key is enough to keep the chest button; it is hidden only when all three are
  // stored.
  for (const char* k : kKovcezi)
    if (!KeyStore::HasKey(k)) return;
  if (kovceziShopDugme) kovceziShopDugme->SetActive(false);
}

void DnevnaSoba::ProveriSpinDugme() {
  // The wheel needs a video to offer, so it shows only while one is available, and the chest
  // button moves to the place that fits.
  const bool video = Konstante::imaVideoReklame;
  if (spinDugme) spinDugme->SetActive(video);
  if (kovceziShopDugme) kovceziShopDugme->transform().setLocalPosition(video ? kKovcegSaTockom : kKovcegBezTocka);
}

void DnevnaSoba::PrekiniMazenjeZbogLevelUp() {
  CancelInvoke("ProveriMazenje");
  // The pet is told only if a stroke was under way; the flag must be read before it is cleared
  // below.
  if (Konstante::mazisAvatara) Ljubimac("PrekinuoMazenjeLevelUp");
  Konstante::mazisAvatara = false;
}

// ---------------------------------------------------------------- input

void DnevnaSoba::Update() {
  // The Back key or touch that brought the room up belongs to the screen that was there before.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  if (in.BackPressed()) {
    // An open advert takes Back first. The quit dialog comes only when neither a dialog nor a
    // drawer is open.
    if (Konstante::Chartboost)
      Poruka("Komunikacija", "SkloniChartboost");
    else if (!Konstante::dialogActive && !Konstante::drawerActive && kontrolaProtoka)
      kontrolaProtoka->UpaliQuitDijalog();
  }
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // Press before release lets a touch that begins and ends within one frame count as a tap.
  // Following comes last, so it no longer runs in the frame of the release.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
  if (drziPristisnuto) PratiPrst(ekran);
}

void DnevnaSoba::Pritisak(Vec2 ekran) {
  // A dialog or drawer over the room takes its own taps; the pet under it is not touched.
  if (Konstante::dialogActive || Konstante::drawerActive) return;
  // Set only past the check above, so the release of a press made on a dialog is ignored by
  // Otpustanje even if the dialog has closed meanwhile.
  pritisnuto_ = true;
  Ljubimac("UgasiSlushanje");
  PozicijaMisPocetna = ekran;
  hudIme_ = ImeIspod(HudCamera, ekran);
  scenaIme_ = ImeIspod(MainCamera, ekran);
  // A button wins over whatever lies behind it in the room: the press goes no further, and no
  // stroke or hold begins.
  if (!hudIme_.empty()) {
    TapPattern::SetPressedFlag(engine(), hudIme_, true);
    return;
  }
  if (scenaIme_ == "StomakKol" || scenaIme_ == "GlavaKol") {
    (scenaIme_ == "StomakKol" ? PoceoStomak : PoceoGlava) = true;
    (scenaIme_ == "StomakKol" ? klikNaStomak : klikNaGlavu) = true;
    // The touch counts as a quick tap until the first check, kBrziKlik later, clears the quick
    // flag. From then on it is judged as a stroke, once every kPeriodMazenja.
    CancelInvoke("ProveriMazenje");
    InvokeRepeating("ProveriMazenje", kBrziKlik, kPeriodMazenja);
  } else if (scenaIme_.empty()) {
    PoceoSwipePrazno = true;
    drziPristisnuto = true;
    // Stopping the earlier wait keeps one running at a time; an old one could otherwise turn the
    // new hold into following too early.
    StopRoutine("ProveriSwipePrazno");
    StartRoutine("ProveriSwipePrazno", ProveriSwipePrazno());
  }
}

void DnevnaSoba::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  const std::string hud = ImeIspod(HudCamera, ekran);
  const std::string scena = ImeIspod(MainCamera, ekran);
  drziPristisnuto = false;
  CancelInvoke("ProveriMazenje");
  if (!hudIme_.empty()) {
    // A copy is needed: the tap may hide the room, and OnDisable then empties hudIme_ before the
    // pressed flag is lowered below.
    const std::string dugme = hudIme_;
    // A finger that slid off the button before lifting does not tap it, but the pressed flag is
    // lowered either way.
    if (hud == dugme) KlikNa2DObjekat(dugme);
    TapPattern::SetPressedFlag(engine(), dugme, false);
    hudIme_.clear();
    return;
  }
  if (PoceoStomak || PoceoGlava) {
    const bool stomak = PoceoStomak;
    PoceoStomak = PoceoGlava = false;
    Konstante::mazisAvatara = false;
    // Refers to the flag itself, so clearing it below resets the right one for the belly or the
    // head.
    bool& brziKlik = stomak ? klikNaStomak : klikNaGlavu;
    if (brziKlik) {
      brziKlik = false;
      // The quick flag is still up, so no stroke check has cleared it. A finger that moved kSwipe
      // or more was swiping, and nothing happens.
      if (Razdaljina(PozicijaMisPocetna, ekran) < kSwipe) KlikNa3DObjekat(stomak ? "StomakKol" : "GlavaKol");
    } else if (time().time() - vremePocetkaMazenja >= kDugoMazenje) {
      // The length is counted from the moment the stroke was recognised, not from the press.
      Ljubimac("ZavrshioMazenjePosle8sek");
    } else {
      Ljubimac("PrekinuoMazenje");
    }
  } else if (PoceoSwipePrazno) {
    PoceoSwipePrazno = false;
    // The finger lifted before the hold was recognised, so the pending wait must not start the
    // following any more.
    ZavrsiSwipePrazno();
  } else if (pratiGlavom) {
    pratiGlavom = false;
    // The hold had become following; the pet goes back to idling with its own cue.
    Ljubimac("PustiIdle", std::string("PratioGlavom"));
  } else if (!scenaIme_.empty() && scena == scenaIme_) {
    // Other objects are tapped only when press and release hit the same one. The name is passed by
    // value, so it survives even if the tap hides the room and clears scenaIme_.
    KlikNa3DObjekat(scenaIme_);
  }
}

void DnevnaSoba::PratiPrst(Vec2 ekran) {
  if (!HudCamera || !pozicijaUsta) return;
  const Vec3 prst = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, 10});
  const Vec3 usta = pozicijaUsta->transform().position();
  // The offset from the mouth is scaled down: a finger 3 world units to its right gives 2.
  Ljubimac("PratiPrstVod", (prst.x - usta.x) / 1.5f);
  Ljubimac("PratiPrstUsp", (prst.y - usta.y) / 1.5f);
}

Routine DnevnaSoba::ProveriSwipePrazno() {
  co_await Wait(kBrziKlik);
  // Checked again after the wait, since the touch may have ended or changed in the meantime.
  if (!drziPristisnuto || !PoceoSwipePrazno) co_return;
  pratiGlavom = true;
  // With pratiGlavom set and this flag cleared, Otpustanje ends the touch in its following branch
  // instead of its short-press one.
  PoceoSwipePrazno = false;
  Ljubimac("ZaustaviCekanje", 0);
  Ljubimac("PustiAnimZaPracenjePrstom",
           Konstante::gladanJe || Konstante::smorenJe ? kPratiPrstGladanSmoren : kPratiPrst);
}

void DnevnaSoba::ZavrsiSwipePrazno() { StopRoutine("ProveriSwipePrazno"); }

void DnevnaSoba::ProveriMazenje() {
  if (!mozeMazenje) {
    // Stroking is not allowed yet, so the check ends itself. The quick flags stay up, and a longer
    // press on the belly or head still counts as a tap on release.
    CancelInvoke("ProveriMazenje");
    return;
  }
  klikNaStomak = klikNaGlavu = false;
  const Vec3 m = Input::Of(engine()).mousePosition();
  const bool mazi = DaLiMazisCupavca({m.x, m.y});
  // Messages go out only on a change, once when stroking begins and once when it stops, however
  // many checks fall in between.
  if (mazi && !Konstante::mazisAvatara) {
    vremePocetkaMazenja = time().time();
    Konstante::mazisAvatara = true;
    Ljubimac("PoceoMazenje");
  } else if (!mazi && Konstante::mazisAvatara) {
    Konstante::mazisAvatara = false;
    Ljubimac("PrekinuoMazenje");
  }
}

bool DnevnaSoba::DaLiMazisCupavca(Vec2 ekran) {
  const double pomak = Razdaljina(lastPos, ekran);
  // Updated on each call, even for a tiny move, so the distance is the one covered since the
  // previous check and slow moves do not add up.
  lastPos = ekran;
  // Written as a negated comparison, so a distance that is not a number also counts as no stroke.
  if (!(pomak >= kPomakMazenja) || !MainCamera) return false;
  RaycastHit hit;
  const Ray ray = MainCamera->ScreenPointToRay({ekran.x, ekran.y, 0});
  // The ray meets only layers that the camera draws and that default raycasts include, so an
  // undrawn collider cannot be stroked.
  if (!ClickGate::Raycast(ray.origin, ray.direction, hit, Physics::kInfinity,
                          MainCamera->cullingMask & Physics::kDefaultRaycastLayers))
    return false;
  return MoguSeMaziti(hit.name());
}

// ---------------------------------------------------------------- taps

void DnevnaSoba::KlikNa3DObjekat(std::string name) {
  // Blocks body parts and room objects alike while taps are forbidden.
  if (Konstante::zabranaKlika) return;
  for (const DeoLjubimca& d : kDelovi)
    if (name == d.kolajder) return Ljubimac(d.reakcija);
  if (name == "Kanvasi") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliBojanke();
  } else if (name == "JajaKolider") {
    Zvuk(kZvukKlik);
    if (kontrolaProtoka) kontrolaProtoka->UpaliSobuStikeri();
  } else if (name == "KovcegPotionsKolider") {
    Ljubimac("UgasiSlushanje");
    Poruka(potionsDijalog, "PrikaziEkran");
  } else if (name.find("Potion_No") != std::string::npos) {
    AktiviraoPotion(name);
  }
}

void DnevnaSoba::KlikNa2DObjekat(std::string name) {
  // Every button says it was tapped, so that a script can follow a tap whose screen is not built.
  Log::Debug("DnevnaSoba: KlikNa2DObjekat " + name);
  if (name == "ScreenshotDugme") {
    // Stands before the zabranaKlika check, so the picture is taken and the mission counted even
    // while other taps are refused; only the sound is then left out.
    if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) m->IspunjenZadatak(kMisijaSlikaj, 1, 0);
    Poruka(screenShotKontroler, "Slikaj");
  }
  if (Konstante::zabranaKlika) return;
  // Everything is silenced first; the other way round the click itself would be cut off.
  ZaustaviZvuke();
  Zvuk(name == "ScreenshotDugme" ? kZvukSlikaj : kZvukKlik);
  for (const DugmeHuba& d : kDugmiciHuba)
    if (name == d.ime) {
      // Without a screen flow the tap is still used up, so none of the cases below is tried.
      if (kontrolaProtoka) (kontrolaProtoka->*d.operacija)();
      return;
    }
  // These names and package ids are bound from the scene data, so another game needs no code here.
  for (const DrugaIgra& igra : drugeIgre)
    if (name == igra.ime) return OtvoriExternuIgru(igra.paket);

  if (name == "GalleryDugme") {
    Poruka(screenShotKontroler, "Galerija");
  } else if (name == "WatchVideosDugme") {
    Ljubimac("UgasiSlushanje");
  } else if (name == "OptionsDugme") {
    if (kontrolaProtoka) {
      kontrolaProtoka->UgasiSveBubblove();
      kontrolaProtoka->UgasiSveBubbloveZaSpavacu();
    }
    // A shut drop-down opens with its clip, an open one snaps shut.
    GameObject* o = Nadji(optionsDugme);
    // Asks for the opposite of the present state. Without an OptionsButton the request goes out as
    // a message by name, which also logs a missing object.
    if (OptionsButton* opcije = o ? o->GetComponent<OptionsButton>() : nullptr)
      opcije->OtvoriZatvoriOptionsDugme(!opcije->spusteneOptions);
    else
      Poruka(o, "OtvoriZatvoriOptionsDugme", true, optionsDugme);
  } else if (name == "DovovadAzaredDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UhvatiSlikuZaDovovadAzared();
    Ljubimac("DovovadAzaredAnim");
  } else if (name == "FunnyPotionDugme") {
    // The purchase comes first and the potion follows only if it succeeds. A missing coin
    // controller ends in the same branch as too few coins.
    if (coinsKontroler && coinsKontroler->ProveriDaLiImaDovoljnoKoinaIKupi(kCenaFunnyPotion))
      PopioPotionFunny();
    else if (kontrolaProtoka)
      kontrolaProtoka->UpaliNotEnoughCoinsDijalog();
  } else if (name == "KupanjeDugme") {
    // The energy check is sent first. Then the toilet comes before the bath: a pet that is both in
    // need and dirty goes to the toilet, and if neither holds, no room is opened here.
    Poruka(KontrolaEnergija::kObjectName, "ProveriEnergijuKupatilo");
    if (!kontrolaProtoka) return;
    if (Konstante::pishkiMuSe)
      kontrolaProtoka->UpaliSobuGdePisa();
    else if (Konstante::prljavJe)
      kontrolaProtoka->UpaliKupanjeSobu();
  } else if (name == "FacebookEkranDugme") {
    if (kontrolaProtoka) {
      kontrolaProtoka->UgasiSveBubblove();
      kontrolaProtoka->UgasiSveBubbloveZaSpavacu();
      kontrolaProtoka->UpaliFacebookEkran();
    }
  } else if (name == "PremiumShopDugme") {
    // Looked up beforehand, so the event is skipped quietly when there is no bridge object; the
    // shop opens regardless.
    if (GameObject* most = engine().Find(HostCallbacks::kBridgeObject))
      Poruka(most, "LogujFlurryDogadjaj", std::string("Usao_Premium_Kovceg_DnevnaSoba"));
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaPremium();
  } else if (name == "SpinTheWheelDugme") {
    KeyStore::SetString("kliknuoPrviPutNaSpinDugme", "aaa");
    // Set before the dialog is opened, so the value is in place when the dialog starts.
    WatchVideoAwesome::lokacijaVideo = "tocakDugme";
    if (kontrolaProtoka) kontrolaProtoka->UpaliNoviWatchVideoAwesomeDijalog();
  }
}

// ---------------------------------------------------------------- potions

void DnevnaSoba::AktiviraoPotion(std::string name) {
  constexpr size_t kPrefiks = 9;  // "Potion_No"
  int n = -1;
  // The min keeps the pointer inside a name shorter than the prefix. For "Potion_No4" it points at
  // "4".
  const char* pocetak = name.data() + std::min(kPrefiks, name.size());
  auto [kraj, greska] = std::from_chars(pocetak, name.data() + name.size(), n);
  // The digits must reach the end of the name: "Potion_No4" gives 4, while "Potion_No" and
  // "Potion_No4b" are refused with a warning.
  if (greska != std::errc() || kraj != name.data() + name.size()) {
    Log::Warning("DnevnaSoba: potion " + name + " has no number");
    return;
  }
  switch (n) {
    case 1: BubblyPotion(); break;
    case 3: TruthPotion(); break;
    case 4: PopioPotionHungry(); break;
    case 5: SmanjiModelNaBaby(); break;
    case 6: PovecajModelNaAdult(); break;
    // A well-formed number without an effect, such as 2, is passed over silently.
    default: break;
  }
}

void DnevnaSoba::ZameniModel(int velicina, int zvuk) {
  // Read before the next line overwrites it, because the resize at the end needs the size to start
  // from. A pet never resized counts as size 1.
  const int stara = KeyStore::GetInt("velicinaModela", 1);
  KeyStore::SetInt("velicinaModela", velicina);
  KeyStore::SetInt("prethodnoSmanjenaNaLevel", Konstante::level);
  // Size 1 counts as the baby potion and any other size as the adult one.
  if (kontrolaEnergija) (velicina == 1 ? kontrolaEnergija->PopioPotionBaby() : kontrolaEnergija->PopioPotionAdult());
  Zvuk(zvuk);
  if (podesavanjeModela) podesavanjeModela->LerpujVelicinuModela(stara);
}

void DnevnaSoba::SmanjiModelNaBaby() {
  ZameniModel(1, kZvukBaby);
  // The mouth height is set again only after ZameniModel has stored the new size.
  PodesiPozicijuUsta();
}

void DnevnaSoba::PovecajModelNaAdult() {
  ZameniModel(5, kZvukAdult);
  KeyStore::SetString("PopioJednomAdult", "ssss");
}

void DnevnaSoba::PopioPotionHungry() {
  Zvuk(kZvukHungry);
  if (kontrolaEnergija) kontrolaEnergija->PopioPotionHungry();
}

void DnevnaSoba::PopioPotionFunny() {
  if (kontrolaEnergija) kontrolaEnergija->PopioFunnyPotion();
  Ljubimac("PopioFunnyPotion");
}

void DnevnaSoba::TruthPotion() { Ljubimac("PopioPotionTruth"); }

void DnevnaSoba::BubblyPotion() { Ljubimac("PopioPotionBubble"); }

// ---------------------------------------------------------------- other apps

void DnevnaSoba::OtvoriExternuIgru(std::string paket) {
  // The id ends up in a link and in a launch request: only a plain package id goes out.
  if (!DobarPaket(paket)) {
    // Cut to 64 characters, so a very long id cannot flood the log.
    Log::Warning("DnevnaSoba: refused package id '" + paket.substr(0, 64) + "'");
    return;
  }
  // An installed game is started directly, which needs the bridge object. In all other cases the
  // id is appended to prodavnicaLink as it stands, so that link has to end where an id can follow.
  if (engine().Find(HostCallbacks::kBridgeObject) && Komunikacija::IsAppInstalled(paket)) {
    Komunikacija::OpenExtern(paket);
    return;
  }
  OpenUrl(engine(), prodavnicaLink + paket);
}

}  // namespace bamboo
