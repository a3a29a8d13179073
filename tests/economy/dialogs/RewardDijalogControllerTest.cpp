// The reward notice in the house: its icon follows the currency paid (the shop's tab flags decide
// only when no payer said), the Back key under an advert only asks for the advert to go, and its
// OK closes it.
#include "economy/dialogs/RewardDijalogController.h"

#include "../EkonomijaKuca.h"
#include "core/state/Konstante.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

using V = RewardDijalogController::Valuta;

TEST(RewardDijalogIkona, FollowsTheCurrencyPaidOnEveryTab) {
  struct Slucaj {
    V placeno;
    bool coinsShop, diamondsShop, dijamant;
  };
  for (Slucaj s : {
           // Nobody said: the tab flags, as the shop's tabs set them.
           Slucaj{V::Nepoznata, false, false, false}, Slucaj{V::Nepoznata, true, false, false},
           Slucaj{V::Nepoznata, false, true, true}, Slucaj{V::Nepoznata, true, true, false},
           // A payer said: its currency, whatever tab is on.
           Slucaj{V::Dijamanti, false, false, true}, Slucaj{V::Dijamanti, true, false, true},
           Slucaj{V::Koini, false, true, false}, Slucaj{V::Koini, false, false, false}}) {
    EXPECT_EQ(RewardDijalogController::PrikaziDijamant(s.placeno, s.coinsShop, s.diamondsShop), s.dijamant)
        << static_cast<int>(s.placeno) << " " << s.coinsShop << " " << s.diamondsShop;
  }
}

class RewardDijalogTest : public EkonomijaKuca {
 protected:
  void Otvori(int iznos) {
    hub->PodesiRewardDijalog(iznos);
    Sekundi(2.0 / 60);
  }
};

TEST_F(RewardDijalogTest, ADiamondPaymentOnTheChestsTabShowsTheDiamond) {
  RewardDijalogController::IsplacenoU(V::Dijamanti);
  Otvori(150);
  ASSERT_TRUE(Vidi("4.RewardDijalog"));
  EXPECT_TRUE(Konstante::dialogActive);
  EXPECT_TRUE(Vidi("RewardIkonaDijamant"));
  EXPECT_FALSE(Vidi("RewardIkonaNovcic"));
  EXPECT_EQ(Na<TextMesh>("RewardText")->text, "+150");

  Tapni("OKDugme");
  EXPECT_FALSE(Vidi("4.RewardDijalog"));
  EXPECT_FALSE(Konstante::dialogActive);
  // The word is for one notice only.
  EXPECT_EQ(RewardDijalogController::isplaceno, V::Nepoznata);
  Otvori(20);
  EXPECT_TRUE(Vidi("RewardIkonaNovcic"));
}

TEST_F(RewardDijalogTest, BackUnderAnAdvertOnlyAsksForTheAdvertToGo) {
  Otvori(40);
  Konstante::Chartboost = true;
  most->pozivi.clear();
  Nazad();
  EXPECT_TRUE(Vidi("4.RewardDijalog"));
  EXPECT_GE(most->Broj("SkloniChartboost"), 1);

  Konstante::Chartboost = false;
  Nazad();
  EXPECT_FALSE(Vidi("4.RewardDijalog"));
}

TEST_F(RewardDijalogTest, TheXClosesWithItsClick) {
  Otvori(40);
  log.Clear();
  Tapni("xDugmeRewardDijalog");
  EXPECT_FALSE(Vidi("4.RewardDijalog"));
  EXPECT_EQ(zvuk.Broj("PustiZvukInterface(0)"), 1);
}

}  // namespace
}  // namespace bamboo::test
