/*
 * Treats the bedroom lamp as a switch with a sleep between its two halves. The first lamp tap runs
 * Zaspi, which darkens the room, blocks scene taps and opens the sleep dialog.
 * ProbudiAvataraKadaSeNaspava starts the way back: Budjenje closes the dialog and allows taps
 * again, but leaves the room dark. The next lamp tap lights it and then either leaves the tutorial
 * or opens the naming dialog, depending on a stored key. UgasenoSvetlo tells which half comes
 * next, and zaspaoJednom lets the dark half run only once.
 */
#include "tutorial/SpavacaSobaTut.h"

#include <nlohmann/json.hpp>

#include "core/flow/TapPattern.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/pose/PodesavanjeModela.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SpavacaSobaTut);

void SpavacaSobaTut::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("kontrolaProtokaKrozEkrane", kontrolaProtokaKrozEkrane)(
      "animacije", animacije)("podModela", podModela)("kontrolaZvuka", kontrolaZvuka)(
      "AktivnoDugmeZaSobu", AktivnoDugmeZaSobu)("bubbles", bubbles)("rukaSpavaca", rukaSpavaca)(
      "upaliNameYourPat", upaliNameYourPat)("sleepDijalog", sleepDijalog)("zajednickoZaSobe", zajednickoZaSobe)(
      "sjajLampe", sjajLampe)("mrak", mrak);
}

void SpavacaSobaTut::InspectExtra(nlohmann::json& e) const {
  e["UgasenoSvetlo"] = UgasenoSvetlo;
  e["zaspaoJednom"] = zaspaoJednom;
  e["OnemoguciKlik"] = OnemoguciKlik;
  const Color a = Presentation::Of(engine()).ambientLight;
  e["ambientLight"] = {a.r, a.g, a.b, a.a};
}

void SpavacaSobaTut::Svetlo(bool upaljeno) {
  Presentation::Of(engine()).ambientLight = upaljeno ? Color{1, 1, 1, 1} : mrak;
  tutorijal::Prikazi(sjajLampe, upaljeno);
}

void SpavacaSobaTut::Bubbles(int prikazi) {
  // An index outside the list hides every bubble, which is what Bubbles(-1) is used for;
  // Bubbles(1) shows the second and hides the others.
  for (size_t i = 0; i < bubbles.size(); ++i) tutorijal::Prikazi(bubbles[i], static_cast<int>(i) == prikazi);
}

void SpavacaSobaTut::OnEnable() {
  if (podModela) podModela->PodesiModelSpavaca();
  tutorijal::Prikazi(rukaSpavaca, false);
  // The light and tap flags start afresh on each opening, but zaspaoJednom does not, so a pet that
  // has slept is not put to sleep again.
  OnemoguciKlik = false;
  UgasenoSvetlo = false;
  pritisnuto_ = false;
  tutorijal::Prikazi(sjajLampe, true);
  tutorijal::Prikazi(AktivnoDugmeZaSobu, true);
}

void SpavacaSobaTut::OnDisable() {
  // The ambient light belongs to the whole presentation, not to this room; left at mrak it would
  // darken whatever is shown next.
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  StopRoutine("Zaspi");
  tutorijal::Prikazi(AktivnoDugmeZaSobu, false);
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

void SpavacaSobaTut::Update() {
  if (Input::Of(engine()).BackPressed()) Log::Info("ugasi igricu iz Kuhinje");
  tutorijal::NazadPreskace(engine(), kontrolaProtokaKrozEkrane);
  Input& in = Input::Of(engine());
  if (in.GetMouseButtonDown(0)) {
    const Vec2 prst = tutorijal::Prst(engine());
    rez2dKamera = tutorijal::ImeIspod(HudCamera, prst);
    rez3dKamera = tutorijal::ImeIspod(MainCamera, prst);
    pom = rez2dKamera;
    pritisnuto_ = true;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0) && pritisnuto_) {
    pritisnuto_ = false;
    const Vec2 prst = tutorijal::Prst(engine());
    const std::string hud = tutorijal::ImeIspod(HudCamera, prst);
    const std::string scena = tutorijal::ImeIspod(MainCamera, prst);
    // In this branch only the scene names are compared, so the release may end over a HUD object.
    // With taps off the press falls through to the HUD comparison instead, which keeps the skip
    // button working during the sleep.
    if (rez2dKamera.empty() && !OnemoguciKlik) {
      if (scena == rez3dKamera) KlikNa3DObjekat(scena);
    } else if (hud == rez2dKamera) {
      // While taps are off, a tap on nothing only clicks.
      KlikNa2DObjekat(hud);
    }
    TapPattern::SetPressedFlag(engine(), pom, false);
    pom.clear();
  }
}

void SpavacaSobaTut::KlikNa3DObjekat(std::string imeObjekta) {
  // Anything but the lamp is ignored without a sound, and so is the lamp itself while either block
  // is on.
  if (imeObjekta != kLampa || OnemoguciKlik || Konstante::zabranaKlika) return;
  Log::Info("Kliknuo na lampu");
  KlikNaLampu();
}

void SpavacaSobaTut::KlikNa2DObjekat(std::string imeObjekta) {
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  if (imeObjekta == "SkipDugme" && kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->PreskociTutorijal();
}

void SpavacaSobaTut::KlikNaLampu() {
  if (UgasenoSvetlo) {
    tutorijal::ZvukInterfejs(kontrolaZvuka, kZvukPali);
    KontrolaProtokaKrozEkraneTut::stepTutorial = 11;
    tutorijal::Dogadjaj(engine(), "Tutorijal_Step_11_Upalio_Svetlo");
    if (animacije) animacije->PustiIdle("sadsa");
    Svetlo(true);
    UgasenoSvetlo = false;
    StopRoutine("Zaspi");
    Bubbles(-1);
    // With the key present the tutorial ends here and no name is asked for. Otherwise the key is
    // written before the naming dialog opens, so a later pass through this branch takes the exit.
    if (KeyStore::HasKey(KontrolaProtokaKrozEkraneTut::kKljucPreskocio)) {
      if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->IzadjiIzTutorijala();
    } else {
      KeyStore::SetString(KontrolaProtokaKrozEkraneTut::kKljucPreskocio,
                          KontrolaProtokaKrozEkraneTut::kVrednostZastavice);
      StopRoutine("UpaliIme");
      StartRoutine("UpaliIme", UpaliIme());
    }
  } else if (!zaspaoJednom) {
    // Set at once, so the sleep cannot be started twice. After the lamp has been lit again,
    // UgasenoSvetlo is false and this flag is true, and further lamp taps do nothing.
    zaspaoJednom = true;
    tutorijal::ZvukInterfejs(kontrolaZvuka, kZvukGasi);
    KontrolaProtokaKrozEkraneTut::stepTutorial = 9;
    tutorijal::Dogadjaj(engine(), "Tutorijal_Step_09_Ugasio_Svetlo");
    StopRoutine("Zaspi");
    StartRoutine("Zaspi", Zaspi());
    Bubbles(-1);
  }
}

Routine SpavacaSobaTut::UpaliIme() {
  co_await Wait(kCekanjeImena);
  tutorijal::Prikazi(upaliNameYourPat, true);
}

Routine SpavacaSobaTut::Zaspi() {
  Svetlo(false);
  // Holds until Budjenje clears it; without it a lamp tap could light the room and move the
  // tutorial on while the pet sleeps.
  OnemoguciKlik = true;
  UgasenoSvetlo = true;
  if (animacije) animacije->PripremaSpavanja();
  tutorijal::Prikazi(sleepDijalog, true);
  // The objects shared by the rooms are hidden under the sleep dialog, and Budjenje shows the same
  // list again.
  for (GameObject* o : zajednickoZaSobe) tutorijal::Prikazi(o, false);
  co_return;
}

void SpavacaSobaTut::ProbudiAvataraKadaSeNaspava() {
  // A repeated call restarts the waking from its beginning, so two copies never run side by side.
  StopRoutine("Budjenje");
  StartRoutine("Budjenje", Budjenje());
}

Routine SpavacaSobaTut::Budjenje() {
  tutorijal::Prikazi(sleepDijalog, false);
  for (GameObject* o : zajednickoZaSobe) tutorijal::Prikazi(o, true);
  if (animacije) animacije->NaspavaoSe();
  Bubbles(1);
  // Released before the wait, so the lamp can be tapped right away. A tap within that time starts
  // the idle from KlikNaLampu, and the line after the wait then asks for the same idle once more.
  OnemoguciKlik = false;
  co_await Wait(kPosleBudjenja);
  if (animacije) animacije->PustiIdle("sadsa");
}

}  // namespace bamboo
