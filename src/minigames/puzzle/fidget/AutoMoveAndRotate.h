#pragma once
// The spinner's motion, on the spinner; its first child is the part that turns. At every physics
// step the part turns by the speed and friction slows it; the speed text ("123/min") and the hum's
// pitch follow the speed, and the hand hint shows while the spinner stands still. Every tenth
// fling of the visit sends "PovecajCoine" to the object "SkriptaFidgetScena", which pays.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;
class TextMesh;

class AutoMoveAndRotate : public Component {
  BAMBOO_COMPONENT(AutoMoveAndRotate)
 public:
  struct Vector3andSpace {
    Vec3 value{0, 0, 0};
    // "Self" or "World": the space the part turns in (the same for a turn about the forward axis).
    std::string space = "Self";
    void Bind(FieldBinder& b) { b("value", value)("space", space); }
  };

  Vector3andSpace rotateDegreesPerSecond, moveUnitsPerSecond;
  bool ignoreTimescale = false;
  double m_LastRealTime = 0;
  TextMesh* textBrzina = nullptr;
  AudioSource* zvukFidget = nullptr;
  GameObject* ruka = nullptr;
  int brojSpinova = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("NoviSpin", &AutoMoveAndRotate::NoviSpin);
    t.Add("PodesiBrzinuDokDrzis", &AutoMoveAndRotate::PodesiBrzinuDokDrzis);
  }

  void Start() override;
  void FixedUpdate() override;

  // One fling of strength `speed`.
  void NoviSpin(float speed);
  // While the finger turns the spinner: shows what a fling of that strength would add.
  void PodesiBrzinuDokDrzis(float brzina);

  float brzina() const { return rotateDegreesPerSecond.value.z; }
  void Zaustavi() { rotateDegreesPerSecond.value = {0, 0, 0}; }

 private:
  void Prikazi(float v);
};

}  // namespace bamboo
