/*
 * Shows and hides the hand through two timed calls by name, started on enable and cancelled on
 * disable.
 */
#include "album/tutorial/Tutorijal6OpenPack.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Tutorijal6OpenPack);

void Tutorijal6OpenPack::OnEnable() {
  if (rukaTut) rukaTut->SetActive(false);
  InvokeRepeating("PokaziRuku", 1, 5);
}

void Tutorijal6OpenPack::OnDisable() {
  CancelInvoke();
  if (rukaTut) rukaTut->SetActive(false);
}

void Tutorijal6OpenPack::PokaziRuku() {
  if (rukaTut) rukaTut->SetActive(true);
  // A hide still pending from an earlier call would cut this showing short.
  CancelInvoke("SakrijRuku");
  Invoke("SakrijRuku", 2);
}

void Tutorijal6OpenPack::SakrijRuku() {
  if (rukaTut) rukaTut->SetActive(false);
}

}  // namespace bamboo
