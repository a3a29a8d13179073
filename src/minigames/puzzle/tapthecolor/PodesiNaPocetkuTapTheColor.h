#pragma once
// The how-to overlay at the start of tap the color. It shows on the first entry after each visit
// of the house (the house clears prikazaoTut) and stays until the child lifts a finger, which
// shows the game screen; after a restart of the scene the game screen comes at once.
#include <cstdint>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PodesiNaPocetkuTapTheColor : public Component {
  BAMBOO_COMPONENT(PodesiNaPocetkuTapTheColor)
 public:
  // The overlay has been shown in this visit.
  static inline bool prikazaoTut = false;

  GameObject* glavniEkran = nullptr;

  void Bind(FieldBinder& b) override { b("glavniEkran", glavniEkran); }
  void Start() override;
  void Update() override;

 private:
  void Zatvori();
  int64_t frejmPocetka_ = -1;
};

}  // namespace bamboo
