#pragma once
// The delivery countdown on the select button's timer look: while a decoration element bought with
// coins is on its way it shows the time left, the diamonds that end the wait at once and a progress
// bar, refreshed once a second. When the delivery has ended it tells the room's decoration screen
// (IstekloVremeOtkljucajItem), which makes the element owned. Each room has its own widget class
// bound to its logic and screen; they all behave as this one.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class BoxCollider;
class Collider;
class DostavaDekoracije;
class TextMesh;
class UiImage;

class CounterForUnlocking : public Component {
 public:
  static constexpr int kSekundiPoDijamantu = 360;
  static constexpr float kRightPartPocetak = -54.45f, kRightPartDuzina = 34.64f;

  // One refresh worked out from the seconds left r and the whole wait f.
  struct Prikaz {
    bool gotovo = false;  // r is -1: the delivery has ended
    int hour = 0, min = 0, sec = 0;
    std::string tekst;
    int cena = 0;         // diamonds that end the wait
    float popuna = 0;     // elapsed part, 0..1
  };
  static Prikaz Izracunaj(double r, double f);
  // "01h 00m 00s" from an hour on, "59m 59s" below it.
  static std::string Vreme(int hour, int min, int sec);

  GameObject* decorScript = nullptr;     // carries the room's decoration logic
  GameObject* interfejsScript = nullptr; // the room's decoration screen
  TextMesh* time = nullptr;
  TextMesh* diamonds = nullptr;
  UiImage* fill = nullptr;
  GameObject* rightPart = nullptr;
  GameObject* imeDela = nullptr;
  int hour = 0, min = 0, sec = 0;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckTime();
  void SetFill(float p);

 protected:
  template <class T>
  static void Register(auto& t) {
    t.Add("CheckTime", &T::CheckTime);
  }

 private:
  DostavaDekoracije* Logika() const;
  BoxCollider* boxColl_ = nullptr;
  Collider* capColl_ = nullptr;
};

}  // namespace bamboo
