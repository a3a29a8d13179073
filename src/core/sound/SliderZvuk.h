#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// The tick of a scrolling list: once per 75-unit row that its object passes, silent the first time.
class SliderZvuk : public Component {
  BAMBOO_COMPONENT(SliderZvuk)
 public:
  static constexpr float kRed = 75;        // row spacing
  static constexpr float kBlizu = 3;       // how near a row's position counts as on it
  static constexpr float kRazmak = 30;     // least travel between two ticks

  AudioSource* dugme = nullptr;
  Transform* rectTrans = nullptr;
  float zadnjaPozicijaOkidanja = 0;
  bool prviPut = true;

  static void RegisterMethods(auto& t) {
    t.Add("ProveriSlider", &SliderZvuk::ProveriSlider);
    t.Add("OkiniSlider", &SliderZvuk::OkiniSlider);
  }
  void Bind(FieldBinder& b) override { b("dugme", dugme); }
  void Awake() override { rectTrans = &transform(); }
  void Update() override { ProveriSlider(); }
  void LateUpdate() override { ProveriSlider(); }
  void FixedUpdate() override { ProveriSlider(); }

  void ProveriSlider();
  void OkiniSlider();
  // Near a multiple of the row spacing.
  static bool ProveriPoziciju(float y);
  // Far enough from the last tick.
  static bool ProveriZadnjuPoziciju(float last, float current);
};

}  // namespace bamboo
