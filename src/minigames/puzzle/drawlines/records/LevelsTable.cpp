/*
 * Rebuilds the level table from the selected mission. OnEnable schedules CreateLevels, which
 * clears the old groups, creates the entries in ID order and lets SetUp copy each entry's lock and
 * stars from the DataManager's merged records. SetUp also picks lastLevel, which LateUpdate then
 * uses to place the highlight. The entry list is static and shared, so it is cleared when the
 * table is switched off.
 */
#include "minigames/puzzle/drawlines/records/LevelsTable.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/kit/ScrollSlider.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/Group.h"
#include "minigames/puzzle/drawlines/records/LevelsManager.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/records/TableLevel.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LevelsTable);

void LevelsTable::Bind(FieldBinder& b) {
  b("createGroupsPointers", createGroupsPointers)("groupsParent", groupsParent)("pointersParent", pointersParent);
  b("levelBright", levelBright)("starOn", starOn)("starOff", starOff)("levelPrefab", levelPrefab);
  b("groupPrefab", groupPrefab)("pointerPrefab", pointerPrefab)("levelsPerGroup", levelsPerGroup);
  b("columnsPerGroup", columnsPerGroup)("razmak", razmak)("lastLevel", lastLevel);
}

void LevelsTable::OnEnable() {
  levels.clear();
  if (GameObject* score = engine().Find("Score"))
    if (GameObject* t = score->Find("StarsCount"))
      if (auto* m = t->GetComponent<TextMesh>(); m && Mission::selectedMission())
        m->text = Mission::GetStarsCount(*Mission::selectedMission());
  // Invoked by name, so CreateLevels has to stay registered in RegisterMethods.
  Invoke("CreateLevels", 0);
}

void LevelsTable::OnDisable() { levels.clear(); }

void LevelsTable::CreateLevels() {
  levels.clear();
  // Dropped before the old entries are destroyed below, so that LateUpdate does not follow one of
  // them.
  lastLevel = nullptr;
  Mission* misija = Mission::selectedMission();
  const LevelsManager* lm = misija ? misija->levelsManagerComponent : nullptr;
  const int broj = lm ? static_cast<int>(lm->levels.size()) : 0;
  if (groupsParent)
    for (GameObject* g : groupsParent->children()) engine().Destroy(g);
  if (pointersParent)
    for (GameObject* p : pointersParent->children()) engine().Destroy(p);
  // Zero or negative settings fall back to 12 and 3, which also keeps the divisions and remainders
  // below from dividing by zero.
  const int poGrupi = levelsPerGroup > 0 ? levelsPerGroup : 12;
  const int kolona = columnsPerGroup > 0 ? columnsPerGroup : 3;
  GameObject* grupa = nullptr;
  for (int i = 0; i < broj; ++i) {
    // True at i = 0 as well, so grupa is set before the first entry needs its parent. With 12 to a
    // group, entry 12 opens group 1.
    if (i % poGrupi == 0) {
      grupa = Group::CreateGroup(engine(), groupPrefab, groupsParent, i / poGrupi);
      if (createGroupsPointers) Pointer::CreatePointer(engine(), i / poGrupi, grupa, pointerPrefab, pointersParent);
    }
    const std::string ime = "Level-" + std::to_string(i + 1);
    GameObject* o = levelPrefab.empty() ? engine().CreateObject(ime, grupa) : engine().scenes().Instantiate(levelPrefab, grupa);
    if (!o) o = engine().CreateObject(ime, grupa);
    o->SetName(ime);
    o->transform().setLocalScale({1, 1, 1});
    const int u = i % poGrupi;
    // Columns are centred on the group and rows grow downwards. With 3 columns and a spacing of
    // 1.2, i = 5 is column 2 of row 1, so it sits at x = 1.2 x (2 - 1) = 1.2 and y = -1.2.
    o->transform().setLocalPosition({razmak * static_cast<float>(u % kolona - (kolona - 1) / 2.0f),
                                     -razmak * static_cast<float>(u / kolona), 0});
    TableLevel* t = o->GetComponent<TableLevel>();
    if (!t) t = o->AddComponent<TableLevel>();
    // SetUp looks the record up by this ID, so it must be set first.
    t->ID = i + 1;
    SetUp(*t);
    levels.push_back(t);
  }
  Log::Info(broj > 0 ? "New levels have been created" : "There are no Levels in this Mission");
  // Runs after the loop because the groups must exist and SetUp may have set the slider's
  // currentGroupIndex.
  if (ScrollSlider* s = engine().FindObjectOfType<ScrollSlider>(true)) s->Init();
  if (GameObject* vozac = engine().Find("SelectLevelManualy"))
    vozac->SendMessage("MozeUcitavanje", {}, SendMessageOptions::DontRequireReceiver);
}

// Without a mission record or a level record the entry is left as its template made it.
void LevelsTable::SetUp(TableLevel& entry) {
  DataManager* d = DataManager::instance();
  Mission* misija = Mission::selectedMission();
  const MissionRecords::MissionData* zapis =
      d && misija ? MissionRecords::FindMissionDataById(misija->ID, d->filterdMissionsData) : nullptr;
  if (!zapis) {
    Log::Info("Null MissionData");
    return;
  }
  const MissionRecords::LevelData* nivo = zapis->FindLevelDataById(entry.ID);
  if (!nivo) {
    Log::Info("Null LevelData");
    return;
  }
  entry.isLocked = nivo->isLocked;
  // A locked entry keeps the looks of its template; the star, lock and title changes below are for
  // open ones.
  if (entry.isLocked) return;
  const MissionRecords::LevelData* sledeci = zapis->FindLevelDataById(entry.ID + 1);
  const int nivoa = misija->levelsManagerComponent ? static_cast<int>(misija->levelsManagerComponent->levels.size()) : 0;
  // The last open entry is one whose next level is locked, or the mission's final level when no
  // record follows it. With ten levels and 1 to 4 open it is entry 4; with all ten open it is
  // entry 10. If several entries match, the later one wins, as CreateLevels goes through them in
  // ID order.
  if ((sledeci && sledeci->isLocked) || (!sledeci && entry.ID == nivoa)) {
    lastLevel = &entry;
    if (levelBright) {
      levelBright->transform().setPosition(entry.transform().position());
      levelBright->SetActive(true);
      if (auto* a = levelBright->GetComponent<Animator>()) a->SetTrigger("isRunning");
    }
    if (ScrollSlider* s = engine().FindObjectOfType<ScrollSlider>(true))
      if (auto* g = entry.gameObject()->parent() ? entry.gameObject()->parent()->GetComponent<Group>() : nullptr)
        s->currentGroupIndex = g->Index;
  }
  GameObject* o = entry.gameObject();
  if (GameObject* z = o->Find("Stars")) z->SetActive(true);
  if (GameObject* l = o->Find("Lock")) l->SetActive(false);
  if (GameObject* t = o->Find("LevelTitle")) {
    t->SetActive(true);
    if (auto* m = t->GetComponent<TextMesh>()) m->text = std::to_string(entry.ID);
  }
  entry.starsNumber = nivo->starsNumber;
  const char* zvezde[] = {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};
  for (int i = 0; i < 3; ++i)
    if (GameObject* z = o->Find(zvezde[i]))
      if (auto* s = z->GetComponent<SpriteRenderer>()) {
        // A count of 2 lights the first two stars; a count outside 1 to 3 lights none.
        const bool upaljena = entry.starsNumber >= 1 && entry.starsNumber <= 3 && i < entry.starsNumber;
        const std::string& izgled = upaljena ? starOn : starOff;
        // An empty look leaves the sprite the template came with.
        if (!izgled.empty()) s->sprite = izgled;
      }
}

void LevelsTable::LateUpdate() {
  // There is nothing to follow without a highlight or an open last entry, and an entry marked
  // destroyed no longer gives a position to use.
  if (!levelBright || !lastLevel || lastLevel->destroyed()) return;
  const Vec3 a = levelBright->transform().position(), b = lastLevel->transform().position();
  if (std::abs(a.Length() - b.Length()) > 1e-4f) levelBright->transform().setPosition(b);
}

}  // namespace bamboo
