#pragma once
// A stand-in for a room, full-screen screen or dialog of the house whose own screen is not in the
// game yet: its buttons call the screen flow by operation name (sound 0 first), and the Back key
// does what the screen's own close would. A dialog raises Konstante::dialogActive while it is
// shown, as every dialog does. Which button calls which operation is scene data.
#include <cstdint>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class PrivremeniEkran : public Component {
  BAMBOO_COMPONENT(PrivremeniEkran)
 public:
  struct Dugme {
    std::string ime;       // the button object's name
    std::string operacija; // the screen-flow operation it calls
    void Bind(FieldBinder& b) { b("ime", ime)("operacija", operacija); }
  };

  Camera* kamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  bool dijalog = false;
  std::vector<Dugme> dugmici;
  // The operation of the Back key; empty: Back does nothing here. A room or full-screen screen
  // takes Back only while no dialog or drawer is open over it.
  std::string nazad;

  void Bind(FieldBinder& b) override {
    b("kamera", kamera)("kontrolaProtoka", kontrolaProtoka)("dijalog", dijalog)("dugmici", dugmici)("nazad", nazad);
  }
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &PrivremeniEkran::KlikNa2DObjekat); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void KlikNa2DObjekat(std::string name);

 private:
  void Pozovi(const std::string& operacija);
  TapPattern taps_;
  // The frame it was shown in: the Back key or tap that opened it must not also close it.
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
