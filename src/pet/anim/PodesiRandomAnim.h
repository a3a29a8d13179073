#pragma once
// Plays one of four small animations of its own object, picked at random each time the object is
// shown, and that animation's sound a moment later.
#include <array>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class AudioSource;

class PodesiRandomAnim : public Component {
  BAMBOO_COMPONENT(PodesiRandomAnim)
 public:
  std::vector<AudioSource*> zvuciAnim;  // one a variant
  static constexpr std::array<float, 4> cekanja{0.2f, 0.2f, 0.1f, 0.2f};

  void Bind(FieldBinder& b) override { b("zvuciAnim", zvuciAnim); }
  void OnEnable() override;

 private:
  Routine PustiZvuk(int k);
};

}  // namespace bamboo
