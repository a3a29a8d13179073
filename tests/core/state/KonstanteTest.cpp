/*
 * Checks that Konstante::ResetToDefaults gives the static fields their configured starting values.
 * One test resets and reads; the other changes fields first, so that one missed by the reset would
 * show. Static fields outlive a test, so both tests call the reset themselves and do not depend on
 * running order.
 */
#include <gtest/gtest.h>

#include "core/state/Konstante.h"

namespace bamboo::test {
namespace {

TEST(Konstante, BuildSettingsAndTablesStartAsConfigured) {
  Konstante::ResetToDefaults();
  // The default build: the Amazon store and the two partner apps.
  EXPECT_EQ(Konstante::tipStora, Konstante::Amazon);
  // Pins the number behind the name too: renumbering the store constants would pass the line above
  // but fail here.
  EXPECT_EQ(Konstante::tipStora, 1);
  EXPECT_EQ(Konstante::paketiEksternihIgara[0], "com.fennickhome.app");
  EXPECT_EQ(Konstante::paketiEksternihIgara[1], "com.ombrahome.app");
  EXPECT_EQ(Konstante::ceneKovcezi, (Konstante::Int3{600, 1200, 0}));
  EXPECT_EQ(Konstante::dobitakCoinShop[1], 200);
  EXPECT_EQ(Konstante::dobitakDiamondsShop[6], 5000);
  EXPECT_EQ(Konstante::numpadFigures[3], 'A');
  EXPECT_EQ(Konstante::InstallGame2, 12);
  EXPECT_EQ(Konstante::Diamonds, 19);
}

TEST(Konstante, ResetPutsEveryFieldBackToItsDefault) {
  Konstante::brojKoina = 5;
  Konstante::jednomPrikaziLazniLoader = false;
  Konstante::paketD3 = "9,99 €";
  Konstante::listaSkorova.push_back({"id", "data", "1", "0", "3"});
  Konstante::vremePaljenjaBojankice = 12.5f;
  Konstante::tipStora = Konstante::Windows;
  Konstante::ResetToDefaults();
  EXPECT_EQ(Konstante::brojKoina, 100);
  EXPECT_TRUE(Konstante::jednomPrikaziLazniLoader);
  EXPECT_EQ(Konstante::paketD3, "$9.99");
  EXPECT_TRUE(Konstante::listaSkorova.empty());
  EXPECT_EQ(Konstante::vremePaljenjaBojankice, 0.0f);
  EXPECT_EQ(Konstante::tipStora, Konstante::Amazon);
  EXPECT_EQ(Konstante::idPrikazanogPrijatelja, "empty");
  EXPECT_EQ(Konstante::adCalltoActionFace, "Install now");
}

}  // namespace
}  // namespace bamboo::test
