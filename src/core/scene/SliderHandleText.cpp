#include "core/scene/SliderHandleText.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SliderHandleText);

void SliderHandleText::SetText(float num) {
  // The shortest decimal form that reads back as the same value: 0.5 is "0.5", 3 is "3".
  Text* t = GetComponent<Text>();
  if (!t) return;
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, num).ptr;
  t->text.assign(buf, end);
}

}  // namespace bamboo
