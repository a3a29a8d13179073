/*
 * Keeps the pet's sleep in step with the lamp, the stored marker and the sleep meter. OnEnable
 * calls ProveriSpavanje to pick the room's state from marker and meter; after that Lampa, the
 * timed routine Zaspi and the two ProbudiAvatara methods change it. A change of sleep touches
 * several things at once: spavaAvatar, the marker, the lock, the timer, the stars and the light.
 * Update turns a press and a release over the same name into a tap, which KlikNa3DObjekat carries
 * out.
 */
#include "rooms/bedroom/SpavacaSoba.h"

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/KontrolaTajmeraSpavanje.h"
#include "pet/pose/PodesavanjeModela.h"
#include "rooms/bar/SobaBar.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SpavacaSoba);

namespace {

struct Znak {
  const char* ime;
  const char* paket;
};
// The partner apps' signs standing in the room itself.
constexpr Znak kZnakovi[] = {{"OmbraDugme", "com.ombrahome.app"}, {"FennickDugme", "com.fennickhome.app"}};

// A missing camera gives the same empty name as a touch over nothing.
std::string ImeIspod(const Camera* kamera, Vec2 ekran) {
  return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : "";
}

// Walks the whole tree below the object, so nested shapes are tinted too.
void Oboji(GameObject* o, Color boja) {
  if (!o) return;
  for (auto* r : o->GetComponents<SpriteRenderer>()) r->color = boja;
  for (GameObject* c : o->children()) Oboji(c, boja);
}

void Prikazi(GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

}  // namespace

void SpavacaSoba::Bind(FieldBinder& b) {
  b("podModel", podModel)("animacije", animacije)("energije", energije)(
      "kontrolaTajmeraSpavanje", kontrolaTajmeraSpavanje)("kontrolaProtoka", kontrolaProtoka)("zvuci", zvuci)(
      "sobaBar", sobaBar)("HudCamera", HudCamera)("MainCamera", MainCamera)("zvezdiceSpavanje", zvezdiceSpavanje)(
      "spinDugme", spinDugme)("svetloOci1", svetloOci1)("svetloOci2", svetloOci2)("rukaZaLampu", rukaZaLampu)(
      "tajmerDugme", tajmerDugme)("sjajLampe", sjajLampe)("facePaintMat", facePaintMat)("regularFacePaint", regularFacePaint)(
      "darkFacePaint", darkFacePaint)("svetlo", svetlo)("mrak", mrak);
}

void SpavacaSoba::InspectExtra(nlohmann::json& e) const {
  e["UgasenoSvetlo"] = UgasenoSvetlo;
  e["OnemoguciKlik"] = OnemoguciKlik;
  e["proveravajNativeInterstitial"] = proveravajNativeInterstitial;
  e["spavaAvatar"] = Konstante::spavaAvatar;
  e["OstavljenDaSpava"] = KeyStore::GetString(kKljuc, "ne");
  const Color a = Presentation::Of(engine()).ambientLight;
  e["ambientLight"] = {a.r, a.g, a.b, a.a};
}

std::string_view SpavacaSoba::PaketZa(std::string_view ime) {
  for (const Znak& z : kZnakovi)
    if (ime == z.ime) return z.paket;
  return {};
}

// ---------------------------------------------------------------- helpers

void SpavacaSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  // The components' method tables are searched before sending, so that a reaction nobody handles
  // leaves a line in the log. A null controller ends there too.
  bool ima = false;
  if (animacije)
    for (const auto& c : animacije->components())
      if (const MethodTableBase* m = c->Methods(); m && m->Has(metoda)) ima = true;
  if (!ima) {
    Log::Info(Log::Cat("SpavacaSoba: ", metoda, " has no receiver on the pet's controller"));
    return;
  }
  ekrani::Pozovi(animacije, metoda, arg);
}

void SpavacaSoba::Zvuk(int n) {
  if (zvuci) zvuci->PustiZvukInterface(n);
}

// Without the needs controller the meter counts as 0, which Lampa takes for a tired pet.
float SpavacaSoba::San() const { return energije ? energije->VratiEnergijuSpavaca() : 0; }

void SpavacaSoba::FacePaint(Color c) { Oboji(facePaintMat, c); }

void SpavacaSoba::Svetlo() {
  Presentation::Of(engine()).ambientLight = svetlo;
  FacePaint(regularFacePaint);
  Prikazi(sjajLampe, true);
  Prikazi(svetloOci1, true);
  Prikazi(svetloOci2, true);
}

void SpavacaSoba::Mrak() {
  Presentation::Of(engine()).ambientLight = mrak;
  FacePaint(darkFacePaint);
  Prikazi(sjajLampe, false);
}

void SpavacaSoba::Zvezdice(bool pali) { Prikazi(zvezdiceSpavanje, pali); }

void SpavacaSoba::Spin(bool pali) { Prikazi(spinDugme, pali); }

void SpavacaSoba::Tajmer(bool pali) {
  if (kontrolaTajmeraSpavanje) kontrolaTajmeraSpavanje->UkljuciTajmer(pali);
}

// The room's own flag and the bar's lock are set together; Update also reads the flag when it
// decides on the little timer.
void SpavacaSoba::Zakljucaj(bool da) {
  OnemoguciKlik = da;
  if (sobaBar) sobaBar->PodesiOnemoguciKlik(da);
}

// ---------------------------------------------------------------- showing and hiding

void SpavacaSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  PodesiModel();
  Zakljucaj(false);
  UgasenoSvetlo = false;
  // Runs after the resets above, since it locks the room again and marks the light as off for a
  // pet still asleep.
  ProveriSpavanje();
  // The hint is decided last because spavaAvatar is fresh only after ProveriSpavanje.
  if (rukaZaLampu && Konstante::umoranJe && !Konstante::spavaAvatar && !Konstante::pishkiMuSe)
    rukaZaLampu->SetActive(true);
}

void SpavacaSoba::PodesiModel() {
  if (podModel) podModel->PodesiModelSpavaca();
}

// Marker and meter choose the case. With "da", a meter of 100 wakes the pet and 60 lets it sleep
// on; with "ne", 60 plays the idle or the level-up reaction and 100 also switches the light on.
void SpavacaSoba::ProveriSpavanje() {
  // Whatever is stored other than "da", or nothing at all, counts as awake.
  Konstante::spavaAvatar = KeyStore::GetString(kKljuc, "ne") == "da";
  UgasiBubble();
  Zakljucaj(false);
  const float san = San();
  if (Konstante::spavaAvatar && san >= kPunSan) {
    // Rested while away: it wakes in the dark, and the lamp is for the child to switch on.
    Spin(false);
    Tajmer(false);
    Zvezdice(false);
    Mrak();
    Probudjen();
    // The next tap on the lamp must switch it on. As Probudjen has cleared spavaAvatar, Lampa then
    // stops after the light and does not wake the pet twice.
    UgasenoSvetlo = true;
    UgasiBubble();
    Ljubimac("NaspavaoSe");
  } else if (Konstante::spavaAvatar) {
    Spin(false);
    // Overrides the unlocking at the top of the method.
    Zakljucaj(true);
    Mrak();
    UgasenoSvetlo = true;
    Tajmer(true);
    Ljubimac("SpavaLoop");
    UpaliBubble();
    // The stars come at once here; the 3 s delay belongs only to falling asleep in Zaspi.
    Zvezdice(true);
  } else if (san != kPunSan) {
    Zvezdice(false);
    Tajmer(false);
    if (Konstante::posleLevelUp) {
      // Cleared on use, so the level-up reaction plays once.
      Konstante::posleLevelUp = false;
      Ljubimac("PosleLevelUpAnim");
    } else {
      Ljubimac("PustiIdle", std::string("promenaSobe"));
    }
  } else {
    Tajmer(false);
    Svetlo();
    Zvezdice(false);
    Ljubimac("PustiIdle", std::string("promenaSobe"));
  }
}

void SpavacaSoba::OnDisable() {
  pritisnuto_ = false;
  // When the needs controller reports the game as killed, the marker and the scene stay exactly as
  // they are.
  if (KontrolaEnergija::ubioIgru) return;
  UgasiBubble();
  // The ambient light belongs to the engine's presentation, not to this room, so a dark room must
  // give it back before the next screen shows.
  Svetlo();
  // ProveriSpavanje wakes a rested pet without touching the marker; this brings the marker into
  // line.
  if (!Konstante::spavaAvatar) KeyStore::SetString(kKljuc, "ne");
  Zvezdice(false);
  Prikazi(tajmerDugme, false);
  Ljubimac("StopirajKoritinuKodPrekidaSpavanja");
  // Otherwise a pet put to bed less than 3 s ago would still get its stars and bubble after the
  // room is hidden.
  StopRoutine("Zaspi");
}

// Awake, the pet asks for no sleep dialog: a closing of the shop no longer brings one back.
void SpavacaSoba::Probudjen() {
  Konstante::spavaAvatar = false;
  Konstante::vratiMeNaDijalogSpavanja = false;
}

void SpavacaSoba::UgasiBubble() {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveBubbloveZaSpavacu();
}

// ---------------------------------------------------------------- the lamp and sleep

void SpavacaSoba::Lampa() {
  if (!UgasenoSvetlo) {
    Zvuk(kZvukGasi);
    // At 99.5 the pet goes to sleep; at 100 the room only goes dark.
    if (San() < kPunSan && !Konstante::pishkiMuSe) {
      StartRoutine("Zaspi", Zaspi());
      return;
    }
    Mrak();
    UgasenoSvetlo = true;
    if (engine().Find(Komunikacija::kObjectName))
      engine().Find(Komunikacija::kObjectName)->SendMessage("Reklame", std::string("sleep"));
    return;
  }
  Zvuk(kZvukPali);
  Svetlo();
  UgasenoSvetlo = false;
  Zvezdice(false);
  // The light was off over a pet that was awake, so there is nothing more to undo.
  if (!Konstante::spavaAvatar) return;
  // A tap within the first 3 s finds Zaspi still waiting; left running, it would light the stars
  // over a pet that is awake.
  StopRoutine("Zaspi");
  Probudjen();
  Tajmer(false);
  Zakljucaj(false);
  // A meter of 9.9 counts as woken too early, 10 as rested.
  Ljubimac(San() < kUmoran ? "NijeSeNaspavao" : "NaspavaoSe");
  KeyStore::SetString(kKljuc, "ne");
}

Routine SpavacaSoba::Zaspi() {
  Spin(false);
  Mrak();
  // Stored before the wait, so that leaving during the 3 s still finds the pet asleep next time.
  KeyStore::SetString(kKljuc, "da");
  UgasenoSvetlo = true;
  Konstante::spavaAvatar = true;
  Zakljucaj(true);
  Tajmer(true);
  Ljubimac("PripremaSpavanja");
  co_await Wait(kDoZvezdica);
  Zvezdice(true);
  UpaliBubble();
}

void SpavacaSoba::ProbudiAvataraKadJeEnergijaPuna() {
  UgasiBubble();
  ProbudiAvataraKadPopijePotion();
}

void SpavacaSoba::ProbudiAvataraKadPopijePotion() {
  Tajmer(false);
  StopRoutine("Zaspi");
  Svetlo();
  UgasenoSvetlo = false;
  KeyStore::SetString(kKljuc, "ne");
  // Asked before Probudjen clears spavaAvatar; the other way round the reaction would never play.
  if (Konstante::spavaAvatar) Ljubimac("NaspavaoSe");
  Probudjen();
  Zakljucaj(false);
  Zvezdice(false);
}

// ---------------------------------------------------------------- the advert bubble

void SpavacaSoba::UpaliBubble() {
  Komunikacija* most = Komunikacija::instance;
  if (!most || !most->unifiedNativeAdFullyLoadedBubble) {
    // No loaded advert also ends the polling in Update.
    proveravajNativeInterstitial = false;
    return;
  }
  if (!engine().Find(Komunikacija::kObjectName)) return;
  GameObject* preko = most->nativeInterstitialObject;
  if (preko && preko->activeInHierarchy()) {
    // The full-screen advert is still up: the bubble waits for it, checked once a second.
    proveravajNativeInterstitial = true;
    return;
  }
  // Cleared before showing, or Update would bring the bubble up again each second.
  proveravajNativeInterstitial = false;
  if (kontrolaProtoka) kontrolaProtoka->UpaliBubbleZaSpavacu(kBubbleReklama);
}

// ---------------------------------------------------------------- input

void SpavacaSoba::Update() {
  // UpaliBubble decides anew on each try whether the polling goes on.
  if (proveravajNativeInterstitial && time().time() > t) {
    t = time().time() + 1;
    UpaliBubble();
  }
  // A sleeping pet whose dialog was closed (the counters close it) shows its little timer.
  if (tajmerDugme) {
    const bool treba = Konstante::spavaAvatar && OnemoguciKlik && !Konstante::dialogActive;
    // Compared first, so SetActive is called only on a change.
    if (tajmerDugme->activeSelf() != treba) tajmerDugme->SetActive(treba);
  }
  // The touch that brought the room up belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // Press and release are tested separately, so a quick tap with both in one frame still counts.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
}

void SpavacaSoba::Pritisak(Vec2 ekran) {
  // Done before the check below, so a touch anywhere dismisses the hint, even under a dialog.
  Prikazi(rukaZaLampu, false);
  Ljubimac("UgasiSlushanje");
  // Over the sleep dialog the room still takes its lamp; under any other dialog it takes nothing.
  if ((Konstante::dialogActive && !Konstante::sleepDialogActive) || Konstante::drawerActive) return;
  // Set only for a press the room accepts; Otpustanje ignores a release without it.
  pritisnuto_ = true;
  rez2dKamera = ImeIspod(HudCamera, ekran);
  // The interface camera wins: the room's objects are looked up only when nothing of the interface
  // lies under the touch.
  rez3dKamera = rez2dKamera.empty() ? ImeIspod(MainCamera, ekran) : "";
}

void SpavacaSoba::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  // A press that began on the interface ends here and never reaches a room object, wherever it is
  // released.
  if (!rez2dKamera.empty()) {
    if (rez2dKamera == kTajmerDugme && ImeIspod(HudCamera, ekran) == rez2dKamera) {
      Zvuk(0);
      Tajmer(true);
    }
    return;
  }
  // Sliding off to another object before letting go cancels the tap.
  if (!rez3dKamera.empty() && ImeIspod(MainCamera, ekran) == rez3dKamera) KlikNa3DObjekat(rez3dKamera);
}

void SpavacaSoba::KlikNa3DObjekat(std::string ime) {
  Log::Info("Spavaca Soba klika na : " + ime);
  if (ime == kLampa) {
    // zabranaKlika holds back the lamp alone; the ears depend on the pet being awake, and the
    // signs on neither.
    if (!Konstante::zabranaKlika) Lampa();
  } else if (ime == "LevoUvoKol" || ime == "DesnoUvoKol") {
    if (!Konstante::spavaAvatar) Ljubimac(ime == "LevoUvoKol" ? "LevoUvo" : "DesnoUvo");
  } else if (std::string_view p = PaketZa(ime); !p.empty()) {
    OtvoriExternuIgru(std::string(p));
  }
}

// The name is moved only in the branch with a bar, so the log line in the other still has it
// whole.
void SpavacaSoba::OtvoriExternuIgru(std::string paket) {
  if (sobaBar)
    sobaBar->OtvoriExternuIgru(std::move(paket));
  else
    Log::Info("SpavacaSoba: no room bar to open " + paket);
}

}  // namespace bamboo
