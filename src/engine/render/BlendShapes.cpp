/*
 * Lets animation clips read and write shape weights by property name; both accessors rely on Index
 * to turn the name into a valid position or refuse it.
 */
#include "engine/render/BlendShapes.h"

#include <charconv>

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BlendShapes);

int BlendShapes::Index(std::string_view property) const {
  constexpr std::string_view kPrefix = "blendShape.";
  if (!property.starts_with(kPrefix)) return -1;
  property.remove_prefix(kPrefix.size());
  int i = -1;
  auto [end, ec] = std::from_chars(property.data(), property.data() + property.size(), i);
  // The whole remainder must be a number within the list: with three weights "blendShape.2" gives
  // 2, while "blendShape.3" and "blendShape.2x" give -1.
  if (ec != std::errc() || end != property.data() + property.size() || i < 0 || i >= count()) return -1;
  return i;
}

bool BlendShapes::SetAnimatedFloat(std::string_view property, float value) {
  const int i = Index(property);
  if (i < 0) return false;
  weights[size_t(i)] = value;
  return true;
}

bool BlendShapes::GetAnimatedFloat(std::string_view property, float& value) const {
  const int i = Index(property);
  if (i < 0) return false;
  value = weights[size_t(i)];
  return true;
}

}  // namespace bamboo
