#pragma once
// A mixer: named groups with volumes in dB, some exposed to code under a parameter name
// ("PricanjeVolume"). A group named "Master" scales every other group of the mixer. A group with
// a "pitch" other than 1 passes its sound through a pitch-shift effect first: 1.6 raises the
// pitch by that ratio and keeps the length (the group's volume applies after the effect).
//
//   {"type": "AudioMixer", "groups": [{"name": "Master"},
//                                     {"name": "Pricanje", "volume": 0, "exposedAs": "PricanjeVolume",
//                                      "pitch": 1.6}]}
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PitchShifter;

struct AudioMixerGroup {
  AudioMixerGroup(std::string name = {}, float volume = 0, std::string exposedAs = {}, float pitch = 1)
      : name(std::move(name)), volume(volume), exposedAs(std::move(exposedAs)), pitch(pitch) {}
  std::string name;
  float volume;  // dB
  std::string exposedAs;
  float pitch;   // the pitch-shift ratio; 1: no effect
  std::shared_ptr<PitchShifter> effect;  // made from `pitch` when the mixer is built
  void Bind(FieldBinder& b) { b("name", name)("volume", volume)("exposedAs", exposedAs)("pitch", pitch); }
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
  // The pitch-shift effect of a group (null when it has none).
  PitchShifter* GroupEffect(std::string_view group) const;
  // Gives a group a pitch-shift ratio (1 removes the effect). False (and a warning) without such a
  // group or for a ratio outside 0.25..4.
  bool SetGroupPitch(std::string_view group, float ratio);

  // Whether a mixer still exists (sources keep a plain pointer to theirs).
  static bool IsAlive(const AudioMixer* mixer);

  std::vector<AudioMixerGroup> groups;

 private:
  const AudioMixerGroup* Group(std::string_view name) const;
  static void MakeEffect(AudioMixerGroup& g);
};

}  // namespace bamboo
