#pragma once
// The kitchen's plate carousel: four plates in a ring, three in view, each showing one owned food
// with its count. It keeps the stock while the kitchen is shown (read when the room comes up,
// written back when it goes) and is built anew every showing, so food bought meanwhile is there.
//
// The owned foods form a ring in a fixed order: foods by category and slot, the first owned
// potion in front and any further potions at the end. `stanjeTanjira` says how far the ring of
// plates has turned; logical position k (0 left, 1 middle, 2 right, 3 out of view) is shown on
// physical plate (k - stanjeTanjira) mod 4.
#include <list>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "rooms/kitchen/JednaHrana.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {

class KontrolaZvuka;
class ProveraHranaNaTanjiru;
class TextMesh;

class KontrolaHraneNova : public Component {
  BAMBOO_COMPONENT(KontrolaHraneNova)
 public:
  static constexpr int kZvukPojeo = 5;
  static constexpr int kBrojTanjira = 4;
  // Where an item taken off a plate waits, out of sight.
  static constexpr Vec3 kSklonjeno{0, 100, 0};

  // --- scene data ---
  // The item object of each slot, per category (the potions last).
  std::vector<GameObject*> hranaDrinks, hranaFast, hranaFruits, hranaMeals, hranaSweet, hranaVeggies, hranaPotions;
  std::vector<GameObject*> TanjiriHolderiHrane;  // the four plate holders
  std::vector<TextMesh*> brojHraneNaTanjiru;     // their count labels
  std::vector<ProveraHranaNaTanjiru*> tanjiriSvi;
  std::vector<GameObject*> strelice;
  KontrolaZvuka* kontrolaZvuka = nullptr;

  // --- state ---
  ZalihaHrane::Nizovi zaliha;  // the stock while the kitchen is shown
  std::list<JednaHrana> listaDostupneHrane;
  using Mesto = std::list<JednaHrana>::iterator;  // the list's end is "none"
  Mesto leviItem, srednjiItem, desniItem;
  int stanjeTanjira = 0;
  int brojDostupnihUkupno = 0;

  KontrolaHraneNova();

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  // A phone may end a paused game without hiding the kitchen: the counts go to the store then too
  // (only while the plates are shown: hidden, they hold counts older than the fridge's).
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Izgradi();
  void PojeoHranu(std::string ime);
  void StrelicaLevo();
  void StrelicaDesno();
  int VratiBrojHrana();
  void PostaviHranu(int kategorija, int slot, int tanjir);
  void ProveriSveTanjire();

  // The physical plate of a logical position, and the entry shown at a logical position.
  int Tanjir(int pozicija) const { return ((pozicija - stanjeTanjira) % kBrojTanjira + kBrojTanjira) % kBrojTanjira; }
  const JednaHrana* Na(int pozicija) const;
  GameObject* Stavka(int kategorija, int slot) const;

 private:
  Mesto Posle(Mesto m);
  Mesto Pre(Mesto m);
  void Postavi(Mesto m, int pozicija);
  void Natpis(int tanjir, int broj);
  void PrikaziStrelice();
  int Prebroj() const;
};

void KontrolaHraneNova::RegisterMethods(auto& t) {
  using K = KontrolaHraneNova;
  t.Add("PojeoHranu", &K::PojeoHranu);
  t.Add("StrelicaLevo", &K::StrelicaLevo);
  t.Add("StrelicaDesno", &K::StrelicaDesno);
  t.Add("VratiBrojHrana", &K::VratiBrojHrana);
  t.Add("ProveriSveTanjire", &K::ProveriSveTanjire);
}

}  // namespace bamboo
