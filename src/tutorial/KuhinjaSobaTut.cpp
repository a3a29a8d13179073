/*
 * Turns the mouse button into a press, drag and release cycle for the kitchen. Update calls
 * Pritisak, Vuci and Otpustanje in that order; the press records what lies under the finger in
 * both cameras, and the release compares against that record to tell a click from a slide. A press
 * on a HUD object with a food name starts a drag instead, and the last distance measured by Vuci
 * decides in ZavrshioJeHranu whether the food is eaten or returned. poceoHrana selects between the
 * two paths, so a drag never also counts as a click.
 */
#include "tutorial/KuhinjaSobaTut.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/flow/TapPattern.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/pose/PodesavanjeModela.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEnergijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KuhinjaSobaTut);

namespace {

// Matches the text anywhere in the name and with its case: "Hrana2" and "MojaHrana" count, "hrana"
// does not.
bool JeHrana(const std::string& ime) { return ime.find("Hrana") != std::string::npos; }

}  // namespace

void KuhinjaSobaTut::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("kontrolaProtokaKrozEkrane", kontrolaProtokaKrozEkrane)(
      "animacije", animacije)("energije", energije)("podModela", podModela)("kontrolaZvuka", kontrolaZvuka)(
      "AktivnoDugmeZaSobu", AktivnoDugmeZaSobu)("buubleKuhinja", buubleKuhinja)("pozicijaUsta", pozicijaUsta)(
      "avatarAnim", avatarAnim);
}

void KuhinjaSobaTut::InspectExtra(nlohmann::json& e) const {
  e["poceoHrana"] = poceoHrana;
  e["hranaJedna"] = hranaJedna ? hranaJedna->name() : "";
  e["razdaljinaOdUsta"] = razdaljinaOdUsta;
}

void KuhinjaSobaTut::OnEnable() {
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  if (podModela) podModela->PodesiModelKuhinja();
  tutorijal::Prikazi(AktivnoDugmeZaSobu, true);
  // A button already held when the room opens is ignored on release; a new press has to be seen
  // here first.
  pritisnuto = false;
}

void KuhinjaSobaTut::OnDisable() {
  // Closing the room in the middle of a drag counts as a failed drop, so the food is put back at
  // the place where it was picked up.
  if (poceoHrana) VratiHranu();
  poceoHrana = false;
  // The flag is cleared by name, so this has to run while pom still holds the pressed name.
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
  tutorijal::Prikazi(AktivnoDugmeZaSobu, false);
}

void KuhinjaSobaTut::Update() {
  tutorijal::NazadPreskace(engine(), kontrolaProtokaKrozEkrane);
  Input& in = Input::Of(engine());
  // This order lets Vuci run in the frame of the press and again in the frame of the release, so
  // razdaljinaOdUsta is fresh when Otpustanje judges the drop.
  if (in.GetMouseButtonDown(0)) Pritisak();
  if (poceoHrana) Vuci();
  if (in.GetMouseButtonUp(0)) Otpustanje();
}

void KuhinjaSobaTut::Pritisak() {
  pritisnuto = true;
  const Vec2 prst = tutorijal::Prst(engine());
  rez2dKamera = tutorijal::ImeIspod(HudCamera, prst);
  rez3dKamera = tutorijal::ImeIspod(MainCamera, prst);
  // Kept until the release, so the object that was flagged is the one unflagged, wherever the
  // finger ends up.
  pom = rez2dKamera;
  TapPattern::SetPressedFlag(engine(), pom, true);
  if (rez2dKamera.empty() || !JeHrana(rez2dKamera)) return;
  GameObject* hrana = engine().Find(rez2dKamera);
  if (!hrana) return;
  tutorijal::Prikazi(buubleKuhinja, false);
  hranaJedna = hrana;
  // Taken before Vuci first moves the food, which happens later in this same frame; VratiHranu
  // depends on it.
  pocetnaPozHrana = hrana->transform().position();
  poceoHrana = true;
  PoceoJeHranu();
}

void KuhinjaSobaTut::Vuci() {
  if (!hranaJedna || !HudCamera) return;
  const Vec2 prst = tutorijal::Prst(engine());
  const Vec3 svet = HudCamera->ScreenToWorldPoint({prst.x, prst.y, kDubinaPrsta});
  hranaJedna->transform().setPosition(svet);
  if (!pozicijaUsta) return;
  const Vec3 usta = pozicijaUsta->transform().position();
  // Only x and y count, so a difference in depth between food and mouth does not matter. Offsets
  // of 0.6 and 0.5 give about 0.78, which is near enough to eat; 0.6 and 0.7 give about 0.92,
  // which is not.
  razdaljinaOdUsta = static_cast<float>(std::hypot(double(svet.x) - usta.x, double(svet.y) - usta.y));
  if (avatarAnim) {
    // The horizontal value is mirrored and the vertical one is not: food 1.5 units right of the
    // mouth gives -1, food 1.5 units above it gives 1. Larger offsets go past 1, as nothing here
    // clamps them.
    avatarAnim->SetFloat("PozicijaGlaveVodoravno", (svet.x - usta.x) / -1.5f);
    avatarAnim->SetFloat("PozicijaGlaveUspravno", (svet.y - usta.y) / 1.5f);
  }
}

void KuhinjaSobaTut::Otpustanje() {
  if (!pritisnuto) return;
  pritisnuto = false;
  const Vec2 prst = tutorijal::Prst(engine());
  const std::string hud = tutorijal::ImeIspod(HudCamera, prst);
  const std::string scena = tutorijal::ImeIspod(MainCamera, prst);
  // A finished drag comes first. Otherwise the release must hit the same object as the press, and
  // the scene is considered only when the press missed the HUD, so a HUD object shields what lies
  // behind it.
  if (poceoHrana) {
    ZavrshioJeHranu();
    poceoHrana = false;
  } else if (!rez2dKamera.empty() && hud == rez2dKamera) {
    KlikNa2DObjekat(hud);
  } else if (rez2dKamera.empty() && !scena.empty() && scena == rez3dKamera) {
    KlikNa3DObjekat(scena);
  }
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

void KuhinjaSobaTut::PoceoJeHranu() {
  if (animacije) animacije->ZaustaviCekanja();
  if (avatarAnim) avatarAnim->SetInteger("BrojAnimacije", kUstaOtvorena);
  Log::Info("PoceoJeHranu " + (hranaJedna ? hranaJedna->name() : std::string()));
}

void KuhinjaSobaTut::VratiHranu() {
  if (hranaJedna) hranaJedna->transform().setPosition(pocetnaPozHrana);
}

void KuhinjaSobaTut::ZavrshioJeHranu() {
  Log::Info(Log::Cat("razdaljina je: ", razdaljinaOdUsta));
  // The comparison is strict: a drop at exactly kDoUsta goes back to the plate. With no food held,
  // the other branch runs and VratiHranu does nothing.
  if (hranaJedna && razdaljinaOdUsta < kDoUsta && JeHrana(hranaJedna->name())) {
    if (animacije) animacije->JedeKrace();
    Log::Info("PojeoJeHranu generishi drugu ako ima");
    hranaJedna->SetActive(false);
    if (energije) energije->PojeoHranuTut();
  } else {
    if (animacije) animacije->PustiIdle("GladanPanda");
    VratiHranu();
    Log::Info("NijePojeoHranu");
  }
}

void KuhinjaSobaTut::KlikNa2DObjekat(std::string imeObjekta) {
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  if (imeObjekta == "KupatiloSobaDugme") {
    // The step is a static shared by the tutorial's rooms; it moves on before the bathroom is
    // opened.
    KontrolaProtokaKrozEkraneTut::stepTutorial = 5;
    tutorijal::Dogadjaj(engine(), "Tutorijal_Step_05_Presao_U_Kupatilo");
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->UpaliSobuKupatilo();
  } else if (imeObjekta == "SkipDugme") {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->PreskociTutorijal();
  }
}

// Scene taps have no effect in this room beyond the log line.
void KuhinjaSobaTut::KlikNa3DObjekat(std::string imeObjekta) { Log::Info("Kuhinja Soba klika na : " + imeObjekta); }

}  // namespace bamboo
