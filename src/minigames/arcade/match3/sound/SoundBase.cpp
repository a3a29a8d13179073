/*
 * Turns requests for effects into playback on a fixed pool of audio sources that Awake creates as
 * child objects. Play resolves a field name to a clip and passes it to PlaySound, directly or
 * through PlayLimitSound, which refuses a clip still on the clipsPlaying list. Update takes clips
 * off that list when their time is up. played_ counts the requests that reach PlaySound, for
 * inspection.
 */
#include "minigames/arcade/match3/sound/SoundBase.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Camera.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(SoundBase);

void SoundBase::Bind(FieldBinder& b) {
  b("click", click)("selecting", selecting)("pops", pops)("appearStipedColorBomb", appearStipedColorBomb);
  b("complete", complete)("swish", swish)("drop", drop)("alert", alert)("timeOut", timeOut)("gameOver", gameOver);
  b("explosion", explosion)("getStarIngr", getStarIngr)("strippedExplosion", strippedExplosion);
  b("block_destroy", block_destroy)("noMatch", noMatch)("destroyPackage", destroyPackage);
  b("colorBombExpl", colorBombExpl)("iceCrack", iceCrack)("voices", voices);
}

void SoundBase::InspectExtra(nlohmann::json& entry) const {
  entry["played"] = played_;
  entry["clipsPlaying"] = clipsPlaying;
}

void SoundBase::Awake() {
  if (!gameObject()->parent())
    if (Camera* c = Camera::Main(engine())) {
      gameObject()->SetParent(c->gameObject());
      gameObject()->transform().setLocalPosition({0, 0, 0});
    }
  Instance = this;
  // The pool's size is fixed here, so a later change to `voices` has no effect. With 0 voices
  // PlaySound returns at once and counts nothing.
  for (int i = 0; i < voices; ++i) {
    GameObject* v = engine().CreateObject("Glas" + std::to_string(i));
    v->SetParent(gameObject());
    voices_.push_back(v->AddComponent<AudioSource>());
  }
}

void SoundBase::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SoundBase::Update() {
  const double now = time().time();
  // Both vectors lose the same index so that they stay parallel. The index moves on only when
  // nothing was erased, because erasing shifts the next entry into the current place.
  for (size_t i = 0; i < clipsPlaying.size();) {
    if (now >= limitUntil_[i]) {
      clipsPlaying.erase(clipsPlaying.begin() + long(i));
      limitUntil_.erase(limitUntil_.begin() + long(i));
    } else {
      ++i;
    }
  }
}

void SoundBase::PlaySound(std::string clip) {
  if (clip.empty() || voices_.empty()) return;
  // Counted before the lookup, so a clip that cannot be found still adds to its count.
  ++played_[clip];
  auto data = AudioSystem::Of(engine()).Clip(clip);
  if (!data) {
    Log::Warning("connect three: no sound " + clip);
    return;
  }
  // A free voice, or the one that started longest ago.
  AudioSource* voice = nullptr;
  for (AudioSource* v : voices_)
    if (!v->isPlaying()) {
      voice = v;
      break;
    }
  // nextVoice_ advances only when every voice is busy, and the remainder wraps it: with 8 voices,
  // successive takeovers use 0 to 7 and then 0 again.
  if (!voice) voice = voices_[nextVoice_++ % voices_.size()];
  voice->setClip(std::move(data));
  voice->Play();
}

void SoundBase::PlaySoundsRandom(const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  PlaySound(clips[size_t(GameRandom(engine()).Range(0, int(clips.size())))]);
}

void SoundBase::PlayLimitSound(const std::string& clip) {
  // A clip is blocked for as long as it is listed, and Update does the removing. One accepted at
  // 5.0 s is refused until the first Update at 5.2 s or later.
  for (const std::string& c : clipsPlaying)
    if (c == clip) return;
  clipsPlaying.push_back(clip);
  limitUntil_.push_back(time().time() + kLimit);
  PlaySound(clip);
}

void SoundBase::Play(const std::string& field, int index, bool limited) {
  const std::vector<std::string>* list = nullptr;
  const std::string* one = nullptr;
  if (field == "selecting") list = &selecting;
  else if (field == "pops") list = &pops;
  else if (field == "complete") list = &complete;
  else if (field == "swish") list = &swish;
  else if (field == "drop") list = &drop;
  else if (field == "gameOver") list = &gameOver;
  else if (field == "click") one = &click;
  else if (field == "appearStipedColorBomb") one = &appearStipedColorBomb;
  else if (field == "alert") one = &alert;
  else if (field == "timeOut") one = &timeOut;
  else if (field == "explosion") one = &explosion;
  else if (field == "getStarIngr") one = &getStarIngr;
  else if (field == "strippedExplosion") one = &strippedExplosion;
  else if (field == "block_destroy") one = &block_destroy;
  else if (field == "noMatch") one = &noMatch;
  else if (field == "destroyPackage") one = &destroyPackage;
  else if (field == "colorBombExpl") one = &colorBombExpl;
  else if (field == "iceCrack") one = &iceCrack;
  if (list) {
    // A random pick goes straight to PlaySound, so `limited` plays no part in it.
    if (index < 0) return PlaySoundsRandom(*list);
    // An index past the end is silently ignored, while an unknown field name gives a warning.
    if (size_t(index) >= list->size()) return;
    // From here a list entry is handled like a single clip. The pointer refers to the member
    // itself, so no string is copied.
    one = &(*list)[size_t(index)];
  }
  if (!one) {
    Log::Warning("connect three: no sound field " + field);
    return;
  }
  if (limited) PlayLimitSound(*one);
  else PlaySound(*one);
}

int SoundBase::TimesPlayed(const std::string& clip) const {
  // find, unlike operator[], adds no entry, so asking about an unplayed clip does not put it in
  // the inspected counts.
  auto it = played_.find(clip);
  return it == played_.end() ? 0 : it->second;
}

}  // namespace bamboo::match3
