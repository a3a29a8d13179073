#pragma once
// What the three microphone prompts of the entry scene share: their scene fields and their taps.
// Only a press that hits an object counts; a release over that same object, when it is "OkDugme"
// or "xDugme", starts the prompt's sequence, which ends by switching the entry loader on and the
// prompt off. The pressed look is cleared on every release.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;
class Camera;
class Komunikacija;

class MikrofonEkranOsnova : public Component {
 public:
  static constexpr double kPrviKorak = 0.1;
  static constexpr double kDrugiKorak = 0.5;

  Camera* hudCamera = nullptr;
  AudioSource* dugme = nullptr;
  std::string rez;
  GameObject* loader = nullptr;
  std::string pom;

  void Bind(FieldBinder& b) override;
  void Update() override;

 protected:
  // Starts the sequence for a button ("OkDugme" or "xDugme").
  virtual void Pokreni(const std::string& button) = 0;
  // The bridge of the scene, or null without the object "Komunikacija".
  Komunikacija* Most() const;
  // Switches the loader on and the prompt off.
  void Zavrsi();
};

}  // namespace bamboo
