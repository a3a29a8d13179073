#pragma once
// The kit's level timer on the object "Time". The board starts and stops it with every board, but
// its counting steps are empty in this game, so it never counts; Resume only clears its pause.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {


class Timer : public Component {
  BAMBOO_COMPONENT(Timer)
 public:
  TextMesh* text = nullptr;
  int timeInSeconds = 0;
  bool isPaused = false;

  void Bind(FieldBinder& b) override { b("text", text)("timeInSeconds", timeInSeconds)("isPaused", isPaused); }
  void Start() override;
  void StartTimer() {}
  void StopTimer() {}
  void Pause() {}
  void Resume();
};

}  // namespace bamboo
