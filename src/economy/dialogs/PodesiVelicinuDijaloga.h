#pragma once
// The frame of an offer dialog that grows with its list: a top and a bottom part that move apart,
// a red middle and a framed middle that stretch between them, all set from one height in the
// frame's local units. The offer dialogs call PodesiVisinu with the height for their rows; with
// `pomeraj` set, a change of `visinaDijaloga` (by the scene or an animation) is applied at once.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PodesiVelicinuDijaloga : public Component {
  BAMBOO_COMPONENT(PodesiVelicinuDijaloga)
 public:
  GameObject* gore = nullptr;
  GameObject* dole = nullptr;
  GameObject* sredinaCrveno = nullptr;
  GameObject* sredinaOkvir = nullptr;
  float visinaDijaloga = 0;
  float prethodnaVisina = 0;
  bool pomeraj = false;

  // Where the parts go for a height h.
  struct Okvir {
    float goreY, doleY, skalaCrveno, skalaOkvir;
  };
  static Okvir ZaVisinu(float h) { return {h - 0.489f, 0.524f - h, 2 * h, 1.34f * h + 1}; }

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("PodesiVisinu", &PodesiVelicinuDijaloga::PodesiVisinu); }
  void Update() override;

  void PodesiVisinu(float visina);
};

}  // namespace bamboo
