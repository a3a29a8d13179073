/*
 * Turns taps and Back on the missions screen into calls on the shared
 * KontrolaZadataka::kontrolaMisija, and skips those calls when there is no controller. Update
 * hands a tapped object's name to KlikNa2DObjekat, which closes the screen or starts Sakupljanje
 * for the mission number held in that name. blokirajKlik links the two: an accepted Collect tap
 * sets it, and until the collection ends it holds off further taps and closing by Back.
 */
#include "economy/missions/MisijaEkran.h"

#include <charconv>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "economy/missions/KontrolaZadataka.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MisijaEkran);

void MisijaEkran::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kojiZvuk", kojiZvuk)("kontrolaProtoka", kontrolaProtoka);
  b("blokirajKlik", blokirajKlik)("rez2dKamera", rez2dKamera)("pom", pom);
}

void MisijaEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  if (KontrolaZadataka* k = KontrolaZadataka::kontrolaMisija) k->PodesiSveMisije();
  // A collection stopped by hiding the screen never reaches the line that clears this lock, so it
  // is cleared again at each showing.
  blokirajKlik = false;
}

void MisijaEkran::OnDisable() {
  if (KontrolaZadataka* k = KontrolaZadataka::kontrolaMisija) k->UnistiSveElemente();
}

void MisijaEkran::PodesiAktivneMisije() {
  if (KontrolaZadataka* k = KontrolaZadataka::kontrolaMisija) k->PodesiAktivneMisije();
}

void MisijaEkran::ProveriZavrseneMisije() {
  if (KontrolaZadataka* k = KontrolaZadataka::kontrolaMisija) k->ProveriZavrseneMisije();
}

void MisijaEkran::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  // A dialog over the screen (the reward notice) takes the taps and Back itself.
  if (Konstante::dialogActive) return;
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  if (!Input::Of(engine()).BackPressed()) return;
  if (Konstante::Chartboost) {
    if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    return;
  }
  if (!blokirajKlik && kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
}

void MisijaEkran::KlikNa2DObjekat(std::string name) {
  if (blokirajKlik || name.empty()) return;
  if (name == "CloseDugme" || name == "CloseDuggme") {
    ekrani::PustiZvukInterface(engine(), 0);
    if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
    return;
  }
  if (name.find(KontrolaZadataka::kCollectPrefiks) == std::string::npos) return;
  // The number starts at offset 12, so "CollectDugme2" gives 2. from_chars leaves index alone when
  // it finds no number, so a bare prefix stays at -1 and is turned away before the lock is set.
  int index = -1;
  if (name.size() > kDuzinaImenaCollect) {
    const char* from = name.data() + kDuzinaImenaCollect;
    std::from_chars(from, name.data() + name.size(), index);
  }
  if (index < 0) {
    Log::Warning(Log::Cat("MisijaEkran: no mission number in \"", name, "\""));
    return;
  }
  blokirajKlik = true;
  if (GameObject* dugme = engine().Find(name))
    if (auto* a = dugme->GetComponent<Animator>()) a->SetBool("dugmeCollectPritisnuto", true);
  ekrani::PustiZvukInterface(engine(), 0);
  StartRoutine("Sakupljanje", Sakupljanje(index));
}

Routine MisijaEkran::Sakupljanje(int index) {
  co_await Wait(kPreSakupljanja);
  // Looked up after the wait, not before it, because the controller may have changed in that half
  // second.
  if (KontrolaZadataka* k = KontrolaZadataka::kontrolaMisija) k->PokupiNagraduZaMisiju(index);
  blokirajKlik = false;
}

}  // namespace bamboo
