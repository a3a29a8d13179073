#pragma once
// The game's logo on a splash picture: placed where that picture leaves room for it, and shown in
// the variant of the stored language's group. Its children are the variants, in this order:
// 0 default, 1 Arabic, 2 German, 3 Spanish, 4 French, 5 Indonesian, 6 Portuguese, 7 Romanian,
// 8 Russian, 9 Turkish, 10 Chinese.
#include <array>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class SetApropriateLogo : public Component {
  BAMBOO_COMPONENT(SetApropriateLogo)

 public:
  // Local positions for splash 1, 2 and 3.
  static constexpr std::array<Vec3, 3> kPozicije = {Vec3{1.47f, 6.85f, 10.94087f}, Vec3{-2.013f, 6.027f, 10.94087f},
                                                    Vec3{0.06f, 7.29f, 10.94087f}};

  // The variant for a stored language; 0 for every other name, the empty one included.
  static int VarijantaZaJezik(std::string_view jezik);

  void OnEnable() override;
};

}  // namespace bamboo
