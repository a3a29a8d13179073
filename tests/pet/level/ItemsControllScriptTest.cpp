// What a level-up pays into the wallet and the sticker bags.
#include "pet/level/ItemsControllScript.h"

#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"

namespace bamboo::test {
namespace {

class Novcanik : public Component {
  BAMBOO_COMPONENT(Novcanik)
 public:
  int koini = 0, dijamanti = 0, kesice = 0;
  static void RegisterMethods(auto& t) {
    t.Add("PovecajBrojKoina", &Novcanik::Koini);
    t.Add("PovecajBrojDijamanata", &Novcanik::Dijamanti);
    t.Add("DodajKesicuStikera", &Novcanik::Kesica);
  }
  void Koini(int n) { koini += n; }
  void Dijamanti(int n) { dijamanti += n; }
  void Kesica() { ++kesice; }
};

using ItemsControllScriptTest = CoreTest;

TEST_F(ItemsControllScriptTest, EachLevelPaysItsCoinsDiamondsAndOneStickerBag) {
  struct Slucaj {
    int level, koini, dijamanti;
  };
  for (Slucaj s : {Slucaj{1, 50, 2}, {4, 80, 10}, {5, 90, 2}, {9, 130, 10}, {14, 180, 15}, {19, 230, 15},
                   {24, 280, 20}, {29, 330, 20}, {30, 350, 20}, {100, 350, 20}}) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    auto* novcanik = engine.CreateObject("CoinsControler")->AddComponent<Novcanik>();
    auto* k = engine.CreateObject(ItemsControllScript::kObjectName)->AddComponent<ItemsControllScript>();
    k->coinsKontroler = k->kontrolaProtoka = novcanik->gameObject();
    Konstante::level = s.level;
    k->SetNewLevelUpDrop();
    EXPECT_EQ(novcanik->koini, s.koini);
    EXPECT_EQ(novcanik->dijamanti, s.dijamanti);
    EXPECT_EQ(novcanik->kesice, 1);
  }
}

}  // namespace
}  // namespace bamboo::test
