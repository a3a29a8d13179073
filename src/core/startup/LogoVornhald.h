#pragma once
// The maker-logo intro of the entry scene: a fixed timeline of about 7 s that switches the parts
// of the logo on, plays its two sounds and its clips, and hands over to the age and gender screen.
// Every frame the visual state `stanje` does its part: stars appear, the seven lines fold away one
// after the other, and at the end the scene's light fades to black.
#include <array>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;

class LogoVornhald : public Component {
  BAMBOO_COMPONENT(LogoVornhald)
 public:
  // How fast each line folds (scale units per second), line 1 to line 7.
  static constexpr std::array<float, 7> kBrzineLinija{7.53f, 6.0f, 6.77f, 7.53f, 6.0f, 7.53f, 7.0f};
  // The timeline's waits, in order; about 7.06 s in all.
  static constexpr std::array<double, 14> kCekanja{2, 1, 0.5, 0.5, 0.166, 0.166, 0.166, 0.166,
                                                   0.166, 0.166, 0.166, 0.25, 0.75, 0.9};
  static constexpr float kBrzinaMraka = 4;

  AudioSource* Klip1 = nullptr;
  AudioSource* Klip2 = nullptr;
  GameObject* Finalna = nullptr;
  GameObject* NarandzastaPoz = nullptr;
  GameObject* BelaPozadina = nullptr;
  GameObject* Kockica = nullptr;
  GameObject* Prekriveno = nullptr;
  GameObject* zvezdica1 = nullptr;
  GameObject* zvezdica2 = nullptr;
  GameObject* Linije = nullptr;
  std::array<GameObject*, 7> linije{};  // "Linija1" .. "Linija7"
  GameObject* vornhaldAnimacijaGame = nullptr;
  GameObject* godineIPolEkran = nullptr;
  int stanje = -1;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void Update() override;
  // Leaving the entry scene gives the next scene its light back.
  void OnDestroy() override;

 private:
  Routine Animacija();
  static void Upali(GameObject* o, bool on);
  static void PustiKlip(GameObject* o, const char* clip);
};

}  // namespace bamboo
