/*
 * Gives the scene's missions their lock state from the level records. Start lets DataManager
 * prepare the records first, then SetUpMissionsFeatures matches each record to a Mission by ID,
 * sets its lock and child objects and may create a group pointer for it. The chosen group sits in
 * a static, so what OnChangeGroup stores outlives the scene and the next Start hands it back to
 * the ScrollSlider.
 */
#include "minigames/puzzle/drawlines/records/Missions.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "minigames/puzzle/drawlines/kit/ScrollSlider.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/Group.h"
#include "minigames/puzzle/drawlines/records/Mission.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Missions);

void Missions::Bind(FieldBinder& b) {
  b("enableLockFeature", enableLockFeature)("createGroupsPointers", createGroupsPointers);
  b("saveLastSelectedGroup", saveLastSelectedGroup)("pointerPrefab", pointerPrefab)("pointersParent", pointersParent);
  b("spritesSequence", spritesSequence)("connectSpritesSequence", connectSpritesSequence)("colorsSequence", colorsSequence);
  b("izgledFajl", izgledFajl);
  // The file is bound only while reading; it uses the same three names as the component's own
  // sequences.
  if (b.reading() && !izgledFajl.empty())
    b.BindResourceFile("izgledFajl", izgledFajl, [this](FieldBinder& f) {
      f("spritesSequence", spritesSequence)("connectSpritesSequence", connectSpritesSequence)("colorsSequence", colorsSequence);
    });
}

void Missions::Start() {
  if (DataManager* d = DataManager::instance()) d->InitGameData();
  SetUpMissionsFeatures();
  if (saveLastSelectedGroup)
    if (ScrollSlider* s = engine().FindObjectOfType<ScrollSlider>(true)) s->currentGroupIndex = lastSelectedGroup;
}

void Missions::SetUpMissionsFeatures() {
  DataManager* d = DataManager::instance();
  if (!d) return;
  std::vector<Mission*> misije = engine().FindObjectsOfType<Mission>(true);
  for (size_t i = 0; i < d->filterdMissionsData.size(); ++i) {
    const auto& zapis = d->filterdMissionsData[i];
    // The search does not stop at a match, so of two missions with the same ID the later one is
    // taken. A record without a mission is skipped.
    Mission* m = nullptr;
    for (Mission* k : misije)
      if (k->ID == zapis.ID) m = k;
    if (!m) continue;
    GameObject* brava = m->gameObject()->Find("Lock");
    if (enableLockFeature) {
      m->isLocked = zapis.isLocked;
      if (brava) brava->SetActive(m->isLocked);
      if (m->isLocked) {
        // Only hides: an unlocked mission keeps its star and score as the scene set them.
        if (GameObject* z = m->gameObject()->Find("Star")) z->SetActive(false);
        if (GameObject* s = m->gameObject()->Find("Score")) s->SetActive(false);
      }
    } else {
      m->isLocked = false;
      if (brava) brava->SetActive(false);
    }
    // The pointer gets the record's position, not the mission's ID: when the second of three
    // records has no mission, pointers 0 and 2 are made.
    if (createGroupsPointers && m->gameObject()->parent())
      Pointer::CreatePointer(engine(), static_cast<int>(i), m->gameObject()->parent(), pointerPrefab, pointersParent);
  }
}

void Missions::OnChangeGroup(int currentGroup) {
  if (saveLastSelectedGroup) lastSelectedGroup = currentGroup;
}

}  // namespace bamboo
