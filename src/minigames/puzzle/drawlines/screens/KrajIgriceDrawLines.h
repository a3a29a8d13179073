#pragma once
// The end screen of a draw-lines run ("KrajEkran"): the shell's end screen that also pays the run.
// At its first showing it doubles the coins once when the double-coins video was watched, shows
// the coins and the points, keeps the best points under "scoreDrawLines" (equal points leave it),
// reports the points to the bridge ("ScoreZaDrawLines") and adds the coins to "brojKoina" (never
// past the wallet's cap). Each showing locks the HUD's pause button and reports a play to the
// missions. Restart, quit and Back start a new run that waits for the first touch.
#include "minigames/puzzle/shell/KrajIgrice.h"

namespace bamboo {

class Camera;
class TextMesh;

class KrajIgriceDrawLines : public KrajIgrice {
  BAMBOO_COMPONENT(KrajIgriceDrawLines)
 public:
  static constexpr const char* kKljucRekorda = "scoreDrawLines";

  Camera* hudCamera = nullptr;
  TextMesh* novcicTxt = nullptr;
  TextMesh* scoreTxt = nullptr;
  TextMesh* highscoreTxt = nullptr;
  GameObject* pauseDugme = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<KrajIgriceDrawLines>(t); }

  // What the run pays and keeps: the coins (doubled after the video), the new best points.
  struct Isplata {
    int koini = 0;
    int rekord = 0;
  };
  static Isplata Obracunaj(int koini, int poeni, bool video, int stariRekord);

 protected:
  Camera* KameraTapova() override;
  void PriSvakomPrikazu() override;
  void IsplatiRun() override;
  void ResetujRun(bool restart) override;
  bool ImaNativeOkvire() const override { return false; }
};

}  // namespace bamboo
