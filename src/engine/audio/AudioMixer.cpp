/*
 * Looks up mixer groups by name and turns their decibel volumes and pitch ratios into the gains
 * and effects used for mixing. Bind checks loaded groups and creates their effects; SetGroupPitch
 * and SetFloat change them afterwards. A group's pitch and its effect object are kept in step by
 * MakeEffect, which has to run after each pitch change.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PitchShifter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AudioMixer);

namespace {
// Built on first use, so it exists before the first mixer registers, whatever the order of static
// initialisation.
std::unordered_set<const AudioMixer*>& Live() {
  static std::unordered_set<const AudioMixer*> live;
  return live;
}
}  // namespace

AudioMixer::AudioMixer() { Live().insert(this); }
AudioMixer::~AudioMixer() { Live().erase(this); }

// Compares only the address and never reads through it, so it can be asked about a mixer that has
// been destroyed.
bool AudioMixer::IsAlive(const AudioMixer* mixer) { return Live().count(mixer) > 0; }

void AudioMixer::Bind(FieldBinder& b) {
  b("groups", groups);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (b.reading()) {
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(groups[i].pitch >= PitchShifter::kLowest && groups[i].pitch <= PitchShifter::kHighest))
        b.Error(Log::Cat(b.where(), ": field 'groups': group '", groups[i].name, "' has a pitch of ", groups[i].pitch,
                         " (0.25 to 4)"));
      else
        MakeEffect(groups[i]);
    }
    // Comparing with earlier groups only reports each clashing pair once.
    for (size_t j = 0; j < i; ++j) {
      if (groups[i].name == groups[j].name)
        b.Error(b.where() + ": field 'groups': two groups named '" + groups[i].name + "'");
      if (!groups[i].exposedAs.empty() && groups[i].exposedAs == groups[j].exposedAs)
        b.Error(b.where() + ": field 'groups': two groups exposed as '" + groups[i].exposedAs + "'");
    }
  }
}

const AudioMixerGroup* AudioMixer::Group(std::string_view name) const {
  for (const auto& g : groups)
    if (g.name == name) return &g;
  return nullptr;
}

// A pitch of exactly 1 has no effect object, so the group's sources mix directly. An existing
// effect is retuned in place, which leaves pointers to it valid.
void AudioMixer::MakeEffect(AudioMixerGroup& g) {
  if (g.pitch == 1.0f)
    g.effect.reset();
  else if (g.effect)
    g.effect->SetRatio(g.pitch);
  else
    g.effect = std::make_shared<PitchShifter>(AudioSystem::kOutputRate, g.pitch);
}

// Unlike in GroupGain, an empty name does not fall back to "Master", and the master's pitch is not
// applied to other groups.
PitchShifter* AudioMixer::GroupEffect(std::string_view group) const {
  const AudioMixerGroup* g = group.empty() ? nullptr : Group(group);
  return g ? g->effect.get() : nullptr;
}

bool AudioMixer::SetGroupPitch(std::string_view group, float ratio) {
  for (auto& g : groups) {
    if (g.name != group) continue;
    if (!(ratio >= PitchShifter::kLowest && ratio <= PitchShifter::kHighest)) {
      Log::Warning(Log::Cat("AudioMixer: a pitch of ", ratio, " for group '", group, "' is not possible (0.25 to 4)"));
      return false;
    }
    g.pitch = ratio;
    MakeEffect(g);
    return true;
  }
  Log::Warning(Log::Cat("AudioMixer: no group '", group, "' for a pitch of ", ratio));
  return false;
}

bool AudioMixer::HasGroup(std::string_view group) const { return group.empty() || Group(group) != nullptr; }

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. At kSilentDb or below the result is exactly
// 0.
float AudioMixer::DbToGain(float dB) {
  if (dB <= kSilentDb) return 0;
  return std::pow(10.0f, dB / 20.0f);
}

// The master multiplies the group: both at -20 dB give 0.1 x 0.1 = 0.01. The master itself is
// counted once, and an unknown group gets the master's gain alone.
float AudioMixer::GroupGain(std::string_view group) const {
  const AudioMixerGroup* master = Group("Master");
  const AudioMixerGroup* g = group.empty() ? master : Group(group);
  float gain = g ? DbToGain(g->volume) : 1.0f;
  if (master && g != master) gain *= DbToGain(master->volume);
  return gain;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
  for (auto& g : groups) {
    // Groups that are not exposed have an empty exposedAs, so an empty parameter must not match
    // them.
    if (g.exposedAs == parameter && !parameter.empty()) {
      // The range a mixer fader has.
      g.volume = std::clamp(dB, kSilentDb, 20.0f);
      return true;
    }
  }
  Log::Warning(Log::Cat("AudioMixer: no exposed parameter '", parameter, "'"));
  return false;
}

// Leaves `dB` untouched and logs nothing when no group is exposed under that name.
bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
  for (const auto& g : groups) {
    if (g.exposedAs == parameter && !parameter.empty()) {
      dB = g.volume;
      return true;
    }
  }
  return false;
}

}  // namespace bamboo
