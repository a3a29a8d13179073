// Buying polish: exactly the price is enough and leaves 0, less opens the coin shop and spends
// nothing, and an owned polish is chosen for free.
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "minigames/creative/nailsalon/PodesiPolice.h"

namespace bamboo {
namespace {

class Police : public test::CoreTest {};

TEST_F(Police, BuyingSpendsTheStoredCoinsButNeverBelowZero) {
  using I = PodesiPolice::Ishod;
  KeyStore::SetInt("brojKoina", 30);
  EXPECT_EQ(PodesiPolice::KliknutoNaLak(4, 31, "11223344"), I::FaleNovcici);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 30);
  EXPECT_FALSE(PodesiPolice::Kupljen(4));
  EXPECT_FALSE(KeyStore::HasKey("TrenutnoSelektovanIndexLaka"));

  EXPECT_EQ(PodesiPolice::KliknutoNaLak(4, 30, "11223344"), I::Kupljen);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 0);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(KeyStore::GetString("KupljenLak4"), "aaa");
  EXPECT_EQ(KeyStore::GetInt("TrenutnoSelektovanIndexLaka"), 4);
  EXPECT_EQ(KeyStore::GetString("TrenutnoSelektovanaBojaLaka"), "11223344");

  // Owned: chosen again with no coins left.
  KeyStore::SetInt("TrenutnoSelektovanIndexLaka", 0);
  EXPECT_EQ(PodesiPolice::KliknutoNaLak(4, 30, "11223344"), I::Izabran);
  EXPECT_EQ(KeyStore::GetInt("TrenutnoSelektovanIndexLaka"), 4);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 0);

  // Without a stored count, nothing is bought on credit.
  KeyStore::DeleteKey("brojKoina");
  Konstante::brojKoina = 500;
  EXPECT_EQ(PodesiPolice::KliknutoNaLak(5, 10, "11223344"), I::FaleNovcici);
}

}  // namespace
}  // namespace bamboo
