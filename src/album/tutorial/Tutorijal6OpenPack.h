#pragma once
// The album tutorial's last panel: a hand points at the open-bag button, shown one second after the
// panel shows and then every five seconds, each time for two.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Tutorijal6OpenPack : public Component {
  BAMBOO_COMPONENT(Tutorijal6OpenPack)
 public:
  GameObject* rukaTut = nullptr;

  static void RegisterMethods(auto& t) {
    t.Add("PokaziRuku", &Tutorijal6OpenPack::PokaziRuku);
    t.Add("SakrijRuku", &Tutorijal6OpenPack::SakrijRuku);
  }
  void Bind(FieldBinder& b) override { b("rukaTut", rukaTut); }
  void OnEnable() override;
  void OnDisable() override;
  void PokaziRuku();
  void SakrijRuku();
};

}  // namespace bamboo
