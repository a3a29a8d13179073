#pragma once
#include <memory>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

// The loader of a transition scene: loads one fixed scene, with two filled images as its bars.
class MedjuScenaLoaderKaMalom : public Component {
  BAMBOO_COMPONENT(MedjuScenaLoaderKaMalom)

 public:
  UiImage* fillImage = nullptr;
  UiImage* fillImageFake = nullptr;
  int kojaScena = 2;

  float procenat = 0;
  float procenat_lazni = 0;
  std::shared_ptr<AsyncOperation> async;

  void Bind(FieldBinder& b) override {
    b("fillImage", fillImage)("fillImageFake", fillImageFake)("kojaScena", kojaScena);
  }
  void Start() override;
  void Update() override;
};

}  // namespace bamboo
