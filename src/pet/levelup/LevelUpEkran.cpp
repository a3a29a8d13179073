/*
 * Runs the level-up screen from opening to closing. OnEnable quiets the pet and locks taps for a
 * moment, Update passes tapped object names to KlikNa, and that opens either an item's place or
 * the previous room. OnDisable does the closing work, whichever way the screen was left.
 */
#include "pet/levelup/LevelUpEkran.h"

#include <charconv>

#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/levelup/ElementsToUnlockInterface.h"
#include "pet/levelup/NoviLevelUp.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LevelUpEkran);

void LevelUpEkran::Bind(FieldBinder& b) {
  b("animacije", animacije)("levelKontroler", levelKontroler)("kontrolaProtoka", kontrolaProtoka);
  b("kamera", kamera)("itemsControllScript", itemsControllScript)("dugmiciElementi", dugmiciElementi);
}

void LevelUpEkran::OnEnable() {
  ekrani::Pozovi(animacije, "UgasiSlushanje");
  ekrani::Pozovi(animacije, "ZaustaviCekanje", true);
  ekrani::Pozovi(animacije, "PaliGasiDeloveLevelUp", false);
  if (kontrolaProtoka) kontrolaProtoka->SendMessage("UgasiSveDijalogeBezPustanjeAnimcije");
  // KlikNa ignores taps until the delayed call, so a tap meant for the game before does not close
  // the screen at once.
  mozeKlik = false;
  Invoke("OmoguciKlik", kBezKlika);
  ekrani::PustiZvukInterface(engine(), 198);
}

void LevelUpEkran::OnDisable() {
  NoviLevelUp::PrijaviMisije();
  if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("Reklame", std::string("level_up"));
  ekrani::ZaustaviSveZvuke(engine());
  if (GameObject* g = engine().Find("GooglePlay")) g->SendMessage("AutoSave");
}

void LevelUpEkran::Update() {
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa(n); });
}

void LevelUpEkran::KlikNa(const std::string& name) {
  if (!mozeKlik) return;
  // Reopens the gate that ProveriPoene closed. It comes before the button lookup, so even a tap
  // without a matching button allows the next level-up.
  if (levelKontroler) levelKontroler->SendMessage("OmoguciPovecanjeLevela", {}, SendMessageOptions::DontRequireReceiver);
  ekrani::PustiZvukInterface(engine(), 0);
  constexpr std::string_view kUnlocked = "Unlocked";
  if (size_t at = name.find(kUnlocked); at != std::string::npos) {
    const char* p = name.data() + at + kUnlocked.size();
    int n = 0;
    auto [end, ec] = std::from_chars(p, name.data() + name.size(), n);
    // "Unlocked3" gives n = 3 and entry 2. A name without a number fails to parse, and n < 1 is
    // tested before the cast, which would turn a negative number into a huge one.
    if (ec != std::errc() || n < 1 || static_cast<size_t>(n) > dugmiciElementi.size() || !dugmiciElementi[n - 1]) {
      Log::Warning("LevelUpEkran: no item button for " + name);
      return;
    }
    if (auto* e = dugmiciElementi[n - 1]->GetComponent<ElementsToUnlockInterface>()) e->KliknutoNaTebe();
    return;
  }
  SrediPosleLevelUp();
}

void LevelUpEkran::SrediPosleLevelUp() {
  Konstante::posleLevelUp = true;
  ekrani::PustiZvukInterface(engine(), 0);
  if (kontrolaProtoka) kontrolaProtoka->SendMessage("UpaliPrethodnuSobu");
}

}  // namespace bamboo
