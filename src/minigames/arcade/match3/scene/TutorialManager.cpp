/*
 * Highlights a suggested combination on level 1 by raising the sorting order of its fruits and
 * their squares. A level-loaded event only sets a waiting flag; Update then holds until
 * TipsManager has a list, takes the combination and shows it. The start-play event lowers the
 * order again and marks the tutorial as shown, which blocks it for the rest of this component's
 * life.
 */
#include "minigames/arcade/match3/scene/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/model/TipsManager.h"
#include "minigames/arcade/match3/scene/ItemView.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(TutorialManager);

namespace {

// Gives the whole subtree one order, so parts of a fruit are not sorted among themselves by it.
void SortAll(GameObject* o, int order) {
  if (!o) return;
  for (Renderer* r : o->GetComponents<Renderer>()) r->sortingOrder = order;
  for (GameObject* c : o->children()) SortAll(c, order);
}

float Distance(const Item& a, const Item& b) {
  const Vec3 d = a.position - b.position;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void TutorialManager::Start() {
  if (tutorial) tutorial->SetActive(false);
  onLoaded_ = LevelManager::OnLevelLoaded.Add([this] { CheckNewTarget(); });
  onStartPlay_ = LevelManager::OnStartPlay.Add([this] { DisableTutorial(); });
  // The first level may have loaded before this started.
  if (LevelManager::THIS && LevelManager::THIS->levelLoaded) CheckNewTarget();
}

void TutorialManager::OnDestroy() {
  // Both listeners capture this object, so they must be gone before it is.
  LevelManager::OnLevelLoaded.Remove(onLoaded_);
  LevelManager::OnStartPlay.Remove(onStartPlay_);
  onLoaded_ = onStartPlay_ = 0;
}

void TutorialManager::CheckNewTarget() {
  LevelManager* lm = LevelManager::THIS;
  if (!lm || lm->currentLevel != 1 || showed) return;
  waiting_ = true;
}

void TutorialManager::Update() {
  // Waits, frame by frame, for the hint search's first list.
  if (!waiting_) return;
  TipsManager* tips = TipsManager::THIS;
  if (!tips || !tips->hasList) return;
  waiting_ = false;
  items = tips->GetCombine();
  LevelManager* lm = LevelManager::THIS;
  if (items.empty() || !lm) return;
  // A copy of the pointer, because the sort moves the elements while every comparison still
  // measures from this same fruit. Equal distances keep the order of the hint.
  const ItemPtr first = items[0];
  std::stable_sort(items.begin(), items.end(),
                   [&](const ItemPtr& a, const ItemPtr& b) { return Distance(*a, *first) < Distance(*b, *first); });
  if (lm->currentLevel == 1 && !showed) ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
  if (tutorial) tutorial->SetActive(true);
  ChangeLayerNum(kLifted);
}

void TutorialManager::ChangeLayerNum(int n) {
  LevelManagerView* v = LevelManagerView::Instance;
  if (!v) return;
  for (const ItemPtr& it : items) {
    // Fruits may have been removed or have lost their square since the hint was taken.
    if (!it || it->removed || !it->square) continue;
    if (GameObject* sq = v->SquareObjectOf(*it->square))
      if (auto* r = sq->GetComponent<Renderer>()) r->sortingOrder = n;
    // Fruits sit two orders above their squares: n of 0 gives 0 and 2.
    SortAll(v->ItemObject(it->id), n + 2);
  }
}

void TutorialManager::DisableTutorial() {
  LevelManager* lm = LevelManager::THIS;
  if (showed || !lm || lm->currentLevel != 1) return;
  ChangeLayerNum(0);
  if (tutorial) tutorial->SetActive(false);
  showed = true;
  waiting_ = false;
}

std::vector<Vec3> TutorialManager::GetItemsPositions() const {
  std::vector<Vec3> out;
  LevelManagerView* v = LevelManagerView::Instance;
  for (const ItemPtr& it : items) {
    // Removed fruits are skipped, so the result can be shorter than items and its indices need not
    // match.
    if (!it || it->removed || !v) continue;
    if (GameObject* o = v->ItemObject(it->id)) out.push_back(o->transform().position() + Vec3(1, -1, 0));
  }
  return out;
}

}  // namespace bamboo::match3
