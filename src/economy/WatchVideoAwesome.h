#pragma once
// The watch-video dialog. Until the dialog itself is part of the game, only its shown-flag exists,
// which the thought bubbles read.
namespace bamboo {

struct WatchVideoAwesome {
  // True while the watch-video dialog is shown; no thought bubble appears meanwhile.
  static inline bool prikazanVideoAwesome = false;
};

}  // namespace bamboo
