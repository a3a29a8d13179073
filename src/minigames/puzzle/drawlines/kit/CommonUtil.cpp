/*
 * Plays one-off sounds on temporary objects, collects objects by tag in a repeatable order, and
 * switches an object's direct children on or off.
 */
#include "minigames/puzzle/drawlines/kit/CommonUtil.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Engine.h"
#include "minigames/puzzle/drawlines/kit/Destroy.h"

namespace bamboo {

void CommonUtil::PlayOneShotClipAt(Engine& engine, std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
  if (!clip) return;
  GameObject* o = engine.CreateObject("one shot audio");
  o->transform().setPosition(position);
  engine.DontDestroyOnLoad(o);
  auto* izvor = o->AddComponent<AudioSource>();
  izvor->setClip(clip);
  izvor->setVolume(volume);
  izvor->setLoop(false);
  izvor->Play();
  // The extra 0.05 s keeps the object until the clip has ended: a 1.2 s clip gets 1.25 s.
  o->AddComponent<Destroy>()->time = static_cast<float>(clip->length()) + 0.05f;
}

std::vector<GameObject*> CommonUtil::FindGameObjectsWithTag(Engine& engine, std::string_view tag) {
  std::vector<GameObject*> out;
  // Depth-first walk with its own stack; roots and children are pushed in reverse so that they pop
  // in hierarchy order.
  std::vector<GameObject*> stack(engine.roots().rbegin(), engine.roots().rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed()) continue;
    if (o->tag() == tag) out.push_back(o);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
  // Names compare as text, so "GridCell-10" comes before "GridCell-2"; equal names keep their
  // hierarchy order.
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  return out;
}

void CommonUtil::EnableChildern(GameObject* o) {
  if (o)
    for (GameObject* c : o->children()) c->SetActive(true);
}

void CommonUtil::DisableChildern(GameObject* o) {
  if (o)
    for (GameObject* c : o->children()) c->SetActive(false);
}

}  // namespace bamboo
