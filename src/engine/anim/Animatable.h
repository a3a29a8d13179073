#pragma once
// What an animation clip may drive on a component besides the transform and the active flag:
// named float properties ("color.r", "color.a", "fillAmount", "sprite" as an index ...).
// Drawing components implement it; the animator writes through it.
#include <string_view>

namespace bamboo {

class Animatable {
 public:
  virtual ~Animatable() = default;
  // False when the component has no such property.
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
  virtual bool GetAnimatedFloat(std::string_view property, float& value) const = 0;
};

}  // namespace bamboo
