#pragma once
// The draw-lines sound object "AudioSources": four sources used by number (0 music, 1 the board's
// effects, 2 a background sound muted while the game is paused, 3 the buttons). The first one made
// in a visit lives on across the board loads (so that music and sounds play on); any later copy
// removes itself at once. The mini-game's exit loader destroys it.
#include "engine/kernel/Component.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class AudioSource;

class AudioSources : public Component {
  BAMBOO_COMPONENT(AudioSources)
 public:
  static constexpr const char* kObjectName = "AudioSources";
  enum Izvor { kMuzika = 0, kEfekti = 1, kPozadina = 2, kDugmad = 3 };

  static AudioSources* audioSourcesInstance() { return instance_.get(); }
  // Source n of the kept object; null when there is none.
  static AudioSource* Izvor(int n);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Weak<AudioSources> instance_;
};

}  // namespace bamboo
