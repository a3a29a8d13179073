#pragma once
// The entry loader: when its object is switched on it decides where this start goes (the very
// first start to the tutorial scene, every later one to the house) and loads the loader scene.
#include <memory>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AsyncOperation;

class LoaderUlaz : public Component {
  BAMBOO_COMPONENT(LoaderUlaz)
 public:
  static constexpr int kLoaderScena = 1;
  static constexpr int kKuca = 2;
  static constexpr int kTutorijal = 13;

  GameObject* Ugasi = nullptr;  // hidden when the loader starts, when set
  std::shared_ptr<AsyncOperation> async;

  void Bind(FieldBinder& b) override { b("Ugasi", Ugasi); }
  void Start() override;

  // Loads the loader scene asynchronously and logs "Loading complete MedjuScena" once it is in.
  static std::shared_ptr<AsyncOperation> UcitajMedjuScenu(Engine& engine);
};

}  // namespace bamboo
