#pragma once
// The piñata balloon the funny potion brings: whole while shown, and when it bursts (Pukni) the
// balloon's picture goes and its first child, the burst of sweets and confetti, comes.
#include "engine/kernel/Component.h"

namespace bamboo {

class BalonPinjata : public Component {
  BAMBOO_COMPONENT(BalonPinjata)
 public:
  static void RegisterMethods(auto& t) { t.Add("Pukni", &BalonPinjata::Pukni); }
  // A balloon shown again is whole: its picture on and the burst of the last time gone.
  void OnEnable() override;
  void Pukni();

 private:
  void Slika(bool on);
  GameObject* Prasak() const;
};

}  // namespace bamboo
