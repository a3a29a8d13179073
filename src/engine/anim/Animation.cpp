/*
 * Plays one named clip at a time on its own game object. Play selects a clip by index and poses
 * the object at once; LateUpdate then feeds the frame time to Tick, which advances time_, fires
 * the events passed and samples the clip. Events can call back into this component, so Tick
 * compares plays_ before and after to notice that another Play has taken over.
 */
#include "engine/anim/Animation.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Animation);

void Animation::Bind(FieldBinder& b) {
  if (!b.reading()) {
    // The clips are scene data that a writing binder (clone, inspect) leaves alone.
    b("clip", defaultClip_)("playAutomatically", playAutomatically_);
    return;
  }
  b("clips", clips_)("clip", defaultClip_)("playAutomatically", playAutomatically_);
  // Names are the only key for Index, which returns the first match, so a second clip with the
  // same name could not be reached.
  for (size_t i = 0; i < clips_.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (clips_[i].name == clips_[j].name) b.Error(b.where() + ": two clips named '" + clips_[i].name + "'");
  if (!defaultClip_.empty() && Index(defaultClip_) < 0) b.Error(b.where() + ": field 'clip': no clip '" + defaultClip_ + "'");
}

int Animation::Index(std::string_view clip) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == clip) return int(i);
  return -1;
}

// Replacing keeps the index, so current_ stays valid. Appending may reallocate clips_, so pointers
// from GetClip should not be kept across this call.
void Animation::AddClip(AnimationClip clip) {
  if (int i = Index(clip.name); i >= 0)
    clips_[size_t(i)] = std::move(clip);
  else
    clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view clip) const {
  int i = Index(clip);
  return i < 0 ? nullptr : &clips_[size_t(i)];
}

float Animation::Length(std::string_view clip) const {
  const AnimationClip* c = GetClip(clip);
  return c ? c->Length() : 0.0f;
}

// currentClip() keeps its name after Stop, hence the test of playing_.
bool Animation::IsPlaying(std::string_view clip) const { return playing_ && currentClip() == clip; }

bool Animation::Play(std::string_view clip, float speed) {
  if (clip.empty()) clip = defaultClip_;
  int i = Index(clip);
  // An unknown name leaves a clip that is already playing undisturbed.
  if (i < 0) {
    Log::Warning(Log::Cat("Animation on '", gameObject() ? gameObject()->name() : std::string("?"), "': no clip '",
                          clip, "'"));
    return false;
  }
  current_ = i;
  speed_ = speed;
  time_ = speed < 0 ? clips_[size_t(i)].Length() : 0.0;
  playing_ = true;
  fresh_ = true;
  ++plays_;
  // Sampled now, so that the object does not show its old pose until the next Tick.
  if (gameObject()) clips_[size_t(i)].Sample(*gameObject(), time_, clips_[size_t(i)].loop);
  return true;
}

void Animation::Stop() { playing_ = false; }

void Animation::Tick(double seconds) {
  if (!playing_ || current_ < 0 || !gameObject()) return;
  const AnimationClip& clip = clips_[size_t(current_)];
  GameObject& root = *gameObject();
  const double length = clip.Length();
  const int play = plays_;
  double before = time_;
  if (fresh_) {
    // The first frame also passes the starting time, so that an event there fires.
    before += speed_ < 0 ? 1e-9 : -1e-9;
    fresh_ = false;
  }
  // For a looping clip this grows or falls without limit; wrapping is left to the clip.
  time_ += seconds * speed_;
  bool finished = false;
  if (!clip.loop) {
    if (speed_ >= 0 && time_ >= length) {
      // Clamped before events fire: at 1.95 in a clip of length 2, a step of 0.1 ends at 2, not
      // 2.05.
      time_ = length;
      finished = true;
    } else if (speed_ < 0 && time_ <= 0) {
      time_ = 0;
      finished = true;
    }
  }
  if (!clip.FireEvents(root, before, time_, clip.loop)) return;
  // An event may have disabled this component or started another play; sampling the old clip would
  // then overwrite the new pose.
  if (!isActiveAndEnabled() || play != plays_) return;
  clip.Sample(root, time_, clip.loop);
  // Done last, so events at the end of the clip still see isPlaying() as true.
  if (finished) playing_ = false;
}

void Animation::OnEnable() {
  // Starts from the beginning each time: OnDisable drops the play instead of pausing it.
  if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

void Animation::OnDisable() { playing_ = false; }

void Animation::LateUpdate() { Tick(time().deltaTime()); }

}  // namespace bamboo
