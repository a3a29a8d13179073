/*
 * Fits the shared gallery to another scene by supplying its picture ratio, its click sound and its
 * way of closing. Closing goes through the scene's photo controller when that can be found.
 */
#include "ui/photos/ShareSlikeEkranDrugeScene.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "ui/photos/ScreenShotKontrolerDrugeScene.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareSlikeEkranDrugeScene);

void ShareSlikeEkranDrugeScene::Bind(FieldBinder& b) {
  ShareScreenController::Bind(b);
  b("kojiZvuk", kojiZvuk);
}

float ShareSlikeEkranDrugeScene::OdnosSlike() const { return ScreenShotKontrolerDrugeScene::odnosShareSlika; }

// The sound number is ignored: each button plays entry 0, from kojiZvuk if set, else from the
// shared table.
void ShareSlikeEkranDrugeScene::ZvukDugmeta(int) const {
  if (KontrolaZvuka* z = kojiZvuk ? kojiZvuk : KontrolaZvuka::kontrolaZvuka) z->PustiZvuk(0);
}

void ShareSlikeEkranDrugeScene::Zatvori() {
  if (GameObject* o = engine().Find(ScreenShotKontrolerDrugeScene::kObjectName))
    if (auto* s = o->GetComponent<ScreenShotKontrolerDrugeScene>()) {
      s->UgasiShareEkran("");
      return;
    }
  // Reached only when the photo controller's object or component is missing.
  gameObject()->SetActive(false);
}

}  // namespace bamboo
