/*
 * Moves the content's local y each frame by speed times frame time and wraps it at the ends of the
 * range, leaving x and z alone.
 */
#include "minigames/puzzle/drawlines/kit/AutoScrollRect.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AutoScrollRect);

void AutoScrollRect::Bind(FieldBinder& b) {
  b("content", content)("autoScrollSpeed", autoScrollSpeed)("isRunning", isRunning)("isPointerDown", isPointerDown);
  b("scrollRange", scrollRange)("scrollRectContentAPostion", scrollRectContentAPostion);
}

void AutoScrollRect::Start() {
  if (!content) return;
  Vec3 p = content->transform().localPosition();
  content->transform().setLocalPosition({p.x, scrollRange.x, p.z});
}

void AutoScrollRect::AutoScroll() {
  if (!isRunning || isPointerDown || !content) return;
  Vec3 p = content->transform().localPosition();
  float y = p.y + autoScrollSpeed * static_cast<float>(time().deltaTime());
  // Reaching one end jumps to the other, so a negative speed wraps too. With a range of 0 to 100,
  // 101 becomes 0 and -1 becomes 100; the overshoot is dropped.
  if (y >= scrollRange.y) y = scrollRange.x;
  else if (y <= scrollRange.x) y = scrollRange.y;
  content->transform().setLocalPosition({p.x, y, p.z});
  scrollRectContentAPostion = {p.x, y};
}

}  // namespace bamboo
