/*
 * Runs the teeth-cleaning game by turning the finger's press, drag and release into the handling
 * of a brush and a suction tool. OnEnable reads the stored meter and decides whether the visit is
 * dirty. Pritisak picks a tool by collider name, the Vuci methods move it and cast a ray from its
 * tip, and the Dodir methods turn contact into foam, progress or a message to a food bit. Brushing
 * scores only once DaLiSisaljka reports no bits left. Pusti and OnDisable both put the tools back
 * and remove the foam, and Pusti restarts the hint timers that Pritisak stopped.
 */
#include "rooms/teeth/KontrolaPranjaZuba.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bridge/Komunikacija.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "engine/render/Text.h"
#include "core/state/KeyStore.h"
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
#include "engine/render/Renderer.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/teeth/ZalepiDesnoCasa.h"
#include "rooms/teeth/zalepiLevoCasa.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaPranjaZuba);

namespace {

// Local poses of the suction head: the Kuci pair is used while the tool rests, kGlavaSisaljkeUzeta
// while it is held.
constexpr Vec3 kGlavaSisaljkeKuci{-0.0053f, 0.0265f, -0.0021f};
constexpr Vec3 kGlavaSisaljkeUgaoKuci{-9.019f, 25.5979f, 8.2115f};
// The same orientation as the suction head's resting angle, since 350.981 - 360 = -9.019.
constexpr Vec3 kGlavaCetkiceUgaoKuci{350.981f, 25.5979f, 8.2115f};
constexpr Vec3 kGlavaSisaljkeUzeta{0, -0.01f, 0};
// Multiplied by the frame time to give the Lerp factor of the brush's tilt: a 0.02 s frame covers
// 0.2 of the way to the target.
constexpr float kBrzinaNagiba = 10;
constexpr float kKorakBrzine = 0.05f;
constexpr float kDeljenjeUsta = 1.5f;
constexpr int kSvakiPeti = 5;

// The names must match the mouth colliders exactly, because NadjiZonu compares whole strings. The
// two middle zones get larger foam and are the ones that grow further for velikiModel.
const std::array<KontrolaPranjaZuba::Zona, 6> kZone{{
    {"UstaKolDoleDesno", 0.1f, 0.2f, false, {0, 0, 0.2f}},
    {"UstaKolDoleSredina", 0.15f, 0.25f, true, {0, 0, -0.05f}},
    {"UstaKolDoleLevo", 0.1f, 0.2f, false, {0, 0.1f, 0.2f}},
    {"UstaKolGoreLevo", 0.1f, 0.2f, false, {0, 0, 0}},
    {"UstaKolGoreDesno", 0.1f, 0.2f, false, {0, 0, 0}},
    {"UstaKolGoreSredina", 0.15f, 0.25f, true, {0, 0, -0.15f}},
}};

bool Sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

// Accepts null, so a scene reference that is not set simply shows nothing.
void Prikazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Null for a null object and for one without children, so callers need a single check.
GameObject* PrvoDete(GameObject* o) { return o && !o->children().empty() ? o->children().front() : nullptr; }

Animator* AnimatorAlata(GameObject* alat) { return alat ? alat->GetComponent<Animator>() : nullptr; }

// The object a ray from the tool tip along +z meets first, or null.
GameObject* IspodVrha(GameObject* vrh) {
  if (!vrh) return nullptr;
  RaycastHit hit;
  if (!ClickGate::Raycast(vrh->transform().position(), {0, 0, 1}, hit)) return nullptr;
  return hit.gameObject();
}

}  // namespace

// The height bands meet at 0.083, which belongs to the lower one, and each is split at x 101. For
// example x 100 and y 0.07 give {-0.4, -0.8, 0.4, 0}. Anything outside the bands gets the same
// tilt as an x out of range. Note that x is in world space while y is the brush's local height.
Quaternion KontrolaPranjaZuba::NagibCetkice(float x, float y) {
  if (x <= 99 || x > 102.4f) return {-0.6f, -0.7f, 0.2f, -0.2f};
  if (y > 0.083f && y < 0.115f) return x < 101 ? Quaternion{-0.6f, -0.7f, 0.4f, 0.1f} : Quaternion{-0.7f, -0.7f, 0, -0.2f};
  if (y > 0.055f && y <= 0.083f) return x < 101 ? Quaternion{-0.4f, -0.8f, 0.4f, 0} : Quaternion{-0.7f, -0.5f, 0.3f, -0.4f};
  return {-0.6f, -0.7f, 0.2f, -0.2f};
}

// The pointer leads into the constant table, so callers may keep it but must not delete it.
const KontrolaPranjaZuba::Zona* KontrolaPranjaZuba::NadjiZonu(const std::string& ime) {
  for (const Zona& z : kZone)
    if (ime == z.ime) return &z;
  return nullptr;
}

// granica is bound together with the references, so the scrubbing threshold can differ from the
// header's default.
void KontrolaPranjaZuba::Bind(FieldBinder& b) {
  b("animacijePranjeZuba", animacijePranjeZuba)("kontrolaNovcica", kontrolaNovcica)("kojiZvuk", kojiZvuk);
  b("HudCamera", HudCamera)("CetkicaCelaTransform", CetkicaCelaTransform)("SisaljkaCelaTransform", SisaljkaCelaTransform);
  b("vrhCetkice", vrhCetkice)("vrhSisaljke", vrhSisaljke)("pozicijaUsta", pozicijaUsta);
  b("okoLevoOriginal", okoLevoOriginal)("okoDesnoOriginal", okoDesnoOriginal)("okoLevo", okoLevo)("okoDesno", okoDesno);
  b("komadiciHrane", komadiciHrane)("strokaMaterijal", strokaMaterijal)("penaPasta", penaPasta)("drzacPene", drzacPene);
  b("Hand", Hand)("HandSisaljka", HandSisaljka)("sisaljkaAnimator", sisaljkaAnimator)("efekatSisaljke", efekatSisaljke);
  b("efekatKadOpereZube", efekatKadOpereZube)("novcicEfekat", novcicEfekat)("blizinaLookAt", blizinaLookAt);
  b("velikiModel", velikiModel)("polumerZenice", polumerZenice)("granica", granica);
}

// Here "komadici" is a yes or no for bits still showing, while "pena" is a real count of foam
// blobs.
void KontrolaPranjaZuba::InspectExtra(nlohmann::json& out) const {
  out["cistoca"] = cistoca;
  out["prljaviSuMuZubi"] = prljaviSuMuZubi;
  out["brojac"] = brojac;
  out["UzeoCetkicu"] = UzeoCetkicu;
  out["UzeoSisaljku"] = UzeoSisaljku;
  out["prviPutSisaljka"] = prviPutSisaljka;
  out["dodajNovcicPoslePranja"] = dodajNovcicPoslePranja;
  out["prekoGranice"] = prekoGranice;
  out["brzinaKretanja"] = brzinaKretanja;
  out["komadici"] = DaLiSisaljka();
  out["zavrsio"] = DaLiJeZavrsioPranjeZuba();
  out["pena"] = brojPena();
}

// ---------------------------------------------------------------- small helpers

void KontrolaPranjaZuba::Zvuk(int n) {
  if (kojiZvuk) kojiZvuk->PustiZvuk(n);
}

void KontrolaPranjaZuba::ZaustaviZvuk(int n) {
  if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(n);
}

// Repaints every sprite in the subtree, root included, walking it with an explicit stack. Red,
// green and blue come from pomocnaBoja, so OnEnable has to load that colour before the first call.
void KontrolaPranjaZuba::PodesiTint(float alfa) {
  if (!strokaMaterijal) return;
  Color c = pomocnaBoja;
  c.a = alfa;
  std::vector<GameObject*> red{strokaMaterijal};
  while (!red.empty()) {
    GameObject* o = red.back();
    red.pop_back();
    for (auto* r : o->GetComponents<SpriteRenderer>()) r->color = c;
    for (GameObject* d : o->children()) red.push_back(d);
  }
}

// Returns the colour of the first sprite found, looking at a parent before its children. Without
// any sprite the current pomocnaBoja is kept.
Color KontrolaPranjaZuba::BojaPrljavstine() const {
  std::vector<GameObject*> red;
  if (strokaMaterijal) red.push_back(strokaMaterijal);
  while (!red.empty()) {
    GameObject* o = red.back();
    red.pop_back();
    if (auto* r = o->GetComponent<SpriteRenderer>()) return r->color;
    for (GameObject* d : o->children()) red.push_back(d);
  }
  return pomocnaBoja;
}

// The original and the following pair of eyes are switched oppositely, so the two are not drawn
// over each other.
void KontrolaPranjaZuba::PrikaziOci(bool prate) {
  Prikazi(okoLevoOriginal, !prate);
  Prikazi(okoDesnoOriginal, !prate);
  Prikazi(okoLevo, prate);
  Prikazi(okoDesno, prate);
}

// The shape-drawn eyes turn by moving their pupils towards the point, the nearer the point (in
// depth) the further.
void KontrolaPranjaZuba::GledajU(Vec3 cilj) {
  for (GameObject* oko : {okoLevo, okoDesno}) {
    GameObject* zenica = PrvoDete(oko);
    if (!zenica) continue;
    Vec3 o = oko->transform().position();
    Vec3 d = cilj - o;
    // The floor keeps n above zero even when the target coincides with the eye. With an offset of
    // (1, 0, 1), n is about 1.414 and a radius of 0.09 moves the pupil about 0.064 sideways. The
    // shift cannot exceed polumerZenice, because the sideways distance is never larger than n.
    float dubina = std::max(std::fabs(d.z), 0.001f);
    float n = std::sqrt(d.x * d.x + d.y * d.y + dubina * dubina);
    Vec3 lok = zenica->transform().localPosition();
    zenica->transform().setLocalPosition({polumerZenice * d.x / n, polumerZenice * d.y / n, lok.z});
  }
}

// Makes the mouth follow the tool tip: a tip 0.3 to the right of pozicijaUsta gives a horizontal
// value of 0.3 / 1.5 = 0.2.
void KontrolaPranjaZuba::Usta(GameObject* vrh) {
  if (!vrh || !pozicijaUsta || !animacijePranjeZuba) return;
  Vec3 v = vrh->transform().position(), u = pozicijaUsta->transform().position();
  animacijePranjeZuba->PodesiPomeranjeUstaVodoravno((v.x - u.x) / kDeljenjeUsta);
  animacijePranjeZuba->PodesiPomeranjeUstaUspravno((v.y - u.y) / kDeljenjeUsta);
}

int KontrolaPranjaZuba::brojPena() const { return drzacPene ? int(drzacPene->children().size()) : 0; }

void KontrolaPranjaZuba::UnistiPenu() {
  if (!drzacPene) return;
  // Iterates over a copy, because SetParent takes each blob out of the holder's own child list
  // during the loop.
  for (GameObject* p : std::vector<GameObject*>(drzacPene->children())) {
    p->SetParent(nullptr);  // gone from the holder at once; destroyed at the end of the frame
    engine().Destroy(p);
  }
}

void KontrolaPranjaZuba::DodajNovcice() {
  // Switching off first makes the effect start again when it is still on from an earlier reward.
  Prikazi(novcicEfekat, false);
  Prikazi(novcicEfekat, true);
  if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(kNagrada);
}

// ---------------------------------------------------------------- entering and leaving

void KontrolaPranjaZuba::OnEnable() {
  // Remembered so that Update can ignore input for the rest of this frame.
  upaljenFrame_ = time().frameCount();
  if (kojiZvuk) kojiZvuk->ZaustaviSveZvuke();
  PrikaziOci(false);
  Prikazi(Hand, false);
  Prikazi(HandSisaljka, false);
  timeStep = 5;
  PokreniRutinu("RasporedRuke", RasporedRuke());
  Prikazi(efekatKadOpereZube, false);
  dodajNovcicPoslePranja = false;
  UzeoCetkicu = UzeoSisaljku = false;

  // The resting angles have to be read before a tool is picked up and tilted; Pusti and
  // VratiAlateKuci restore exactly these.
  if (CetkicaCelaTransform) pocetRot = CetkicaCelaTransform->transform().localEulerAngles();
  if (SisaljkaCelaTransform) pocetRotSisaljka = SisaljkaCelaTransform->transform().localEulerAngles();

  // Cleared before the lookup so that a failed search leaves null and not a pointer from an
  // earlier visit.
  kom = nullptr;
  if (GameObject* k = engine().Find("Komunikacija")) kom = k->GetComponent<Komunikacija>();
  if (kom) kom->LogujFlurryDogadjaj("UsaoUPranjeZuba");

  // Must come before PodesiTint below, which repaints the sprites from this colour.
  pomocnaBoja = BojaPrljavstine();
  // With nothing stored the default is the full value, so the visit counts as clean. A stored 19
  // is dirty and 20 is clean.
  const int zubi = KeyStore::GetInt(kKljucZubi, kPunaCistoca);
  zubiNaUlazu = zubi;
  prljaviSuMuZubi = zubi < kPragPrljavih;
  Konstante::prljaviZubi = prljaviSuMuZubi;
  if (prljaviSuMuZubi) {
    // A dirty visit restarts at 0 whatever the meter said; zubiNaUlazu keeps the old value as the
    // floor for later writes.
    cistoca = 0;
  } else {
    cistoca = kPunaCistoca;
    // With no bits showing, DaLiSisaljka is already false, so a flag left set would let
    // ProveriKomadiceOpet pay for bits that were never removed.
    prviPutSisaljka = false;
  }
  for (GameObject* k : komadiciHrane) Prikazi(k, prljaviSuMuZubi);
  PodesiTint(prljaviSuMuZubi ? 1.0f : 0.0f);

  if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("pranje");
  if (prljaviSuMuZubi) PokreniRutinu("AnimirajCetkicuEnum", AnimirajCetkicuEnum(kCekanjeNaznake));
}

void KontrolaPranjaZuba::OnDisable() {
  if (kojiZvuk) {
    // Silence comes first so that the exit sound is not among the sounds being stopped.
    kojiZvuk->ZaustaviSveZvuke();
    kojiZvuk->PustiZvukInterface(kZvukIzlaz);
  }
  for (GameObject* k : komadiciHrane) Prikazi(k, false);
  if (kom) kom->Reklame("exit_teeth");
  UnistiPenu();
  // Clearing both flags keeps a tool from being dragged on the next visit if the room closes while
  // the finger is down.
  UzeoCetkicu = UzeoSisaljku = false;
  Prikazi(efekatSisaljke, false);
  VratiAlateKuci();
}

// The static pocPozCetkice values of the two cup classes are world positions. They are not this
// class's own pocPozCetkice and pocPozSisaljke, which are local positions a tool jumps to when
// picked up.
void KontrolaPranjaZuba::VratiAlateKuci() {
  if (CetkicaCelaTransform) {
    CetkicaCelaTransform->transform().setPosition(zalepiLevoCasa::pocPozCetkice);
    CetkicaCelaTransform->transform().setLocalEulerAngles(pocetRot);
  }
  if (SisaljkaCelaTransform) {
    SisaljkaCelaTransform->transform().setPosition(ZalepiDesnoCasa::pocPozCetkice);
    SisaljkaCelaTransform->transform().setLocalEulerAngles(pocetRotSisaljka);
    if (GameObject* glava = PrvoDete(SisaljkaCelaTransform)) glava->transform().setLocalPosition(kGlavaSisaljkeKuci);
  }
}

// ---------------------------------------------------------------- timers

// One pending instance of each timer: starting one again starts its wait afresh.
void KontrolaPranjaZuba::PokreniRutinu(const char* ime, Routine r) {
  StopRoutine(ime);
  StartRoutine(ime, std::move(r));
}

// Shows a pointing hand after 5 s for 7 s, then hides it for 11 s, so without a touch it appears
// at 5 s, 23 s, 41 s and so on. The choice between the hands is made anew each round from whether
// bits remain. Once the teeth are done the loop keeps running but shows nothing.
Routine KontrolaPranjaZuba::RasporedRuke() {
  timeStep = 5;
  co_await Wait(timeStep);
  for (;;) {
    if (!DaLiJeZavrsioPranjeZuba()) Prikazi(DaLiSisaljka() ? HandSisaljka : Hand, true);
    co_await Wait(7);
    Prikazi(Hand, false);
    Prikazi(HandSisaljka, false);
    timeStep = 11;
    co_await Wait(timeStep);
  }
}

Routine KontrolaPranjaZuba::AnimirajCetkicuEnum(double sekundi) {
  co_await Wait(sekundi);
  // Checked after the wait, because the teeth may have become clean in the meantime.
  if (!prljaviSuMuZubi || DaLiJeZavrsioPranjeZuba()) co_return;
  if (Animator* a = AnimatorAlata(DaLiSisaljka() ? SisaljkaCelaTransform : CetkicaCelaTransform)) {
    a->setEnabled(true);
    a->SetBool("param", false);
  }
  Zvuk(kZvukNaznaka);
}

// Runs on every press, also one that misses the tools. Both heads end in fixed resting poses, so a
// hint cut off halfway leaves no offset behind.
void KontrolaPranjaZuba::ZaustaviNaznakuAlata() {
  StopRoutine("AnimirajCetkicuEnum");
  ZaustaviZvuk(kZvukNaznaka);
  for (GameObject* alat : {CetkicaCelaTransform, SisaljkaCelaTransform}) {
    if (Animator* a = AnimatorAlata(alat)) {
      a->SetBool("param", true);
      a->setEnabled(false);
    }
  }
  if (GameObject* g = PrvoDete(SisaljkaCelaTransform)) {
    g->transform().setLocalPosition(kGlavaSisaljkeKuci);
    g->transform().setLocalEulerAngles(kGlavaSisaljkeUgaoKuci);
  }
  if (GameObject* g = PrvoDete(CetkicaCelaTransform)) {
    g->transform().setLocalPosition({0, 0, 0});
    g->transform().setLocalEulerAngles(kGlavaCetkiceUgaoKuci);
  }
}

// ---------------------------------------------------------------- the finger

void KontrolaPranjaZuba::Update() {
  // The touch that opened the room belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  Vec3 m = in.mousePosition();
  Vec2 ekran{m.x, m.y};
  // The order press, drag, release lets a tap that begins and ends in one frame still pick a tool
  // up and put it back.
  if (in.GetMouseButtonDown()) Pritisak(ekran);
  if (in.GetMouseButton()) {
    if (UzeoCetkicu) VuciCetkicu(ekran);
    if (UzeoSisaljku) VuciSisaljku(ekran);
  }
  if (in.GetMouseButtonUp()) Pusti();
}

void KontrolaPranjaZuba::Pritisak(Vec2 ekran) {
  ZaustaviNaznakuAlata();
  Prikazi(Hand, false);
  Prikazi(HandSisaljka, false);
  StopRoutine("RasporedRuke");
  Prikazi(efekatKadOpereZube, false);

  // Without a camera the name is empty, so neither tool is taken, though the hints above have
  // still been stopped.
  rez2dKamera = HudCamera ? ClickGate::ImeObjekta(*HudCamera, ekran) : "";
  if (rez2dKamera == "Cetkica" && CetkicaCelaTransform) {
    PrikaziOci(true);
    CetkicaCelaTransform->transform().setLocalPosition(pocPozCetkice);
    nagib_ = Quaternion::Euler(CetkicaCelaTransform->transform().localEulerAngles());
    UzeoCetkicu = true;
    if (animacijePranjeZuba) animacijePranjeZuba->PoceoPranjeZuba();
  } else if (rez2dKamera == "Sisaljka" && SisaljkaCelaTransform) {
    PrikaziOci(true);
    // Has to follow ZaustaviNaznakuAlata, which has just set this head to its resting pose.
    if (GameObject* g = PrvoDete(SisaljkaCelaTransform)) {
      g->transform().setLocalPosition(kGlavaSisaljkeUzeta);
      g->transform().setLocalEulerAngles({0, 0, 0});
    }
    SisaljkaCelaTransform->transform().setLocalPosition(pocPozSisaljke);
    UzeoSisaljku = true;
    Prikazi(efekatSisaljke, true);
    if (animacijePranjeZuba) animacijePranjeZuba->PoceoPranjeZuba();
    if (kojiZvuk) kojiZvuk->PustiLoop(kZvukSisaljka);
  }
}

void KontrolaPranjaZuba::VuciCetkicu(Vec2 ekran) {
  if (!CetkicaCelaTransform || !HudCamera) return;
  Transform& t = CetkicaCelaTransform->transform();
  // Taken before the move, because speed is measured on the brush and not on the finger. A finger
  // outside the box leaves the brush in place and the speed at 0.
  const Vec3 pre = t.position();
  const Vec3 p = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, kDubinaPrsta});
  if (kOkvirCetkice.Sadrzi(p)) {
    t.setPosition({p.x, p.y, kDubinaAlata});
    GledajU({p.x, p.y, kDubinaAlata - blizinaLookAt});
  }

  // The scrubbing sound starts on a rise above the threshold and stops when the brush slows down.
  const float dt = float(time().deltaTime());
  // Moving 0.3 units in a 0.02 s frame gives 0.3 * 0.05 / 0.02 = 0.75, above the default threshold
  // of 0.5. A frame time of zero counts as standing still and avoids the division.
  brzinaKretanja = dt > 0 ? Vec3::Distance(t.position(), pre) * kKorakBrzine / dt : 0;
  const double sada = time().time();
  // prekoGranice makes the sound start on the crossing and not on every fast frame. A slow frame
  // first only clears the flag; the stop comes on a later slow frame, once kPauzaZvuka has passed
  // since the last start.
  if (!prekoGranice) {
    if (brzinaKretanja > granica) {
      prekoGranice = true;
      if (sada - vremePoslednjegZvukaCetkice > kPauzaZvuka) {
        vremePoslednjegZvukaCetkice = sada;
        Zvuk(kZvukCetkanje);
      }
    } else if (sada - vremePoslednjegZvukaCetkice > kPauzaZvuka) {
      ZaustaviZvuk(kZvukCetkanje);
    }
  } else if (brzinaKretanja < granica) {
    prekoGranice = false;
  }

  const Vec3 svet = t.position();
  const Quaternion cilj = NagibCetkice(svet.x, t.localPosition().y);
  nagib_ = Quaternion::Lerp(Quaternion::Euler(t.localEulerAngles()), cilj, dt * kBrzinaNagiba);
  t.setLocalEulerAngles(nagib_.EulerAngles());

  // The ray is cast after the move and tilt, so contact is judged from the tip's position in this
  // frame.
  if (GameObject* pogodjen = IspodVrha(vrhCetkice)) DodirCetkice(pogodjen->name());
  Usta(vrhCetkice);
}

void KontrolaPranjaZuba::DodirCetkice(const std::string& ime) {
  if (!Sadrzi(ime, "UstaKol")) return;
  // Counts contact frames, not strokes, so a brush held still on the mouth advances it too. brojac
  // is shared with the suction tool and carries over between them.
  if (++brojac % kSvakiPeti != 0) return;
  const Zona* zona = NadjiZonu(ime);
  GameObject* pena = nullptr;
  if (penaPasta && drzacPene && vrhCetkice) {
    pena = engine().scenes().Clone(*penaPasta, drzacPene);
    pena->SetActive(true);
    const Vec3 vrh = vrhCetkice->transform().position();
    // The foam takes its depth from the holder, so blobs start in one plane whatever the depth of
    // the brush; the zone's offset then shifts them.
    const float dubina = drzacPene->transform().position().z;
    pena->transform().setPosition({vrh.x, vrh.y, dubina});
    pena->transform().setLocalEulerAngles(NagibCetkice(vrh.x, CetkicaCelaTransform->transform().localPosition().y)
                                              .Normalized()
                                              .EulerAngles());
    if (zona) {
      // A middle zone draws from 0.15 to 0.25, or in effect 0.2 to 0.3 with velikiModel.
      float s = GameRandom(engine()).Range(zona->skalaMin, zona->skalaMax);
      if (zona->veciZaVelikiModel && velikiModel) s += 0.05f;
      pena->transform().setLocalScale({s, s, s});
      pena->transform().setLocalPosition(pena->transform().localPosition() + zona->pomak);
    }
  }
  // Kept outside the foam block so that brushing scores even when no foam can be made. A mouth
  // collider missing from the table gives foam but no progress.
  if (zona) PogodjeniZubi();
}

void KontrolaPranjaZuba::PogodjeniZubi() {
  if (DaLiSisaljka()) return;  // the bits go first
  // Steps of 2 from 0 reach 34 after 17 scoring contacts, and the 18th is capped at 35. Without
  // the cap the equality test in DaLiJeZavrsioPranjeZuba would be missed.
  cistoca = std::min(cistoca + kKorakCistoce, kPunaCistoca);
  // The cast avoids integer division, which would keep the dirt opaque until the very end. At 14
  // of 35 the alpha is 0.6.
  PodesiTint(1.0f - float(cistoca) / kPunaCistoca);
  // The brushing starts from 0 however clean the teeth came in; the meter never goes below that.
  if (GameObject* e = engine().Find(KontrolaEnergija::kObjectName))
    if (auto* k = e->GetComponent<KontrolaEnergija>()) k->PodesiVrednostCistoceZuba(std::max(cistoca, zubiNaUlazu));
  if (DaLiJeZavrsioPranjeZuba() && prljaviSuMuZubi) {
    // Cleared on the contact that completes the brushing, so later contacts in the visit skip the
    // reward, and Pusti stops scheduling the tool hint.
    prljaviSuMuZubi = false;
    if (!dodajNovcicPoslePranja) {
      dodajNovcicPoslePranja = true;
      DodajNovcice();
    }
  }
}

void KontrolaPranjaZuba::VuciSisaljku(Vec2 ekran) {
  if (!SisaljkaCelaTransform || !HudCamera) return;
  Transform& t = SisaljkaCelaTransform->transform();
  const Vec3 p = HudCamera->ScreenToWorldPoint({ekran.x, ekran.y, kDubinaPrsta});
  if (kOkvirSisaljke.Sadrzi(p)) {
    t.setPosition({p.x, p.y, kDubinaAlata});
    GledajU({p.x, p.y, kDubinaAlata - blizinaLookAt});
  }
  // The tools live around x 100, so inside the drag box the animator gets a value between -2 and
  // 2.
  if (sisaljkaAnimator) sisaljkaAnimator->SetFloat("PozicijaSisaljka", t.position().x - 100);
  DodirSisaljke(IspodVrha(vrhSisaljke));
  Usta(vrhSisaljke);
}

void KontrolaPranjaZuba::DodirSisaljke(GameObject* pogodjen) {
  if (!pogodjen || !Sadrzi(pogodjen->name(), "komadici")) return;
  // Every fifth contact frame asks the bit to be sucked in; this class does not switch the bit off
  // itself.
  if (++brojac % kSvakiPeti != 0) return;
  pogodjen->SendMessage("UsisajSe", {}, SendMessageOptions::DontRequireReceiver);
}

void KontrolaPranjaZuba::Pusti() {
  // Timers restart after any release, even if no tool was held, because every press stops them.
  if (prljaviSuMuZubi) PokreniRutinu("AnimirajCetkicuEnum", AnimirajCetkicuEnum(kCekanjeNaznake));
  PokreniRutinu("RasporedRuke", RasporedRuke());
  // Read before the branches below clear the flags; the closing idle change depends on it.
  const bool drzao = UzeoCetkicu || UzeoSisaljku;
  if (UzeoCetkicu) {
    ZaustaviZvuk(kZvukCetkanje);
    PrikaziOci(false);
    UnistiPenu();
    UzeoCetkicu = false;
    prekoGranice = false;
    if (CetkicaCelaTransform) {
      CetkicaCelaTransform->transform().setPosition(zalepiLevoCasa::pocPozCetkice);
      CetkicaCelaTransform->transform().setLocalEulerAngles(pocetRot);
    }
    if (DaLiJeZavrsioPranjeZuba()) {
      if (animacijePranjeZuba) animacijePranjeZuba->OpraoZube();
      Prikazi(efekatKadOpereZube, true);
    }
  }
  if (UzeoSisaljku) {
    ZaustaviZvuk(kZvukSisaljka);
    PrikaziOci(false);
    UnistiPenu();
    UzeoSisaljku = false;
    Prikazi(efekatSisaljke, false);
    if (SisaljkaCelaTransform) {
      SisaljkaCelaTransform->transform().setPosition(ZalepiDesnoCasa::pocPozCetkice);
      SisaljkaCelaTransform->transform().setLocalEulerAngles(pocetRotSisaljka);
      if (GameObject* g = PrvoDete(SisaljkaCelaTransform)) g->transform().setLocalPosition(kGlavaSisaljkeKuci);
    }
    if (DaLiJeZavrsioPranjeZuba()) {
      if (animacijePranjeZuba) animacijePranjeZuba->OpraoZube();
      Prikazi(efekatKadOpereZube, true);
    } else if (!DaLiSisaljka() && prviPutSisaljka) {
      prviPutSisaljka = false;
      DodajNovcice();
    }
  }
  if (drzao && animacijePranjeZuba) {
    animacijePranjeZuba->ResetujZubiBrojac();
    animacijePranjeZuba->PustiIdle("pranje3");
  }
}

// ---------------------------------------------------------------- state questions

bool KontrolaPranjaZuba::DaLiSisaljka() const {
  // Null entries count as removed, and an empty list means there is nothing to suck up.
  return std::any_of(komadiciHrane.begin(), komadiciHrane.end(), [](GameObject* k) { return k && k->activeSelf(); });
}

bool KontrolaPranjaZuba::DaLiJeZavrsioPranjeZuba() const { return !DaLiSisaljka() && cistoca == kPunaCistoca; }

void KontrolaPranjaZuba::PrikaziDaSuCistiZubiIPustiZvuk() {
  Prikazi(efekatKadOpereZube, false);
  if (animacijePranjeZuba) animacijePranjeZuba->OpraoZube();
  Prikazi(efekatKadOpereZube, true);
}

void KontrolaPranjaZuba::ProveriKomadice() {
  // Checking now and again after the delay cannot pay twice, because the first payment clears
  // prviPutSisaljka.
  ProveriKomadiceOpet();
  // The bit that reported switches itself off only after its report.
  Invoke("ProveriKomadiceOpet", 0.3);
}

void KontrolaPranjaZuba::ProveriKomadiceOpet() {
  if (!DaLiSisaljka() && prviPutSisaljka) {
    prviPutSisaljka = false;
    DodajNovcice();
  }
}

}  // namespace bamboo
