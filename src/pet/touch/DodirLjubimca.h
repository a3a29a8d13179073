#pragma once
// Turns the finger on the pet into the animation controller's touch operations, until the living
// room has its own input handling: a tap on one of the pet's colliders plays that part's reaction
// (arms and legs crosswise), a stroke that moves over the pet pets it, and a finger held on an
// empty spot for 0.3 s makes the head follow it. Only in the living room with nothing over it.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaAnimacija;

class DodirLjubimca : public Component {
  BAMBOO_COMPONENT(DodirLjubimca)
 public:
  static constexpr float kPomakZaMazenje = 30;    // pixels a press must travel over the pet to be a stroke
  static constexpr float kDrziZaPracenje = 0.3f;  // seconds on nothing before the head follows
  static constexpr float kMazenjeZavrseno = 5;    // a stroke lifted this long after it began is finished

  Camera* kamera = nullptr;
  KontrolaAnimacija* animacije = nullptr;
  GameObject* usta = nullptr;

  void Bind(FieldBinder& b) override { b("kamera", kamera)("animacije", animacije)("usta", usta); }
  void Update() override;

  // True for the names of the pet's body colliders.
  static bool DeoLjubimca(const std::string& ime);
  // Calls the reaction of a tapped collider; false for a name that is not the pet's.
  bool Tapni(const std::string& ime);

 private:
  enum class Stanje { Nista, Pritisak, Mazenje, Prati, Zauzeto };
  bool SobaSlobodna() const;
  std::string Ispod(Vec2 ekran) const;
  void PratiPrst(Vec2 ekran);
  void KrajMazenja(bool prekinuto);

  Stanje stanje_ = Stanje::Nista;
  std::string pritisnut_;
  Vec2 pocetak_;
  double vremePritiska_ = 0;
  double pocetakMazenja_ = 0;
};

}  // namespace bamboo
