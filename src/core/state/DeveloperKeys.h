#pragma once
// The keyboard shortcuts that change game state (the loading hint's language keys, the meter and
// level-up keys) are tools for the people making the game. They work only when the binary was
// started with --dev-keys; the Back key is not one of them and always works.
namespace bamboo {

struct DeveloperKeys {
  static inline bool enabled = false;
};

}  // namespace bamboo
