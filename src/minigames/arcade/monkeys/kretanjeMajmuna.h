#pragma once
// A monkey's mover, on the monkey's object (its look is the child "Izgled"). From the tenth shot
// the monkey runs along x at the game's monkey speed (times 1.1590909 while small) and turns at
// the triggers "KolGranicaLevo" and "KolGranicaDesno"; it stands while paused, at a border wait,
// or frozen by stop-and-go. After the end it runs off the field at 6 units a second.
// The upper monkey (`gore`) also runs stop-and-go after its left turns and frees the border
// pairing when it passes the middle.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class BoxCollider2D;

class kretanjeMajmuna : public Component {
  BAMBOO_COMPONENT(kretanjeMajmuna)
 public:
  static constexpr float kKorekcijaMali = 1.1590909f;

  bool gore = true;
  bool levo = false, desno = true;
  bool DrugaVarijanta = false;
  int smer = 1;
  float korigovanjeBrzine = 1;
  BoxCollider2D* kolMajmun = nullptr;
  float pozY = 0;
  bool stani = false, smanjen = false;
  // The legs swing while the monkeys run.
  bool trci = false;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) {
    t.Add("Stopiraj", &kretanjeMajmuna::Stopiraj);
    t.Add("NastaviKretnju", &kretanjeMajmuna::NastaviKretnju);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // "smanji": small, with the small collider; any other word: big again.
  void PodesiBrzinu(const std::string& arg);
  void Stopiraj();
  void NastaviKretnju();

 private:
  Routine Zaustavi();
  float korak_ = 0;
};

}  // namespace bamboo
