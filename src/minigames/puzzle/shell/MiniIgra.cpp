/*
 * Helpers that put up with absent objects: a missing bridge, sound or button turns the call into
 * nothing, so the screens need no checks of their own. Events and interstitials are both plain
 * messages sent through Mostu.
 */
#include "minigames/puzzle/shell/MiniIgra.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo::miniigra {

void Mostu(Engine& engine, std::string_view metoda, MessageArg arg) {
  // The bridge is looked up by name on each call, so no pointer to it can go stale. A bridge
  // without the method is accepted too.
  if (GameObject* most = engine.Find(kMost)) most->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}

void Dogadjaj(Engine& engine, const std::string& dogadjaj) { Mostu(engine, "LogujFlurryDogadjaj", dogadjaj); }

void Klik(AudioSource* zvuk) {
  if (zvuk && zvuk->isActiveAndEnabled()) zvuk->Play();
}

void DugmeUkljuceno(GameObject* dugme, bool ukljuceno) {
  if (!dugme) return;
  // A button may carry 3D or 2D colliders, so both kinds are switched.
  for (Collider* c : dugme->GetComponents<Collider>()) c->setEnabled(ukljuceno);
  for (Collider2D* c : dugme->GetComponents<Collider2D>()) c->setEnabled(ukljuceno);
}

// In the scene "8.TapTheColor" the argument is "mini_game_8.TapTheColor".
void Reklama(Engine& engine) { Mostu(engine, "Reklame", "mini_game_" + engine.scenes().activeName()); }

}  // namespace bamboo::miniigra
