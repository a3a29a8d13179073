/*
 * Plays one looping track through a single audio source and fades it from Update. LowerVolume only
 * arms the fade; Update spends its steps as the clock passes them, and ResetVolume cancels the
 * rest. Awake must run first, because the calls that use the source do nothing without one.
 */
#include "minigames/arcade/match3/sound/MusicBase.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(MusicBase);

void MusicBase::Awake() {
  if (!gameObject()->parent())
    if (Camera* c = Camera::Main(engine())) {
      gameObject()->SetParent(c->gameObject());
      gameObject()->transform().setLocalPosition({0, 0, 0});
    }
  fadeLeft_ = 0;
  source_ = GetComponent<AudioSource>();
  if (!source_) source_ = gameObject()->AddComponent<AudioSource>();
  Instance = this;
}

void MusicBase::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MusicBase::Update() {
  // The fade works on the game's clock in steps of 0.02 s, however long a frame is.
  const double now = time().time();
  // A long frame catches up by taking several steps. nextFade_ advances from its own value rather
  // than from now, so time left over counts towards the next step.
  while (fadeLeft_ > 0 && now >= nextFade_) {
    if (source_) source_->setVolume(source_->volume() - kFadeBy);
    --fadeLeft_;
    nextFade_ += kFadeStep;
  }
}

void MusicBase::PlayLevelMusic() {
  if (!source_) return;
  source_->Stop();
  source_->setLoop(true);
  // This comes before the clip check, so a pending fade is dropped even when there is no music to
  // play.
  ResetVolume();
  if (music.size() < 2) {
    Log::Warning("connect three: no play music");
    return;
  }
  if (auto clip = AudioSystem::Of(engine()).Clip(music[1])) {
    source_->setClip(std::move(clip));
    source_->Play();
  }
}

void MusicBase::Stop() {
  if (source_) source_->Stop();
}

void MusicBase::LowerVolume() {
  // Another call arms a full 50 steps from the current volume: made at 0.8, it heads for 0.3.
  fadeLeft_ = kFadeSteps;
  nextFade_ = time().time() + kFadeStep;
}

void MusicBase::ResetVolume() {
  fadeLeft_ = 0;
  if (source_) source_->setVolume(1);
}

void MusicBase::InspectExtra(nlohmann::json& entry) const {
  entry["volume"] = volume();
  entry["playing"] = playing();
}

float MusicBase::volume() const { return source_ ? source_->volume() : 0.0f; }

bool MusicBase::playing() const { return source_ && source_->isPlaying(); }

}  // namespace bamboo::match3
