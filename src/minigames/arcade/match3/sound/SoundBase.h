#pragma once
// The connect-three scene's effects: a table of named clips (scene data, paths under resources/)
// played as one-shots on a few voices of its own, so effects overlap. The board asks for a clip by
// its field name ("pops", "selecting" ...) with an index, or -1 for a random one of the list; a
// limited clip plays at most once in 0.2 s however many fruits ask for it in that time. When the
// scene starts it puts itself under the main camera if it has no parent.
//
// `inspect` shows how often each clip has played and the limited clips now playing.
#include <map>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {
class AudioSource;
}

namespace bamboo::match3 {

class SoundBase : public Component {
  BAMBOO_COMPONENT(SoundBase)
 public:
  static inline SoundBase* Instance = nullptr;
  static constexpr double kLimit = 0.2;

  std::string click;
  std::vector<std::string> selecting, pops;
  std::string appearStipedColorBomb;
  std::vector<std::string> complete, swish, drop;
  std::string alert, timeOut;
  std::vector<std::string> gameOver;
  std::string explosion, getStarIngr, strippedExplosion, block_destroy, noMatch, destroyPackage, colorBombExpl,
      iceCrack;
  int voices = 8;
  // The limited clips now playing.
  std::vector<std::string> clipsPlaying;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) { t.Add("PlaySound", &SoundBase::PlaySound); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~SoundBase() override { OnDestroy(); }

  void PlaySound(std::string clip);
  void PlaySoundsRandom(const std::vector<std::string>& clips);
  void PlayLimitSound(const std::string& clip);
  // A clip by its field's name: `index` of a list (-1 a random one), limited or not.
  void Play(const std::string& field, int index = 0, bool limited = false);

  int TimesPlayed(const std::string& clip) const;

 private:
  std::vector<AudioSource*> voices_;
  size_t nextVoice_ = 0;
  std::vector<double> limitUntil_;  // parallel to clipsPlaying
  std::map<std::string, int> played_;
};

}  // namespace bamboo::match3
