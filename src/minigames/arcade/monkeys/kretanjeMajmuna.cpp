/*
 * Moves a monkey sideways between the two side borders and fits its size and speed to the hits it
 * takes. FixedUpdate steps x at the rate shared in kontrolaMajmuni::igra, and OnTriggerEnter2D
 * sets smer away from the border it met. kontrolaMajmuni calls PodesiBrzinu after a hit and sets
 * trci for the legs. The static zastaniStartStop, set by Zaustavi, halts both monkeys at once.
 */
#include "minigames/arcade/monkeys/kretanjeMajmuna.h"

#include <cmath>

#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(kretanjeMajmuna);

void kretanjeMajmuna::Bind(FieldBinder& b) {
  b("gore", gore)("levo", levo)("desno", desno)("DrugaVarijanta", DrugaVarijanta)("kolMajmun", kolMajmun);
}

void kretanjeMajmuna::InspectExtra(nlohmann::json& e) const {
  e["smer"] = smer;
  e["smanjen"] = smanjen;
  e["stani"] = stani;
  e["korigovanjeBrzine"] = korigovanjeBrzine;
}

void kretanjeMajmuna::Start() {
  pozY = transform().localPosition().y;
  if (levo && !desno) smer = -1;
  if (desno && !levo) smer = 1;
  if (!kolMajmun) kolMajmun = gameObject()->GetComponent<BoxCollider2D>();
}

void kretanjeMajmuna::FixedUpdate() {
  using K = kontrolaMajmuni;
  const float dt = float(time().fixedDeltaTime());
  Vec3 p = transform().localPosition();
  p.y = pozY;
  const bool kraj = K::igra.krajIgre;
  if (K::igra.KretanjeMajmuna && !kraj && !K::pauza && K::gamePlay && !stani && !K::zastaniStartStop)
    p.x += smer * K::igra.brzinaMajmuna * korigovanjeBrzine * dt;
  // Once the end animation starts, the monkey runs at a fixed 6 units per second, 0.12 in a step
  // of 0.02 s, whatever its size.
  if (kraj && K::animacijaZaKrajIgre) p.x += smer * 6 * dt;
  transform().setLocalPosition(p);
  if (gore && p.x > -0.1f && p.x < 0.1f) K::prviUdario = false;
  // The legs swing while the monkey moves.
  const bool ide = (trci && !stani && !K::zastaniStartStop && !K::pauza && !kraj) || (kraj && K::animacijaZaKrajIgre);
  // korak_ grows by 14 radians per second, so a full swing takes about 0.45 s; the phases below
  // differ by half a turn, which sends the legs opposite ways, and a standing monkey has both at
  // 0.
  if (ide) korak_ += dt * 14;
  for (auto [ime, faza] : {std::pair{"Izgled/Skok/NogaLeva", 0.0f}, std::pair{"Izgled/Skok/NogaDesna", 3.14159265f}})
    if (GameObject* noga = gameObject()->Find(ime))
      noga->transform().setLocalEulerAngles({0, 0, ide ? 25 * std::sin(korak_ + faza) : 0.0f});
}

void kretanjeMajmuna::OnTriggerEnter2D(Collider2D& other) {
  const std::string& ime = other.gameObject()->name();
  const bool levaGranica = ime.find("KolGranicaLevo") != std::string::npos;
  if (!levaGranica && ime.find("KolGranicaDesno") == std::string::npos) return;
  smer = levaGranica ? 1 : -1;
  if (smanjen) korigovanjeBrzine = kKorekcijaMali;
  if (GameObject* izgled = gameObject()->Find("Izgled")) {
    Vec3 s = izgled->transform().localScale();
    // smer, not the old sign, sets the facing: fabs keeps the size, so -0.6 with smer 1 becomes
    // 0.6.
    s.x = std::fabs(s.x) * float(smer);
    izgled->transform().setLocalScale(s);
  }
  // Only a monkey with gore set starts the halt, and only at the left border, so one draw decides
  // for both.
  if (gore && levaGranica && kontrolaMajmuni::igra.StartStopNivo) StartRoutine("Zaustavi", Zaustavi());
}

Routine kretanjeMajmuna::Zaustavi() {
  Random& r = GameRandom(engine());
  co_await Wait(r.Range(0.4f, 1.0f));
  // One time in ten both monkeys freeze for a moment and then run on.
  if (r.Range(0, 100) <= 9) {
    kontrolaMajmuni::zastaniStartStop = true;
    co_await Wait(1.5);
  }
  kontrolaMajmuni::zastaniStartStop = false;
}

void kretanjeMajmuna::PodesiBrzinu(const std::string& arg) {
  if (DrugaVarijanta) return;
  const bool mali = arg == "smanji";
  if (kolMajmun) {
    kolMajmun->size = mali ? Vec2{0.9f, 0.35f} : Vec2{1.6f, 0.64f};
    kolMajmun->offset = gore ? (mali ? Vec2{0.12f, 0} : Vec2{0.12f, 1}) : (mali ? Vec2{0, -0.52f} : Vec2{0, 0.32f});
  }
  korigovanjeBrzine = mali ? kKorekcijaMali : 1;
  smanjen = mali;
  if (GameObject* izgled = gameObject()->Find("Izgled")) {
    const float k = mali ? 0.6f : 1.0f;
    // The sign of x carries the facing, so a shrink takes -1 to -0.6 and leaves the monkey looking
    // the same way.
    const float x = izgled->transform().localScale().x < 0 ? -k : k;
    izgled->transform().setLocalScale({x, k, 1});
    // The look stands where its collider is.
    const Vec2 o = kolMajmun ? kolMajmun->offset : Vec2{};
    izgled->transform().setLocalPosition({o.x, o.y, izgled->transform().localPosition().z});
  }
}

void kretanjeMajmuna::Stopiraj() {
  // A monkey with DrugaVarijanta set ignores this stop, as it ignores the size change above.
  if (!DrugaVarijanta) stani = true;
}

void kretanjeMajmuna::NastaviKretnju() {
  if (!DrugaVarijanta) stani = false;
}

}  // namespace bamboo
