/*
 * Moves a single object in a straight line to the object "VrhSisaljke" and puts it back when it is
 * enabled again. Zapamti records the home pose once, UsisajSe detaches the object and starts the
 * flight, and Update carries it on until arrival. Disabling clears the flags, and the next
 * OnEnable restores parent and pose.
 */
#include "rooms/teeth/KomadiciHraneKretanje.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "rooms/teeth/KontrolaPranjaZuba.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KomadiciHraneKretanje);

void KomadiciHraneKretanje::InspectExtra(nlohmann::json& out) const {
  out["unisten"] = unisten;
  out["kreciSe"] = kreciSe;
}

void KomadiciHraneKretanje::Zapamti() {
  if (zapamtio_) return;
  zapamtio_ = true;
  parentTrans = gameObject()->parent();
  startPosition = transform().localPosition();
  startRotation = transform().localEulerAngles();
  startScale = transform().localScale();
}

void KomadiciHraneKretanje::Start() {
  Zapamti();
  targetTrans = engine().Find("VrhSisaljke");
}

// Until a pose has been recorded there is nothing to restore. The parent goes first because the
// recorded values are local to it.
void KomadiciHraneKretanje::OnEnable() {
  if (!zapamtio_) return;
  if (gameObject()->parent() != parentTrans) gameObject()->SetParent(parentTrans);
  transform().setLocalPosition(startPosition);
  transform().setLocalScale(startScale);
  transform().setLocalEulerAngles(startRotation);
}

void KomadiciHraneKretanje::OnDisable() { unisten = kreciSe = false; }

void KomadiciHraneKretanje::UsisajSe() {
  if (unisten) return;
  // Covers a call that comes before Start, while the object is still at home.
  Zapamti();
  if (zvukEfekat) zvukEfekat->Play();
  unisten = true;
  const Vec3 svet = transform().position();
  gameObject()->SetParent(nullptr);
  transform().setPosition(svet);
  kreciSe = true;
}

void KomadiciHraneKretanje::Update() {
  if (!kreciSe) return;
  if (!targetTrans) targetTrans = engine().Find("VrhSisaljke");
  if (!targetTrans) return;
  const Vec3 p = transform().position(), cilj = targetTrans->transform().position();
  const Vec3 d = cilj - p;
  const float daljina = d.Length();
  const float korak = float(time().deltaTime()) * kBrzina;
  // The last step lands exactly on the target. At 0.02 s a frame the step is 1.4 units: from 7
  // away it covers a fifth of the way, from 1 away it snaps. This also avoids dividing by a zero
  // distance.
  transform().setPosition(daljina <= korak ? cilj : p + d * (korak / daljina));
  if (Vec3::Distance(transform().position(), cilj) < kStigao) {
    // Sent while unisten is still true; switching off below clears it in OnDisable.
    if (GameObject* k = engine().Find(KontrolaPranjaZuba::kObjectName))
      k->SendMessage("ProveriKomadice", {}, SendMessageOptions::DontRequireReceiver);
    kreciSe = false;
    gameObject()->SetActive(false);
  }
}

}  // namespace bamboo
