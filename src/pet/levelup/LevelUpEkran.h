#pragma once
// The older level-up screen: the items a level brought, one button each. It refuses taps for its
// first 4 s; then a tap on an item ("Unlocked1", "Unlocked2" ...) opens where the item is used,
// and any other tap, one on nothing included, returns to the room the child came from.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class LevelUpEkran : public Component {
  BAMBOO_COMPONENT(LevelUpEkran)
 public:
  static constexpr double kBezKlika = 4;

  GameObject* animacije = nullptr;
  GameObject* levelKontroler = nullptr;
  GameObject* kontrolaProtoka = nullptr;
  Camera* kamera = nullptr;
  GameObject* itemsControllScript = nullptr;
  bool mozeKlik = false;
  std::vector<GameObject*> dugmiciElementi;  // each with an ElementsToUnlockInterface

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("OmoguciKlik", &LevelUpEkran::OmoguciKlik); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OmoguciKlik() { mozeKlik = true; }
  void KlikNa(const std::string& name);
  void SrediPosleLevelUp();

 private:
  TapPattern taps_;
};

}  // namespace bamboo
