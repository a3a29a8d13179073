#pragma once
// The house of a fresh launch with the helpers the economy's screens need: game seconds, taps by
// object name, the Back key, keys and typed text.
#include <cmath>
#include <string>

#include "../core/KucaTest.h"
#include "engine/input/Input.h"
#include "platform/PresentationVerbs.h"

namespace bamboo::test {

class EkonomijaKuca : public KucaTest {
 protected:
  void Sekundi(double s) {
    for (long i = std::lround(s * 60); i > 0; --i) engine.Step(1.0 / 60);
  }
  void Tapni(const std::string& ime) {
    auto p = TapPoint(engine, ime);
    ASSERT_TRUE(p) << "no tap point for " << ime;
    Input& in = Input::Of(engine);
    in.QueuePointerMove(*p);
    in.QueuePointerDown(*p);
    in.QueuePointerUp(*p);
    Sekundi(3.0 / 60);
  }
  void Taster(const std::string& ime) {
    Input& in = Input::Of(engine);
    in.QueueKeyDown(ime);
    in.QueueKeyUp(ime);
    Sekundi(3.0 / 60);
  }
  void Nazad() { Taster(std::string(Input::kBackKey)); }
  void Kucaj(const std::string& tekst) {
    Input::Of(engine).QueueText(tekst);
    Sekundi(2.0 / 60);
  }
  template <class T>
  T* Na(const std::string& ime) {
    GameObject* o = Objekat(ime);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

}  // namespace bamboo::test
