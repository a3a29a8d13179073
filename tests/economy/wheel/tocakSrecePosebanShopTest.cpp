// The stand-alone shop's copy of the wheel: it hides the side scene's objects while it is up, has
// no brake of its own, and leaving goes back to the shop through that shop's own flow.
#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "core/sound/KontrolaZvuka.h"
#include "economy/wheel/tocakSrece.h"
#include "economy/wheel/wheeloffortune.h"
#include "engine/kernel/Engine.h"

namespace bamboo::test {
namespace {

class ShopTok : public Component {
  BAMBOO_COMPONENT(ShopTok)
 public:
  static void RegisterMethods(auto& t) { t.Add("UpaliShop", &ShopTok::UpaliShop); }
  void UpaliShop() { ++puta; }
  int puta = 0;
};

class PosebanShopTocak : public CoreTest {
 protected:
  PosebanShopTocak() {
    // No sound table in this scene: none left over from an earlier test's house either.
    KontrolaZvuka::kontrolaZvuka = nullptr;
    tok = engine.CreateObject("KontrolaZaShopProtoka")->AddComponent<ShopTok>();
    salon = engine.CreateObject("SalonInterfejs");
    ekran = engine.CreateObject("13.TocakSreceEkran");
    ekran->SetActive(false);
    GameObject* pivot = engine.CreateObject("TocakPivot", ekran);
    tocak = ekran->AddComponent<tocakSrecePosebanShop>();
    pogon = pivot->AddComponent<wheeloffortunePosebanShop>();
    tocak->pivotTocak = pivot;
    tocak->zaGashenje = {salon};
    pogon->tocak = tocak;
    pogon->brzina = 1.5f;
    pogon->ubrzanje = 10;
  }
  void Sekundi(double s) {
    for (long i = std::lround(s * 60); i > 0; --i) engine.Step(1.0 / 60);
  }
  ShopTok* tok = nullptr;
  GameObject *salon = nullptr, *ekran = nullptr;
  tocakSrecePosebanShop* tocak = nullptr;
  wheeloffortunePosebanShop* pogon = nullptr;
};

TEST_F(PosebanShopTocak, TurnsUntilStoppedAndLeavesToTheShop) {
  ekran->SetActive(true);
  EXPECT_FALSE(salon->activeSelf()) << "the side scene's objects wait while the wheel is up";
  Sekundi(8);
  EXPECT_TRUE(pogon->vrtiTocak) << "no brake of its own";
  EXPECT_TRUE(pogon->okreciTocak);

  pogon->KlikNa2DObjekat("StopDugme");
  EXPECT_FALSE(pogon->vrtiTocak);
  for (int i = 0; i < 20 * 60 && pogon->okreciTocak; ++i) engine.Step(1.0 / 60);
  ASSERT_FALSE(pogon->okreciTocak);
  EXPECT_EQ(tocak->stanjeDugmica(), 2);

  pogon->KlikNa2DObjekat("CloseDugme");
  EXPECT_EQ(tok->puta, 1);
  ekran->SetActive(false);
  EXPECT_TRUE(salon->activeSelf());
}

}  // namespace
}  // namespace bamboo::test
