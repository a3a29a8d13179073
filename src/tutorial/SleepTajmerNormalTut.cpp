/*
 * Runs two countdowns and the diamond button of the sleep dialog. Update lowers vremePravo in real
 * time and, only while upaliTajmer is set, vremePunjenjaSec at korak times that speed. A tap on
 * the diamond starts the Skip routine, which swaps the cards, opens that gate for a fixed time and
 * then hands over to the animation and energy controllers; any other completed tap starts the
 * Bljesak flash. Konstante::dialogActive is set in OnEnable and cleared in OnDisable.
 */
#include "tutorial/SleepTajmerNormalTut.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/flow/TapPattern.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEnergijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SleepTajmerNormalTut);

void SleepTajmerNormalTut::Bind(FieldBinder& b) {
  b("vremePravo", vremePravo)("korak", korak)("ceoEkran", ceoEkran)("skipEfekat", skipEfekat)(
      "pravoVremeDoKraja", pravoVremeDoKraja)("laznoVremeDoKraja", laznoVremeDoKraja)("pravoVremeText", pravoVremeText)(
      "laznoVremeText", laznoVremeText)("dugmeEfektKruzni", dugmeEfektKruzni)("dugmeEfektBljesak", dugmeEfektBljesak)(
      "HudCamera", HudCamera)("animacije", animacije)("energije", energije)("kontrolaZvuka", kontrolaZvuka);
}

void SleepTajmerNormalTut::InspectExtra(nlohmann::json& e) const {
  e["vremePunjenjaSec"] = vremePunjenjaSec;
  e["upaliTajmer"] = upaliTajmer;
  e["bljesak"] = IsRoutineRunning("Bljesak");
}

std::string SleepTajmerNormalTut::Vreme(float sekunde) {
  // Rounding up keeps "00:00" for the moment when the time is really over: 0.4 shows "00:01".
  // 3599.2 becomes 3600 and takes the long form, "01:00:00", while 3599 gives "59:59".
  const long s = sekunde > 0 ? static_cast<long>(std::ceil(sekunde)) : 0;
  char buf[32];
  if (s < 3600)
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", (s / 60) % 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return buf;
}

void SleepTajmerNormalTut::OnEnable() {
  tutorijal::Prikazi(ceoEkran, true);
  tutorijal::Prikazi(skipEfekat, false);
  tutorijal::Prikazi(pravoVremeDoKraja, true);
  tutorijal::Prikazi(laznoVremeDoKraja, false);
  tutorijal::Prikazi(dugmeEfektKruzni, true);
  tutorijal::Prikazi(dugmeEfektBljesak, false);
  pritisnuto_ = false;
  Konstante::dialogActive = true;
  // vremePravo is not reset on opening, so the countdown goes on from the value it had; writing
  // the text here shows it before the first Update.
  if (pravoVremeText) pravoVremeText->text = Vreme(vremePravo);
}

void SleepTajmerNormalTut::OnDisable() {
  // A stopped routine does not reach its own last line, so the flash has to be hidden by hand
  // below.
  StopRoutine("Bljesak");
  tutorijal::Prikazi(dugmeEfektBljesak, false);
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
  Konstante::dialogActive = false;
}

void SleepTajmerNormalTut::Update() {
  Input& in = Input::Of(engine());
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = tutorijal::ImeIspod(HudCamera, tutorijal::Prst(engine()));
    pom = rez2dKamera;
    pritisnuto_ = true;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0) && pritisnuto_) {
    pritisnuto_ = false;
    const std::string ime = tutorijal::ImeIspod(HudCamera, tutorijal::Prst(engine()));
    TapPattern::SetPressedFlag(engine(), pom, false);
    pom.clear();
    // A slide from one object to another does nothing. A tap on empty space does match, as both
    // names are empty, and makes the button flash.
    if (ime == rez2dKamera) KlikNa2DObjekat(ime);
  }
  const float dt = static_cast<float>(time().deltaTime());
  if (upaliTajmer) {
    // During the skip korak is 100, so a frame of 0.02 s takes off 2 s, and the 300 s are used up
    // in about the 3 s that the routine waits.
    vremePunjenjaSec -= korak * dt;
    if (laznoVremeText) laznoVremeText->text = Vreme(vremePunjenjaSec);
  }
  // The real countdown keeps running during the skip, while its card is hidden. It may fall below
  // 0, which Vreme shows as "00:00".
  vremePravo -= dt;
  if (pravoVremeText) pravoVremeText->text = Vreme(vremePravo);
}

void SleepTajmerNormalTut::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "DijamantDugme") {
    tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
    SkipovaoSpavanje();
    if (kontrolaZvuka) {
      // The loop must start after this call, or it would be silenced with the rest.
      kontrolaZvuka->ZaustaviSveZvuke();
      kontrolaZvuka->PustiLoop(kZvukSkip);
    }
    Log::Info(" SkipovaoSpavanje ");
  } else {
    // Each such tap restarts the full time: with taps at 0 s and 4 s the flash ends at 9 s.
    StopRoutine("Bljesak");
    StartRoutine("Bljesak", Bljesak());
  }
}

void SleepTajmerNormalTut::SkipovaoSpavanje() {
  StopRoutine("Skip");
  StartRoutine("Skip", Skip());
}

Routine SleepTajmerNormalTut::Skip() {
  KontrolaProtokaKrozEkraneTut::stepTutorial = 10;
  tutorijal::Dogadjaj(engine(), "Tutorijal_Step_10_Skip_Sleep");
  // Stored before the wait, so the key is already changed while the fast countdown runs.
  KeyStore::SetString("OstavljenDaSpava", "ne");
  vremePunjenjaSec = kLaznoVreme;
  korak = kKorakSkipa;
  tutorijal::Prikazi(ceoEkran, false);
  // The fast card takes over the text of the real one; Update then replaces it with
  // vremePunjenjaSec.
  if (laznoVremeText && pravoVremeText) laznoVremeText->text = pravoVremeText->text;
  tutorijal::Prikazi(pravoVremeDoKraja, false);
  tutorijal::Prikazi(laznoVremeDoKraja, true);
  tutorijal::Prikazi(skipEfekat, true);
  upaliTajmer = true;
  co_await Wait(kTrajanjeSkipa);
  // The gate is closed and the cards are swapped back before SpavaTut, because that call can close
  // the dialog.
  upaliTajmer = false;
  tutorijal::Prikazi(skipEfekat, false);
  tutorijal::Prikazi(pravoVremeDoKraja, true);
  tutorijal::Prikazi(laznoVremeDoKraja, false);
  if (animacije) animacije->StopirajKoritinuKodPrekidaSpavanja();
  // A full sleep meter wakes the pet, which closes this dialog.
  if (energije) energije->SpavaTut();
  tutorijal::Prikazi(ceoEkran, true);
  // Ends the loop that the diamond tap started; it is stopped by its number, so other sounds play
  // on.
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviJedanZvuk(kZvukSkip);
}

Routine SleepTajmerNormalTut::Bljesak() {
  tutorijal::Prikazi(dugmeEfektBljesak, true);
  co_await Wait(kTrajanjeBljeska);
  tutorijal::Prikazi(dugmeEfektBljesak, false);
}

}  // namespace bamboo
