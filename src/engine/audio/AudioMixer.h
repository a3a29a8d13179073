#pragma once
// A mixer: named groups with volumes in dB, some exposed to code under a parameter name
// ("PricanjeVolume"). A group named "Master" scales every other group of the mixer.
//
//   {"type": "AudioMixer", "groups": [{"name": "Master"},
//                                     {"name": "Pricanje", "volume": 0, "exposedAs": "PricanjeVolume"}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

struct AudioMixerGroup {
  std::string name;
  float volume = 0;  // dB
  std::string exposedAs;
  void Bind(FieldBinder& b) { b("name", name)("volume", volume)("exposedAs", exposedAs); }
};

class AudioMixer : public Component {
  BAMBOO_COMPONENT(AudioMixer)
 public:
  // At or below this many dB a group is silent.
  static constexpr float kSilentDb = -80.0f;

  AudioMixer();
  ~AudioMixer() override;

  void Bind(FieldBinder& b) override;

  // False (and a warning) when no group is exposed under that name.
  bool SetFloat(std::string_view parameter, float dB);
  bool GetFloat(std::string_view parameter, float& dB) const;

  bool HasGroup(std::string_view group) const;
  // Linear gain of a group, the master's included; an empty name is the master.
  float GroupGain(std::string_view group) const;
  static float DbToGain(float dB);

  // Whether a mixer still exists (sources keep a plain pointer to theirs).
  static bool IsAlive(const AudioMixer* mixer);

  std::vector<AudioMixerGroup> groups;

 private:
  const AudioMixerGroup* Group(std::string_view name) const;
};

}  // namespace bamboo
