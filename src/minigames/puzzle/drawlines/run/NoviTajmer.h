#pragma once
// The clock of a draw-lines board (the run's clock, DrawLinesCountdown): shown with each board it
// adds 2 s and sets the time bar ("LoaderSkale") and the seconds ("tajmerTXT"); the first board of
// a run waits for a touch while the start card (pocetniObjekat) is up. When the time runs out the
// board stops, the HUD hides, the time-out sound plays and krajEkran (the end screen) shows; the
// HUD comes back when the clock is switched off.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/drawlines/model/DrawLinesRun.h"

namespace bamboo {

class AudioSource;

class NoviTajmer : public Component {
  BAMBOO_COMPONENT(NoviTajmer)
 public:
  static constexpr const char* kTraka = "LoaderSkale";
  static constexpr const char* kTekst = "tajmerTXT";

  GameObject* pocetniObjekat = nullptr;
  bool poginuoJeFinal = false;
  GameObject* krajEkran = nullptr;
  GameObject* hudCeo = nullptr;
  AudioSource* poginuoZvuk = nullptr;
  GameObject* revievEkran = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("KrajIgre", &NoviTajmer::KrajIgre); }
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void KrajIgre();

 private:
  void Prikazi(float traka);
  DrawLinesCountdown sat_;
  float traka_ = 0;
  GameObject* sakrivenHud_ = nullptr;
};

}  // namespace bamboo
