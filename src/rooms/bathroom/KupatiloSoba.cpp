/*
 * Turns a finger press on the bathroom scene into a pet reaction, a head-follow or a change of
 * room. Update hands a press to Pritisak, which sorts it by the collider under the finger and sets
 * the gesture flags; Otpustanje reads them to pick the outcome and clears them through
 * ZavrsiDrzanje. Taps go on to KlikNa3DObjekat, which calls the pet by method name through
 * Ljubimac or opens another room through kontrolaProtoka. Disabling the object drops a gesture in
 * progress. The pointing hands follow the need flags in Konstante.
 */
#include "rooms/bathroom/KupatiloSoba.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/pose/PodesavanjeModela.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KupatiloSoba);

namespace {

// The body colliders and the reaction each plays.
struct Reakcija {
  const char* kolider;
  const char* metoda;
};
// The arm and leg rows cross left and right, the ear rows do not: DesnaRukaKol plays LevaRuka,
// while DesnoUvoKol plays DesnoUvo.
constexpr Reakcija kReakcije[] = {
    {"GlavaKol", "SamoUdaracUGlavu"}, {"StomakKol", "KlikNaStomak"}, {"LevoUvoKol", "LevoUvo"},
    {"DesnoUvoKol", "DesnoUvo"},      {"DesnaRukaKol", "LevaRuka"},  {"LevaRukaKol", "DesnaRuka"},
    {"DesnaNogaKol", "LevaNoga"},     {"LevaNogaKol", "DesnaNoga"},
};

// A null camera gives the same empty name as a spot with nothing under it, so without HudCamera
// each press counts as one on the room.
std::string ImeIspod(const Camera* kamera, Vec2 ekran) {
  return kamera ? ClickGate::ImeObjektaKamere(*kamera, ekran) : "";
}

void Prikazi(GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

}  // namespace

void KupatiloSoba::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("podModela", podModela)("animacije", animacije)(
      "kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka)("pozicijaUsta", pozicijaUsta)(
      "vrednostiPozicijeUsta", vrednostiPozicijeUsta)("rukaNaWC", rukaNaWC)("rukaNaLavabo", rukaNaLavabo)(
      "rukaNaKadu", rukaNaKadu)("animacijaWCZnak", animacijaWCZnak)("Muve", Muve)("uvekNekaPisa", uvekNekaPisa);
}

void KupatiloSoba::InspectExtra(nlohmann::json& e) const {
  e["drziPristisnuto"] = drziPristisnuto;
  e["pratiGlavom"] = pratiGlavom;
  e["PoceoStomak"] = PoceoStomak;
  e["PoceoGlava"] = PoceoGlava;
  e["rez3dKamera"] = rez3dKamera;
}

void KupatiloSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  // The method tables are searched first so that a missing receiver, or a null animacije, ends in
  // a log line and no call.
  bool ima = false;
  if (animacije)
    for (const auto& c : animacije->components())
      if (const MethodTableBase* t = c->Methods(); t && t->Has(metoda)) ima = true;
  if (!ima) {
    Log::Info(Log::Cat("KupatiloSoba: ", metoda, " has no receiver"));
    return;
  }
  ekrani::Pozovi(animacije, metoda, arg);
}

// ---------------------------------------------------------------- showing and hiding

void KupatiloSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  PodesiModel();
  UgasiRuke();
  PodesiTutorijalWC();
  // The needs may still settle just after the room shows (the toilet meter is checked on entry).
  Invoke("ProveriPonovoRuke", 1);
  Invoke("ProveriPonovoRuke", 2);
}

void KupatiloSoba::OnDisable() {
  CancelInvoke("ProveriPonovoRuke");
  ZavrsiDrzanje();
  pritisnuto_ = false;
  // With ubioIgru set the hands are left as they are; the pending calls and the gesture have been
  // cleared by this point.
  if (KontrolaEnergija::ubioIgru) return;
  UgasiRuke();
}

void KupatiloSoba::PodesiModel() {
  if (podModela) podModela->PodesiModelKupatilo();
  PodesavanjeModela::PodesiVisinuPoVelicini(pozicijaUsta, vrednostiPozicijeUsta);
}

// ---------------------------------------------------------------- the pointing hands

void KupatiloSoba::UgasiRuke() {
  Prikazi(rukaNaWC, false);
  Prikazi(rukaNaLavabo, false);
  Prikazi(rukaNaKadu, false);
}

void KupatiloSoba::PodesiTutorijalWC() {
  const bool wc = Konstante::pishkiMuSe;
  if (animacijaWCZnak) animacijaWCZnak->SetBool("TrepkajZnak", wc);
  Prikazi(rukaNaWC, wc);
  if (wc) return;
  // At most one of these two hands shows: with prljaviZubi and prljavJe both true only the sink's
  // does, and the tub's waits until the teeth are clean.
  Prikazi(rukaNaLavabo, Konstante::prljaviZubi);
  Prikazi(rukaNaKadu, !Konstante::prljaviZubi && Konstante::prljavJe);
}

// ---------------------------------------------------------------- the finger

void KupatiloSoba::Update() {
  // The touch that brought the room up belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // Press, follow, release in this order, so a touch that starts and ends within one frame still
  // counts as a tap.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (drziPristisnuto) PratiPrst(ekran);
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
}

void KupatiloSoba::Pritisak(Vec2 ekran) {
  // Returning before pritisnuto_ is set makes Otpustanje ignore the matching release too.
  if (Konstante::dialogActive || Konstante::drawerActive) return;
  if (!ImeIspod(HudCamera, ekran).empty()) return;  // a button: the room bar's
  pritisnuto_ = true;
  rez3dKamera = ImeIspod(MainCamera, ekran);
  if (rez3dKamera == "StomakKol") {
    PoceoStomak = true;
  } else if (rez3dKamera == "GlavaKol") {
    PoceoGlava = true;
  } else if (rez3dKamera.empty()) {
    drziPristisnuto = true;
    // A wait left over from an earlier press would turn the head too soon for this one.
    StopRoutine("ProveriPracenje");
    StartRoutine("ProveriPracenje", ProveriPracenje());
  }
}

Routine KupatiloSoba::ProveriPracenje() {
  co_await Wait(kPocetakPracenja);
  if (!drziPristisnuto) co_return;
  pratiGlavom = true;
  Ljubimac("ZaustaviCekanje", 0);
  Ljubimac("PustiAnimZaPracenjePrstom", kPratiPrst);
}

void KupatiloSoba::PratiPrst(Vec2 ekran) {
  if (!HudCamera || !pozicijaUsta) return;
  const Vec3 prst = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, 10});
  const Vec3 usta = pozicijaUsta->transform().position();
  // The offset from mouth to finger is scaled down: a finger 3 units to the right of the mouth
  // sends 2. Values go out from the first frame of the hold, before ProveriPracenje has started
  // the follow animation.
  Ljubimac("PratiPrstVod", (prst.x - usta.x) / kDeljenjePracenja);
  Ljubimac("PratiPrstUsp", (prst.y - usta.y) / kDeljenjePracenja);
}

void KupatiloSoba::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  // A gesture begun on the belly or the head counts wherever the finger lifts.
  if (PoceoStomak)
    KlikNa3DObjekat("StomakKol");
  else if (PoceoGlava)
    KlikNa3DObjekat("GlavaKol");
  else if (pratiGlavom)
    Ljubimac("PustiIdle", std::string("PratioGlavom"));
  else if (!rez3dKamera.empty() && ImeIspod(MainCamera, ekran) == rez3dKamera)
    KlikNa3DObjekat(rez3dKamera);
  ZavrsiDrzanje();
}

void KupatiloSoba::ZavrsiDrzanje() {
  StopRoutine("ProveriPracenje");
  drziPristisnuto = pratiGlavom = PoceoStomak = PoceoGlava = false;
}

// ---------------------------------------------------------------- taps on the room

std::string_view KupatiloSoba::ReakcijaZa(std::string_view ime) {
  for (const Reakcija& r : kReakcije)
    if (ime == r.kolider) return r.metoda;
  return {};
}

void KupatiloSoba::KlikNa3DObjekat(std::string ime) {
  // The block is tested here, when the tap completes, so it also covers calls that arrive by
  // method name.
  if (Konstante::zabranaKlika) return;
  if (std::string_view r = ReakcijaZa(ime); !r.empty()) return Ljubimac(r);
  if (ime == "WC_Znak") return ProveriWC();
  // Body taps and the toilet sign are handled above because they work without kontrolaProtoka.
  if (!kontrolaProtoka) return;
  if (ime == "Kade")
    kontrolaProtoka->UpaliKupanjeSobu();
  else if (ime == "Lavaboi_Ogledala")
    kontrolaProtoka->PranjeZubaSoba();
}

void KupatiloSoba::ProveriWC() {
  Log::Info(Log::Cat("Proveri WC: ", Konstante::pishkiMuSe ? "True" : "False"));
  // With no need the tap only plays a sound, unless uvekNekaPisa opens the toilet regardless.
  if (!Konstante::pishkiMuSe && !uvekNekaPisa) {
    if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(kZvukBezPotrebe);
    return;
  }
  Prikazi(Muve, false);
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuGdePisa();
}

}  // namespace bamboo
