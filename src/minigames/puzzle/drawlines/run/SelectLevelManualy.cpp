/*
 * Sets up one board for each load of the scene. Start schedules Pokreni, which counts the board,
 * picks its kind and mission and switches on leveliHolder; MozeUcitavanje then draws a level from
 * the filled table and opens the how-to pages or the game. The choices are published through the
 * statics of Mission and TableLevel, and the static run keeps the counters when PromeniMisiju
 * reloads the scene. A missing mission or an empty table logs an error and stops the sequence
 * there.
 */
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"

#include <nlohmann/json.hpp>

#include "bridge/HostSettings.h"
#include "core/state/KeyStore.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/records/TableLevel.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SelectLevelManualy);

void SelectLevelManualy::Bind(FieldBinder& b) {
  b("misijeHolder", misijeHolder)("leveliHolder", leveliHolder)("sveOstalo", sveOstalo)("tutorijal", tutorijal);
  b("noviCanvas", noviCanvas)("tajmer", tajmer)("krajEkran", krajEkran)("revievEkranPrvi", revievEkranPrvi);
  b("revievEkranDrugi", revievEkranDrugi);
}

void SelectLevelManualy::InspectExtra(nlohmann::json& entry) const {
  entry["run"] = {{"sekundeDoKraja", run.sekundeDoKraja}, {"tajmerUpaljen", run.tajmerUpaljen},
                  {"partijaPoRedu", run.partijaPoRedu},   {"brojOsvojenihPoena", run.brojOsvojenihPoena},
                  {"brojOsvojenihNovcica", run.brojOsvojenihNovcica}, {"kojaTabla", run.kojaTabla},
                  {"odgledaoVideoDrawLines", run.odgledaoVideoDrawLines}};
  // The two IDs are left out of the entry while nothing is selected.
  if (TableLevel* t = TableLevel::selectedLevel()) entry["selectedLevel"] = t->ID;
  if (Mission* m = Mission::selectedMission()) entry["selectedMission"] = m->ID;
}

void SelectLevelManualy::Start() {
  if (!MiniGamesSoundButton::ZvukUkljucen()) PostaviJacinuSlusaoca(engine(), 0);
  // The end screen of a run locks the kept HUD's pause button; every board answers it again.
  if (HudKontrola* hud = HudKontrola::hudKontrola()) miniigra::DugmeUkljuceno(hud->pauseDugme, true);
  // Cleared for each board, so only a video watched after this load can double the coins at
  // payout.
  run.odgledaoVideoDrawLines = false;
  // The call goes by name, so "Pokreni" has to match its entry in RegisterMethods.
  Invoke("Pokreni", 0.2);
}

void SelectLevelManualy::Pokreni() {
  Log::Info(Log::Cat("draw lines: board ", run.partijaPoRedu + 1, " of the run"));
  // The kind is drawn from the boards played before this one, the missions below from the count
  // with this one: on the first board VrstaTable gets 0 and MisijeNiza gets 1.
  run.kojaTabla = DrawLinesRun::VrstaTable(run.partijaPoRedu, GameRandom(engine()));
  ++run.partijaPoRedu;
  if (MisijeGlavnaKontrola* misije = MisijeGlavnaKontrola::kontrolaMisija)
    for (int id : DrawLinesRun::MisijeNiza(run.partijaPoRedu)) misije->IspunjenZadatak(id, 1, 0);
  Mission* misija = nullptr;
  // The kind is an index into the children of misijeHolder, so their order in the scene matters.
  // The mission comes from the first child of that kind; an index past the end or a kind without
  // children leaves it null and ends in the error below.
  if (misijeHolder && run.kojaTabla < static_cast<int>(misijeHolder->children().size())) {
    GameObject* vrsta = misijeHolder->children()[static_cast<size_t>(run.kojaTabla)];
    if (!vrsta->children().empty()) misija = vrsta->children().front()->GetComponent<Mission>();
  }
  if (!misija) {
    Log::Error(Log::Cat("draw lines: no mission of kind ", run.kojaTabla));
    return;
  }
  // Set before leveliHolder is switched on, so that whatever wakes with the holder already finds
  // this board's mission.
  Mission::SetSelectedMission(misija);
  Log::Info("draw lines: " + misija->missionTitle);
  if (leveliHolder) leveliHolder->SetActive(true);
}

void SelectLevelManualy::MozeUcitavanje() {
  Random& r = GameRandom(engine());
  GameObject* grupe = leveliHolder && !leveliHolder->children().empty() ? leveliHolder->children().front() : nullptr;
  // Only groups that are alive and have entries are collected, so neither draw below works on an
  // empty list.
  std::vector<GameObject*> pune;
  if (grupe)
    for (GameObject* g : grupe->children())
      if (!g->destroyed() && !g->children().empty()) pune.push_back(g);
  if (pune.empty()) {
    Log::Error("draw lines: the level table has no levels");
    return;
  }
  // The group is drawn first and then an entry in it, so with even draws an entry of a small group
  // comes up more often: with groups of 2 and 8 entries, 1 in 4 against 1 in 16.
  GameObject* grupa = pune[static_cast<size_t>(r.Range(0, static_cast<int>(pune.size())))];
  GameObject* unos = grupa->children()[static_cast<size_t>(r.Range(0, static_cast<int>(grupa->children().size())))];
  TableLevel* nivo = unos->GetComponent<TableLevel>();
  if (!nivo) {
    Log::Error("draw lines: " + unos->name() + " is no level entry");
    return;
  }
  TableLevel::SetSelectedLevel(nivo);
  // The draw pays no heed to locks; the chosen entry is simply opened.
  nivo->isLocked = false;
  Log::Info("zavrsio podesavanje " + std::to_string(nivo->ID));
  // The presence of the key counts, not its value. It is set before the pages open, so the next
  // board goes straight to the game even if they were not read to the end.
  if (!KeyStore::HasKey(kKljucTutorijala)) {
    KeyStore::SetString(kKljucTutorijala, "sss");
    UpaliTutorijal();
  } else {
    UpaliIgru();
  }
}

// Leaves tajmer alone: UpaliIgru switches the clock on, either when the pages are closed or at
// once when they are not shown.
void SelectLevelManualy::UpaliTutorijal() {
  if (tutorijal) tutorijal->SetActive(true);
  if (sveOstalo) sveOstalo->SetActive(false);
  if (noviCanvas) noviCanvas->SetActive(false);
}

void SelectLevelManualy::UpaliIgru() {
  if (tutorijal) tutorijal->SetActive(false);
  if (sveOstalo) sveOstalo->SetActive(true);
  if (noviCanvas) noviCanvas->SetActive(false);
  if (tajmer) tajmer->SetActive(true);
}

// The reload brings a new Start and Pokreni, which take the next board number from the kept run.
void SelectLevelManualy::PromeniMisiju() { engine().scenes().LoadScene(engine().scenes().activeIndex()); }

void SelectLevelManualy::OdgledaoVideoDrawLines() {
  // Set before krajEkran is shown, so a payout begun by that screen already sees the flag.
  run.odgledaoVideoDrawLines = true;
  if (revievEkranPrvi) revievEkranPrvi->SetActive(false);
  if (revievEkranDrugi) revievEkranDrugi->SetActive(false);
  if (krajEkran) krajEkran->SetActive(true);
}

}  // namespace bamboo
