#pragma once
// The connect-three end screen: the shell's end screen that, each time it is shown, writes the
// run's coins and the visit's score, keeps the best score under "ConnectHighScore" (only a higher
// score replaces it), shows the best and reports the score to the bridge ("ScoreZaConnect").
// Restart and leaving, and the screen going with its scene, start the next visit's score at 0.
#include "minigames/puzzle/shell/KrajIgrice.h"

namespace bamboo {
class TextMesh;
}

namespace bamboo::match3 {

class KrajIgriceConnect : public KrajIgrice {
  BAMBOO_COMPONENT(KrajIgriceConnect)
 public:
  static constexpr const char* kKljucRekorda = "ConnectHighScore";

  TextMesh* brojKoina = nullptr;
  TextMesh* score = nullptr;
  TextMesh* highScore = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<KrajIgriceConnect>(t); }
  void OnDisable() override;

  // The best score after a visit that scored `score`.
  static int NoviRekord(int stari, int score) { return score > stari ? score : stari; }

 protected:
  void PriSvakomPrikazu() override;
  void ResetujRun(bool restart) override;
};

}  // namespace bamboo::match3
