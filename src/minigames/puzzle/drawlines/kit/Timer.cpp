/*
 * Shows timeInSeconds as a bare number, at the start and again on Resume: 90 gives "90".
 */
#include "minigames/puzzle/drawlines/kit/Timer.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Timer);

void Timer::Start() {
  if (text) text->text = std::to_string(timeInSeconds);
}

void Timer::Resume() {
  isPaused = false;
  if (text) text->text = std::to_string(timeInSeconds);
}

}  // namespace bamboo
