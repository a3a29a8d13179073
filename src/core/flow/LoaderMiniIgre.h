#pragma once
#include <memory>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

// The exit loader of a mini-game scene, on an object that the leaving screen switches on: shows a
// splash, frees what the mini-games keep across loads and goes to the house through scene 1.
class LoaderMiniIgre : public Component {
  BAMBOO_COMPONENT(LoaderMiniIgre)

 public:
  // Long-lived objects of the mini-games (kept across loads), by the type of the component that
  // holds each one's single instance.
  static constexpr std::string_view kDugovecniObjekti[] = {"HudKontrola", "AudioSources", "DataManager"};

  GameObject* Ugasi = nullptr;
  std::shared_ptr<AsyncOperation> async;

  void Bind(FieldBinder& b) override { b("Ugasi", Ugasi); }
  void Start() override;
};

}  // namespace bamboo
