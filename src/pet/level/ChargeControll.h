#pragma once
// The level bar: the fill stretches with the level's progress and a marker rides on its end; a
// star beside it gives a short turn each time a flying level star arrives.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ChargeControll : public Component {
  BAMBOO_COMPONENT(ChargeControll)
 public:
  static constexpr float kDuzinaPuneTrake = 212;   // x scale of the full fill
  static constexpr float kPutMarkera = 1.03f;      // how far the marker moves along the bar
  static constexpr double kTrajanjeOkreta = 0.2;

  GameObject* scaleObj = nullptr;
  GameObject* movingObj = nullptr;
  GameObject* star = nullptr;
  float rotateSpeed = 10;  // degrees a frame
  bool rotateStar = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("SetProgress", &ChargeControll::SetProgress);
    t.Add("StigaoEfekat", &ChargeControll::StigaoEfekat);
    t.Add("PointsAdded", &ChargeControll::PointsAdded);
    t.Add("ZaustaviOkret", &ChargeControll::ZaustaviOkret);
  }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void SetProgress(float p);
  void StigaoEfekat();
  void PointsAdded(int) {}
  void ZaustaviOkret() { rotateStar = false; }
};

}  // namespace bamboo
