/*
 * Washes the pet with two dragged tools: the sponge leaves foam blobs, and the shower ends the
 * wash once no foam is left. Pritisak decides which tool or button the finger took, Vuci moves it
 * every frame, makes foam and checks the rewards, and Otpustanje puts the tool back and settles
 * the result. The children of drzacPene are the foam count that the limit, the rewards and the end
 * of the rinse all read. nasapunjan links the two halves: releasing the sponge with foam on the
 * pet sets it, and a completed rinse clears it. A separate routine shows the hint hands while no
 * accepted press is under way.
 */
#include "rooms/shower/TusiranjeSoba.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/pose/PodesavanjeModela.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TusiranjeSoba);

namespace {

constexpr int kScenaVelikiLjubimac = 18;
constexpr float kPratiDeljenje = 1.5f;
constexpr float kBrzinaFaktor = 0.05f;
constexpr float kNagibKorak = 0.1f;
// Ranges for the random scale of a foam blob; the big pet's scene uses the smaller numbers.
constexpr Vec2 kVelicinaPeneVelika{1.5f, 2.5f}, kVelicinaPene{3.5f, 4.5f};

void Pokazi(GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

// The way from one angle to another in degrees, the short way round.
float RazlikaUgla(float od, float ka) {
  // From 350 to 10 the plain difference is -340, which becomes 20, so the turn goes forward
  // through 0 and not almost all the way back. fmod keeps the value within one turn, so a single
  // correction is enough.
  float d = std::fmod(ka - od, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

bool JeGlava(const std::string& ime) { return ime == "GlavaKol" || ime == "GlavaColider"; }

}  // namespace

void TusiranjeSoba::Bind(FieldBinder& b) {
  b("dressCharacter", dressCharacter)("podModel", podModel)("animacije", animacije)("energije", energije);
  b("kontrolaZvuka", kontrolaZvuka)("kontrolaProtoka", kontrolaProtoka)("screenShootKontroler", screenShootKontroler);
  b("kontrolaNovcica", kontrolaNovcica)("HudCamera", HudCamera)("MainCamera", MainCamera);
  b("kapa", kapa)("glava", glava)("kapaNaGlavi", kapaNaGlavi)("velicinaKape", velicinaKape)("SapunCeoTransform", SapunCeoTransform)("senkaSundjer", senkaSundjer);
  b("TusCeoTransform", TusCeoTransform)("vodaTus", vodaTus)("drzacPene", drzacPene)("penaPrefab", penaPrefab);
  b("pozicijaUsta", pozicijaUsta)("strelicaAnim", strelicaAnim)("novcicEfekat", novcicEfekat);
  b("Hand1", Hand1)("Hand2", Hand2);
  b("minVisinaPena", minVisinaPena)("maxVisinaPena", maxVisinaPena)("minXPena", minXPena)("maxXPena", maxXPena);
  b("velikoKuceTusiranje", velikoKuceTusiranje);
  b("dubinaSundjera", dubinaSundjera)("zSundjera", zSundjera)("dubinaTusa", dubinaTusa)("zTusa", zTusa);
  b("tusMin", tusMin)("tusMax", tusMax)("dubinaPrsta", dubinaPrsta)("pomakPene", pomakPene);
}

void TusiranjeSoba::InspectExtra(nlohmann::json& e) const {
  e["PoceoSapun"] = PoceoSapun;
  e["PoceoTus"] = PoceoTus;
  e["SundjerVan"] = SundjerVan;
  e["nasapunjan"] = nasapunjan;
  e["prljavJe"] = prljavJe;
  e["velikaJe"] = velikaJe;
  e["brojac"] = brojac;
  e["brzinaKretanja"] = brzinaKretanja;
  e["drziPristisnuto"] = drziPristisnuto;
  e["pratiGlavom"] = pratiGlavom;
  e["dodajNovciceZaSapun"] = dodajNovciceZaSapun;
  e["dodatiNovcicZaTusiranje"] = dodatiNovcicZaTusiranje;
  e["washed"] = washed;
  e["timeStep"] = timeStep;
  e["brojPena"] = BrojPena();
}

// ---------------------------------------------------------------- messages by name

void TusiranjeSoba::Poruka(std::string_view objekat, std::string_view metoda, const MessageArg& arg) {
  // The receiver is looked up by name at every call, and a missing one costs only a log line.
  GameObject* o = engine().Find(objekat);
  if (!o) {
    Log::Info(Log::Cat("TusiranjeSoba: no object ", objekat, " for ", metoda));
    return;
  }
  o->SendMessage(metoda, arg);  // a missing receiver is logged
}

void TusiranjeSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  if (!animacije) {
    Log::Info(Log::Cat("TusiranjeSoba: no AnimationKontroler for ", metoda));
    return;
  }
  animacije->SendMessage(metoda, arg);
}

// ---------------------------------------------------------------- showing and hiding

void TusiranjeSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pritisnuto_ = false;
  hud_.clear();
  scena_.clear();
  StaviKapu(true);
  Pokazi(novcicEfekat, false);
  // All outfit pieces go off first; the adult outfit is then put on only in the big pet's scene.
  Poruka(dressCharacter, "DisableAllEllements");
  velikaJe = engine().scenes().activeIndex() == kScenaVelikiLjubimac;
  if (velikaJe) Poruka(dressCharacter, "PodesiStandardniOutfitAdult");

  washed = false;
  SakrijHintove();
  PokreniHintove();

  Pokazi(senkaSundjer, true);
  // Cleared at every showing, so each of the two rewards can be paid once per showing.
  dodajNovciceZaSapun = dodatiNovcicZaTusiranje = false;
  PoceoSapun = PoceoTus = nasapunjan = SundjerVan = false;
  drziPristisnuto = pratiGlavom = false;
  brojac = 0;
  brzinaKretanja = 0;
  Pokazi(vodaTus, false);

  Presentation::Of(engine()).ambientLight = Color{1, 1, 1, 1};
  PodesiModel();

  // Saved here as well as on each grab, so OnDisable has a valid place to return the tools to even
  // if neither was touched.
  if (SapunCeoTransform) {
    pocetnaPozicijaSapuna = SapunCeoTransform->transform().position();
    pocetnaRotacijaSapuna = SapunCeoTransform->transform().localEulerAngles();
  }
  if (TusCeoTransform) pocetnaPozicijaTusa = TusCeoTransform->transform().position();

  Ljubimac("PustiIdle", std::string("tusiranjeSoba"));
  // Judged once, when the room appears. Both rewards depend on it, and the wash itself does not
  // change it.
  prljavJe = energije && energije->trenutnaVrednostCistoce < kPrljav;
}

void TusiranjeSoba::OnDisable() {
  // Hidden in the middle of a rinse: the needs controller must not stay in its washing state.
  if (PoceoTus && energije) energije->StaoPranje();
  // Must follow the check above, which still needs PoceoTus.
  PoceoSapun = PoceoTus = drziPristisnuto = pratiGlavom = pritisnuto_ = false;
  Pokazi(vodaTus, false);
  if (KontrolaEnergija::ubioIgru) return;
  StaviKapu(false);
  Poruka(dressCharacter, "GetActiveData");
  if (drzacPene) {
    for (GameObject* pena : drzacPene->children()) engine().Destroy(pena);
  } else {
    nasapunjan = false;
  }
  if (SapunCeoTransform) {
    SapunCeoTransform->transform().setPosition(pocetnaPozicijaSapuna);
    SapunCeoTransform->transform().setLocalEulerAngles(pocetnaRotacijaSapuna);
  }
  if (TusCeoTransform) TusCeoTransform->transform().setPosition(pocetnaPozicijaTusa);
}

// The cap rides on the pet's head, so that it moves with every reaction and with the pet's size.
void TusiranjeSoba::StaviKapu(bool na) {
  if (!kapa) return;
  if (!na) {
    kapa->SetActive(false);
    // mestoKape_ is set only once the cap has been moved to the head; before that there is no
    // parent to give back.
    if (mestoKape_) kapa->SetParent(mestoKape_);
    return;
  }
  if (glava) {
    // Recorded only the first time and before the move, otherwise a later call could store the
    // head itself as the cap's home.
    if (!mestoKape_) mestoKape_ = kapa->parent();
    kapa->SetParent(glava);
    // Position, tilt and scale are local, so they are set after the cap has its new parent.
    // Without a head object the cap is simply shown where it is.
    kapa->transform().setLocalPosition(kapaNaGlavi);
    kapa->transform().setLocalEulerAngles({});
    kapa->transform().setLocalScale(velicinaKape);
  }
  kapa->SetActive(true);
}

void TusiranjeSoba::PodesiModel() {
  if (podModel) podModel->PodesiModelTusiranje();
}

void TusiranjeSoba::UpaliBlinkanjeStrelice() {
  if (strelicaAnim) strelicaAnim->SetBool("treperiDugme", true);
}

void TusiranjeSoba::UpaliKupatiloSobu() {
  Poruka("Komunikacija", "Reklame", std::string("exit_shower"));
  if (kontrolaZvuka) {
    // Everything is silenced first, because the exit sound would be cut off if it started earlier.
    kontrolaZvuka->ZaustaviSveZvuke();
    kontrolaZvuka->PustiZvukInterface(kZvukIzlaz);
  }
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuKupatilo();
}

// ---------------------------------------------------------------- hints

void TusiranjeSoba::SakrijHintove() {
  Pokazi(Hand1, false);
  Pokazi(Hand2, false);
}

void TusiranjeSoba::PrikaziHint() {
  // Once the pet is washed no hint appears until the room is shown again, even though the routine
  // keeps running.
  if (washed) return;
  // The second hand needs a soaped pet and a visible shower; in any other case the first hand is
  // shown.
  const bool tus = TusCeoTransform && TusCeoTransform->activeInHierarchy() && nasapunjan;
  Pokazi(tus ? Hand2 : Hand1, true);
}

void TusiranjeSoba::PokreniHintove() {
  // The old routine is stopped first, so the waiting starts over and two loops never switch the
  // hands against each other.
  StopRoutine("Hintovi");
  StartRoutine("Hintovi", Hintovi());
}

void TusiranjeSoba::ZaustaviHintove() { StopRoutine("Hintovi"); }

Routine TusiranjeSoba::Hintovi() {
  // The first hint comes after kPrviHint. From then on a hint stays for kHintTraje and is gone for
  // timeStep, until the routine is stopped.
  timeStep = kPrviHint;
  co_await Wait(kPrviHint);
  timeStep = kHintPauza;
  PrikaziHint();
  for (;;) {
    co_await Wait(kHintTraje);
    SakrijHintove();
    co_await Wait(timeStep);
    PrikaziHint();
  }
}

// ---------------------------------------------------------------- the finger

std::string TusiranjeSoba::Ime2D(Vec2 ekran) const {
  return HudCamera ? ClickGate::ImeObjektaKamere(*HudCamera, ekran) : "";
}

// The shower's scene ray has no length limit.
std::string TusiranjeSoba::Ime3D(Vec2 ekran) const {
  if (!MainCamera) return "";
  const Ray ray = MainCamera->ScreenPointToRay({ekran.x, ekran.y, Physics::kTapStart});
  RaycastHit hit;
  // Only layers that the camera draws and that are also in the default raycast set can be hit.
  const int slojevi = MainCamera->cullingMask & Physics::kDefaultRaycastLayers;
  if (!ClickGate::Raycast(ray.origin, ray.direction, hit, Physics::kInfinity, slojevi)) return "";
  return hit.name();
}

void TusiranjeSoba::Update() {
  // The touch that brought the room up belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  // Runs every frame, pressed or not, because the reward check sits at its end. It must come
  // before the release, which clears the PoceoTus and nasapunjan that the rinse reward looks at.
  Vuci(ekran);
  if (in.BackPressed()) NazadTaster();
  if (in.GetMouseButtonUp()) Otpustanje(ekran);
}

void TusiranjeSoba::Pritisak(Vec2 ekran) {
  // An ignored press leaves pritisnuto_ false, so its release does nothing either.
  if (Konstante::dialogActive || Konstante::drawerActive) return;
  pritisnuto_ = true;
  SakrijHintove();
  ZaustaviHintove();
  hud_ = Ime2D(ekran);
  scena_.clear();
  if (!hud_.empty()) {
    // Otpustanje takes this flag off again, wherever the finger is lifted.
    TapPattern::SetPressedFlag(engine(), hud_, true);
    return;
  }
  scena_ = Ime3D(ekran);
  if (scena_ == "Sapunce" && SapunCeoTransform) {
    pocetnaPozicijaSapuna = SapunCeoTransform->transform().position();
    pocetnaRotacijaSapuna = SapunCeoTransform->transform().localEulerAngles();
    // Without this the first frame's speed would include the jump from where the previous drag
    // ended.
    zadnjaPozicijaSapuna_ = pocetnaPozicijaSapuna;
    if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
    PoceoSapun = true;
    brzinaKretanja = 0;
    Pokazi(senkaSundjer, false);
    Ljubimac("TrljaSapunom");
  } else if (scena_ == "TUSSS" && TusCeoTransform) {
    pocetnaPozicijaTusa = TusCeoTransform->transform().position();
    // Must come before the shower loop starts, or it would silence that too.
    if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
    PoceoTus = true;
    Ljubimac("TusiraSe");
    // Starts the washing state that Opran ends after a full rinse, and StaoPranje after a broken
    // one or when the room is hidden.
    if (energije) energije->KrecePranje();
    Pokazi(vodaTus, true);
    if (kontrolaZvuka) kontrolaZvuka->PustiLoop(kZvukTus);
  } else if (scena_.empty() && !nasapunjan) {
    drziPristisnuto = true;
    StopRoutine("PratiPrstPosle");
    StartRoutine("PratiPrstPosle", PratiPrstPosle());
  }
}

Routine TusiranjeSoba::PratiPrstPosle() {
  // A shorter touch never starts the following animation: the release clears drziPristisnuto and
  // stops this routine.
  co_await Wait(kPratiPosle);
  if (!drziPristisnuto) co_return;
  pratiGlavom = true;
  Ljubimac("ZaustaviCekanje", 0);
  // Hunger goes before boredom when both are set.
  Ljubimac("PustiAnimZaPracenjePrstom",
           Konstante::gladanJe ? kPratiGladan : Konstante::smorenJe ? kPratiSmoren : kPrati);
}

Vec3 TusiranjeSoba::TrenutniNagib() const {
  // While the sponge is off the pet it keeps one tilt; over the pet the tilt depends on which side
  // of x = 1 it is.
  if (SundjerVan || !SapunCeoTransform) return kNagibVan;
  return SapunCeoTransform->transform().position().x < 1 ? kNagibLevo : kNagibDesno;
}

void TusiranjeSoba::Vuci(Vec2 ekran) {
  if (PoceoSapun && SapunCeoTransform && MainCamera) {
    Transform& t = SapunCeoTransform->transform();
    Vec3 p = MainCamera->ScreenToWorldPoint({ekran.x, ekran.y, dubinaSundjera});
    // The depth is fixed after the conversion, so the sponge slides in one plane whatever depth
    // was used to project the finger.
    p.z = zSundjera;
    t.setPosition(p);
    const Vec3 cilj = TrenutniNagib();
    const Vec3 sada = t.localEulerAngles();
    // Each axis closes a tenth of the remaining angle per frame, the short way round: from 350
    // towards 10 the next value is 352.
    t.setLocalEulerAngles({sada.x + RazlikaUgla(sada.x, cilj.x) * kNagibKorak,
                           sada.y + RazlikaUgla(sada.y, cilj.y) * kNagibKorak,
                           sada.z + RazlikaUgla(sada.z, cilj.z) * kNagibKorak});
    const float dt = float(time().deltaTime());
    const float put = std::hypot(p.x - zadnjaPozicijaSapuna_.x, p.y - zadnjaPozicijaSapuna_.y);
    // Moving 0.2 units in 0.02 seconds gives 0.2 * 0.05 / 0.02 = 0.5. A frame with no elapsed time
    // counts as standing still and avoids a division by zero.
    brzinaKretanja = dt > 0 ? put * kBrzinaFaktor / dt : 0;
    zadnjaPozicijaSapuna_ = p;
    Pena();
  }
  if (PoceoTus && !PoceoSapun && TusCeoTransform && MainCamera) {
    Vec3 p = MainCamera->ScreenToWorldPoint({ekran.x, ekran.y, dubinaTusa});
    // The scene data must keep tusMin at or below tusMax on both axes, since std::clamp is
    // undefined otherwise.
    p.x = std::clamp(p.x, tusMin.x, tusMax.x);
    p.y = std::clamp(p.y, tusMin.y, tusMax.y);
    p.z = zTusa;
    TusCeoTransform->transform().setPosition(p);
  }
  if (drziPristisnuto && HudCamera && pozicijaUsta) {
    const Vec3 prst = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, dubinaPrsta});
    const Vec3 usta = pozicijaUsta->transform().position();
    // Sent from the first frame of the hold, before PratiPrstPosle has started the animation that
    // goes with it. A finger 3 units right of the mouth sends 2.
    Ljubimac("PratiPrstVod", (prst.x - usta.x) / kPratiDeljenje);
    Ljubimac("PratiPrstUsp", (prst.y - usta.y) / kPratiDeljenje);
  }
  if (!drziPristisnuto) Novcici();
}

// Expects SapunCeoTransform to be set, which Vuci has checked. The field's edges count as outside.
// Leaving the field stops the rubbing sound, and the next blob made starts it again.
void TusiranjeSoba::Pena() {
  const Vec3 p = SapunCeoTransform->transform().position();
  const bool uPoju = p.x > minXPena && p.x < maxXPena && p.y > minVisinaPena && p.y < maxVisinaPena;
  if (!uPoju) {
    SundjerVan = true;
    if (kontrolaZvuka) kontrolaZvuka->ZaustaviJedanZvuk(kZvukSapun);
    return;
  }
  ++brojac;
  // brojac counts only frames inside the field, and one in kSvakiKadar may add a blob. The sponge
  // must also be moving and the foam below its limit.
  if (brojac % kSvakiKadar != 0 || !(brzinaKretanja > 0) || BrojPena() >= kMaxPena) return;
  SundjerVan = false;
  if (NapraviPenu() && kontrolaZvuka) kontrolaZvuka->PustiLoop(kZvukSapun);
}

int TusiranjeSoba::BrojPena() const { return drzacPene ? int(drzacPene->children().size()) : 0; }

GameObject* TusiranjeSoba::NapraviPenu() {
  if (!drzacPene || !SapunCeoTransform) return nullptr;
  if (penaPrefab.empty()) {
    Log::Warning("TusiranjeSoba: no foam blob templates");
    return nullptr;
  }
  Random& r = GameRandom(engine());
  // The count serves as an exclusive upper bound, so the index stays inside the list; the empty
  // list was turned away above.
  GameObject* sablon = penaPrefab[size_t(r.Range(0, int(penaPrefab.size())))];
  if (!sablon) return nullptr;
  GameObject* pena = engine().scenes().Clone(*sablon, drzacPene);
  if (!pena) return nullptr;
  const Vec3 s = SapunCeoTransform->transform().position();
  const float z = drzacPene->transform().position().z;
  // The blob takes the sponge's x and y but the holder's depth, so the foam lies in one layer,
  // shifted by pomakPene.
  pena->transform().setPosition(Vec3{s.x, s.y, z} + pomakPene);
  // The foam faces the camera untilted: a round puff looks the same turned, and a turned shape
  // takes the slow way through the software renderer, a hundred blobs of them a frame.
  pena->transform().setLocalEulerAngles({});
  pena->SetActive(true);
  if (!pena->children().empty()) {
    const Vec2 raspon = velikaJe ? kVelicinaPeneVelika : kVelicinaPene;
    const float f = r.Range(raspon.x, raspon.y);
    // The scale goes on the blob's first child, not on the blob itself, and is the same on all
    // axes.
    pena->children().front()->transform().setLocalScale({f, f, f});
  }
  return pena;
}

void TusiranjeSoba::Novcici() {
  const int pene = BrojPena();
  // Paid while the shower is still held, in the first frame that finds a soaped pet without foam.
  if (PoceoTus && pene == 0 && prljavJe && nasapunjan && !dodatiNovcicZaTusiranje) {
    dodatiNovcicZaTusiranje = true;
    Plati();
  }
  // The ordinary limit needs one blob more than kPenaZaNovcice, the big one exactly
  // kPenaZaNovciceVelikaKuca.
  const int prag = velikoKuceTusiranje ? kPenaZaNovciceVelikaKuca : kPenaZaNovcice + 1;
  if (PoceoSapun && prljavJe && !dodajNovciceZaSapun && pene >= prag) {
    // Set before paying; this check runs every frame and would otherwise pay again in the next
    // one.
    dodajNovciceZaSapun = true;
    Plati();
  }
}

void TusiranjeSoba::Plati() {
  if (novcicEfekat) {
    // Off and on again, so the coin effect restarts when the second reward follows the first.
    novcicEfekat->SetActive(false);
    novcicEfekat->SetActive(true);
  }
  if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(kNovcici);
}

void TusiranjeSoba::NazadTaster() {
  // With a dialog open the key does nothing here. Otherwise it closes one thing per press: the
  // advert, then the share screen, and only when neither is up the room itself.
  if (Konstante::dialogActive) return;
  if (Konstante::Chartboost) {
    Poruka("Komunikacija", "SkloniChartboost");
  } else if (GameObject* share = engine().Find("7ShareSlikeEkran"); share && share->activeInHierarchy()) {
    Poruka("TakeScreenShotDrugeScene", "UgasiShareEkran", std::string("dsds"));
  } else {
    UpaliKupatiloSobu();
  }
}

void TusiranjeSoba::Otpustanje(Vec2 ekran) {
  if (!pritisnuto_) return;
  pritisnuto_ = false;
  PokreniHintove();
  drziPristisnuto = false;
  StopRoutine("PratiPrstPosle");
  if (!hud_.empty()) {
    const std::string dugme = hud_;
    // Emptied before the click is handled, because the close button leads out of the room.
    hud_.clear();
    // The button acts only if the finger is lifted on the same one it pressed.
    if (Ime2D(ekran) == dugme) KlikNa2DObjekat(dugme);
    TapPattern::SetPressedFlag(engine(), dugme, false);
    return;
  }
  if (PoceoSapun) {
    PoceoSapun = false;
    Pokazi(senkaSundjer, true);
    if (SapunCeoTransform) {
      SapunCeoTransform->transform().setPosition(pocetnaPozicijaSapuna);
      SapunCeoTransform->transform().setLocalEulerAngles(pocetnaRotacijaSapuna);
    }
    // One blob is enough to count as soaped. A later rub that adds nothing does not take it back.
    if (BrojPena() >= 1) nasapunjan = true;
    if (kontrolaZvuka) kontrolaZvuka->ZaustaviJedanZvuk(kZvukSapun);
    Ljubimac("ResetujIdleBrojace");
    Ljubimac("PustiIdle", std::string("Zavrsio Sapun"));
  } else if (PoceoTus) {
    PoceoTus = false;
    PodesiModel();
    if (TusCeoTransform) TusCeoTransform->transform().setPosition(pocetnaPozicijaTusa);
    Pokazi(vodaTus, false);
    if (kontrolaZvuka) {
      kontrolaZvuka->ZaustaviJedanZvuk(kZvukTus);
      kontrolaZvuka->ZaustaviJedanZvuk(kZvukTus2);
    }
    // The wash is complete only if the pet was soaped and no foam is left. Running the shower over
    // an unsoaped pet, or letting go with foam remaining, counts as interrupted, and a remaining
    // nasapunjan lets the next rinse finish the job.
    if (BrojPena() == 0 && nasapunjan) {
      nasapunjan = false;
      ZavrsiPranje();
    } else {
      Ljubimac("PrekinuoTusiranjeIliSapunjanje");
      if (energije) energije->StaoPranje();
    }
  } else if (pratiGlavom) {
    pratiGlavom = false;
    Ljubimac("PustiIdle", std::string("PratioGlavom"));
  } else if (!scena_.empty() && Ime3D(ekran) == scena_) {
    // Unlike the bathroom's, these taps do not wait for a blocking pet animation.
    KlikNa3DObjekat(scena_);
  }
  scena_.clear();
}

void TusiranjeSoba::ZavrsiPranje() {
  UpaliBlinkanjeStrelice();
  Ljubimac("KadSeOkupa");
  if (energije) energije->Opran();
  // Otpustanje has already restarted the hint routine by now; this flag is what keeps its hands
  // hidden.
  washed = true;
  SakrijHintove();
}

void TusiranjeSoba::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "CloseDuggme") {
    UpaliKupatiloSobu();
  } else if (ime == "ScreenshotDugme") {
    Ljubimac("PustiIdle", std::string());
    if (kontrolaZvuka) kontrolaZvuka->PustiZvukInterface(kZvukSlikanje);
    Poruka(screenShootKontroler, "Slikaj");
  }
}

void TusiranjeSoba::KlikNa3DObjekat(const std::string& ime) {
  // The ears do nothing here; the head answers only while no foam is on the pet.
  if (JeGlava(ime) && BrojPena() == 0) Ljubimac("KlikNaGlavu");
}

}  // namespace bamboo
