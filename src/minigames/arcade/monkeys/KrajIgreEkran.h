#pragma once
// The monkeys' end screen ("KrajEkran"): the shared end screen that also pays the game, once, at
// its first showing after the end: the game's coins into "brojKoina" (never past the wallet's cap),
// the score into "ScoreMajmuni" when it is higher, and the best score to the bridge
// ("ScoreZaMajmune"). Restart skips the how-to card of the reloaded scene.
#include "minigames/puzzle/shell/KrajIgrice.h"

namespace bamboo {

class TextMesh;

class KrajIgreEkran : public KrajIgrice {
  BAMBOO_COMPONENT(KrajIgreEkran)
 public:
  static constexpr const char* kKljucRekorda = "ScoreMajmuni";

  TextMesh *lastScoreTXT = nullptr, *highScoreTXT = nullptr, *CoinsScoreTXT = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<KrajIgreEkran>(t); }
  void OnDisable() override;

 protected:
  void PriSvakomPrikazu() override;
  void IsplatiRun() override;
  void ResetujRun(bool restart) override;
};

}  // namespace bamboo
