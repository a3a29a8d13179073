#include "core/LoaderZaTutorijal.h"

#include <string>

#include "core/LoaderUlaz.h"
#include "core/MedjuScenaLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Interface.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LoaderZaTutorijal);

void LoaderZaTutorijal::Start() {
  if (!MedjuScenaLoader::firstLoader) {
    int n = GameRandom(engine()).Range(1, 4);
    MedjuScenaLoader::numberForSplash = n;
    std::string picture = "Splash/" + std::to_string(n);
    if (GameObject* splash = gameObject()->Find("splash 1")) {
      if (auto* s = splash->GetComponent<SpriteRenderer>()) s->sprite = picture;
      if (auto* i = splash->GetComponent<UiImage>()) i->sprite = picture;
    }
  }
  MedjuScenaLoader::sceneForLoadMedjuscena = LoaderUlaz::kTutorijal;
  async = LoaderUlaz::UcitajMedjuScenu(engine());
}

}  // namespace bamboo
