#pragma once
// The watch-video dialog (dialog 37), as the rest of the house sees it: the placement of the next
// rewarded video, set by whoever opens it, and whether it is on screen (thought bubbles wait).
#include <string>

#include "engine/kernel/Component.h"

namespace bamboo {

class WatchVideoAwesome : public Component {
  BAMBOO_COMPONENT(WatchVideoAwesome)
 public:
  static inline std::string lokacijaVideo;
  static inline bool prikazanVideoAwesome = false;
  // The key the dialog writes when the player asks not to be reminded for a placement.
  static std::string KljucNePodsecaj(const std::string& placement) { return "DontRemindVideo" + placement; }

  void OnEnable() override { prikazanVideoAwesome = true; }
  void OnDisable() override { prikazanVideoAwesome = false; }
};

}  // namespace bamboo
