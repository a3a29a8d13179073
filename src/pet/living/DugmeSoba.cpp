#include "pet/living/DugmeSoba.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Interface.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DugmeSoba);

void DugmeSoba::OnEnable() {
  // The needs feed the bar by message, which a hidden button never gets: shown again, it reads
  // what the needs show now.
  GameObject* o = engine().Find(KontrolaEnergija::kObjectName);
  auto* k = o ? o->GetComponent<KontrolaEnergija>() : nullptr;
  if (const float p = k ? k->PrikazanoZa(gameObject()) : -1.0f; p >= 0) PodesiProgress(p);
}

void DugmeSoba::PodesiStanjeDugmeta(bool upaljeno) {
  if (AktivnoDugme) AktivnoDugme->SetActive(upaljeno);
}

void DugmeSoba::PodesiProgress(float p) {
  // The bathroom's bar is fed the sum of three meters; past 100 the bar is simply full, and the
  // wave stays on the button instead of rising off it.
  p = std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
  const Color boja = gradColor.Evaluate(p / 100);
  if (progressGame) {
    progressGame->color = boja;
    progressGame->fillAmount = std::rint(p) * 0.01f;  // halves go to the even neighbour
  }
  if (!imageTalas || !imageIcoIspredTalas) return;
  imageTalas->color = boja;
  const float visina = p * kTalasKorak + kTalasDno;
  imageTalas->transform().setLocalPosition({kTalasX, visina, 0});
  imageIcoIspredTalas->transform().setLocalPosition({kIkonaX, kIkonaVrh - visina, 0});
  if (p > prethodniProgres)
    if (auto* a = imageTalas->gameObject()->GetComponent<Animator>()) a->SetTrigger("talasaj");
  prethodniProgres = p;
}

}  // namespace bamboo
