#pragma once
// The loader toward the tutorial scene: when its object is switched on it picks a splash picture
// (keeping the first one before the loader scene has run in this launch), sets the tutorial as the
// target and loads the loader scene.
#include <memory>

#include "engine/kernel/Component.h"

namespace bamboo {

class AsyncOperation;

class LoaderZaTutorijal : public Component {
  BAMBOO_COMPONENT(LoaderZaTutorijal)
 public:
  std::shared_ptr<AsyncOperation> async;
  void Start() override;
};

}  // namespace bamboo
