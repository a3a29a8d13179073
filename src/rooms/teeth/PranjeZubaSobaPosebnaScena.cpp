/*
 * Opens and closes the teeth room and handles taps on its buttons and on the pet. OnEnable and
 * OnDisable switch the room's objects and the shared uPranjeZubaJe flag together. A tap counts
 * when press and release hit the same collider name: Pritisak stores the name, Otpustanje compares
 * it and passes it to the button or the pet handler. The back key takes the same path as the close
 * button.
 */
#include "rooms/teeth/PranjeZubaSobaPosebnaScena.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "pet/photo/ScreenShotKontroler.h"
#include "pet/pose/PodesavanjeModela.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PranjeZubaSobaPosebnaScena);

namespace {
constexpr float kPomakZraka = 4.71f;

bool Sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

// An empty string stands for both a missing camera and a ray that hits nothing.
std::string Ime(const Camera* kamera, Vec2 ekran, float duzina) {
  if (!kamera) return "";
  RaycastHit hit;
  if (!ClickGate::Raycast(kamera->ScreenPointToRay({ekran.x, ekran.y, kPomakZraka}), hit, duzina)) return "";
  return hit.name();
}
}  // namespace

void PranjeZubaSobaPosebnaScena::Bind(FieldBinder& b) {
  b("kontrolaProtoka", kontrolaProtoka)("podesiModel", podesiModel)("animacijePranjeZuba", animacijePranjeZuba);
  b("kojiZvuk", kojiZvuk)("screenShootKontroler", screenShootKontroler)("HudCamera", HudCamera);
  b("scenaKamera", scenaKamera)("objektiPranjeZuba", objektiPranjeZuba)("stvariZaSlikanje", stvariZaSlikanje);
}

void PranjeZubaSobaPosebnaScena::InspectExtra(nlohmann::json& out) const {
  out["uPranjeZubaJe"] = Konstante::uPranjeZubaJe;
  out["rez2dKamera"] = rez2dKamera;
}

// The interface camera is asked first, so a button drawn over the pet takes the tap.
std::string PranjeZubaSobaPosebnaScena::ImeIspod(Vec2 ekran) const {
  std::string ime = Ime(HudCamera, ekran, kDuzinaZraka);
  return ime.empty() ? Ime(scenaKamera, ekran, kDuzinaZraka) : ime;
}

void PranjeZubaSobaPosebnaScena::PrikaziStvariZaSlikanje(bool prikazi) {
  for (GameObject* o : stvariZaSlikanje)
    if (o) o->SetActive(prikazi);
}

void PranjeZubaSobaPosebnaScena::OnEnable() {
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  // Needed because leaving during a screenshot cancels PosleSlikanja, which would otherwise have
  // shown these objects again.
  PrikaziStvariZaSlikanje(true);
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveBubblove();
  Konstante::uPranjeZubaJe = true;
  if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("presao u pranje");
  if (podesiModel) podesiModel->PodesiModelPranjeZuba();
  UkljuciStvariZaPranjeZuba();
}

void PranjeZubaSobaPosebnaScena::OnDisable() {
  IskljuciStvariZaPranjeZuba();
  Konstante::uPranjeZubaJe = false;
  CancelInvoke("PosleSlikanja");
}

void PranjeZubaSobaPosebnaScena::UkljuciStvariZaPranjeZuba() {
  for (GameObject* o : objektiPranjeZuba)
    if (o) o->SetActive(true);
}

void PranjeZubaSobaPosebnaScena::IskljuciStvariZaPranjeZuba() {
  for (GameObject* o : objektiPranjeZuba)
    if (o) o->SetActive(false);
}

void PranjeZubaSobaPosebnaScena::UpaliKupatiloGlavnaScena() {
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(kZvukZatvori);
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuKupatilo();
}

// ---------------------------------------------------------------- taps

void PranjeZubaSobaPosebnaScena::Update() {
  // Skips the frame in which the room was enabled, so input from that frame does not act here.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  // While Konstante::Chartboost is set the key only asks for that to be removed, and an active
  // dialog blocks closing. Taps in the same frame are dropped.
  if (in.GetKeyUp(Input::kBackKey)) {
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find("Komunikacija"))
        k->SendMessage("SkloniChartboost", {}, SendMessageOptions::DontRequireReceiver);
    } else if (!Konstante::dialogActive) {
      KlikNa2DObjekat("CloseDugme");
    }
    return;
  }
  const Vec3 m = in.mousePosition();
  if (in.GetMouseButtonDown()) Pritisak({m.x, m.y});
  if (in.GetMouseButtonUp()) Otpustanje({m.x, m.y});
}

void PranjeZubaSobaPosebnaScena::Pritisak(Vec2 ekran) {
  rez2dKamera = ImeIspod(ekran);
  TapPattern::SetPressedFlag(engine(), rez2dKamera, true);
}

void PranjeZubaSobaPosebnaScena::Otpustanje(Vec2 ekran) {
  pom = ImeIspod(ekran);
  // Copied before the click runs, because a click may switch rooms and OnEnable clears
  // rez2dKamera.
  const std::string pritisnut = rez2dKamera;
  // Sliding to another object cancels the tap. Two misses compare equal as empty names, but match
  // no case in KlikNa3DObjekat.
  if (pom == pritisnut) {
    if (Sadrzi(pom, "Dugme"))
      KlikNa2DObjekat(pom);
    else
      KlikNa3DObjekat(pom);
  }
  // Releases the object that was pressed, not the one under the finger now, so a button does not
  // stay pressed after a slide.
  TapPattern::SetPressedFlag(engine(), pritisnut, false);
}

void PranjeZubaSobaPosebnaScena::KlikNa2DObjekat(std::string ime) {
  if (ime == "CloseDugme") {
    if (kojiZvuk) kojiZvuk->PustiZvukInterface(kZvukZatvori);
    UpaliKupatiloGlavnaScena();
  } else if (ime == "ScreenshotDugme") {
    if (animacijePranjeZuba) animacijePranjeZuba->PustiIdle("ScreenshotDugmepranje");
    if (kojiZvuk) kojiZvuk->PustiZvukInterface(kZvukSlikaj);
    ScreenShotKontroler::izPranjaZuba = true;
    // Hidden before Slikaj so that these objects stay out of the picture.
    PrikaziStvariZaSlikanje(false);
    if (screenShootKontroler) screenShootKontroler->Slikaj();
    // The capture is taken within a few frames; the interface comes back right after it.
    Invoke("PosleSlikanja", 0.25);
  } else if (ime == "CoinsHolderDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaCoins();
  } else if (ime == "DiamondsHolderDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
  }
}

void PranjeZubaSobaPosebnaScena::PosleSlikanja() { PrikaziStvariZaSlikanje(true); }

// Eyes, ears and head need the exact name. Mouth parts match on a fragment, so "UstaKolGoreLevo"
// and any name containing "komadici" all lead to PipanjeUsta.
void PranjeZubaSobaPosebnaScena::KlikNa3DObjekat(std::string ime) {
  if (!animacijePranjeZuba) return;
  if (ime == "DesnoOkoKoliderZaKlik")
    animacijePranjeZuba->BrknuoUDesnoOko();
  else if (ime == "LevoOkoKoliderZaKlik")
    animacijePranjeZuba->BrknuoULevoOko();
  else if (ime == "GlavaKol")
    animacijePranjeZuba->SamoUdaracUGlavu();
  else if (ime == "LevoUvoKol")
    animacijePranjeZuba->LevoUvo();
  else if (ime == "DesnoUvoKol")
    animacijePranjeZuba->DesnoUvo();
  else if (Sadrzi(ime, "GrizZaKlik") || Sadrzi(ime, "UstaKol") || Sadrzi(ime, "komadici"))
    animacijePranjeZuba->PipanjeUsta();
}

}  // namespace bamboo
