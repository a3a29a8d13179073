// The rings stored per finger: each finger keeps its own, a ring taken off leaves the others, and a
// stored type or colour text that does not read is refused with a log line.
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "engine/kernel/Log.h"
#include "minigames/creative/nailsalon/SetTheRings.h"

namespace bamboo {
namespace {

class Prstenje : public test::CoreTest {};

TEST_F(Prstenje, EachFingerKeepsItsOwnRing) {
  for (int f = 0; f < 4; ++f) EXPECT_FALSE(SetTheRings::Procitaj(f)) << f;
  ASSERT_TRUE(SetTheRings::Postavi(0, 2, "#FFD700FF"));
  ASSERT_TRUE(SetTheRings::Postavi(3, 0, "e1396dff"));
  EXPECT_EQ(KeyStore::GetString("PostavljenaBojaNaPrst3"), "E1396DFF");

  auto zlatni = SetTheRings::Procitaj(0);
  ASSERT_TRUE(zlatni);
  EXPECT_EQ(zlatni->tip, 2);
  EXPECT_EQ(MainMenuManikir::colorToHex(zlatni->boja), "FFD700FF");
  EXPECT_FALSE(SetTheRings::Procitaj(1));
  EXPECT_EQ(SetTheRings::Procitaj(3)->tip, 0);

  SetTheRings::Skloni(0);
  EXPECT_FALSE(SetTheRings::Procitaj(0));
  EXPECT_TRUE(SetTheRings::Procitaj(3));
  SetTheRings::SkloniSvoPrstenje();
  EXPECT_FALSE(SetTheRings::Procitaj(3));
}

TEST_F(Prstenje, ADroppedRingGoesOnTheNearestFingerAndReplacesItsRing) {
  const std::array<Vec3, 4> markeri = {Vec3{-3, 2, 3.5f}, Vec3{-1, 3, 3.5f}, Vec3{1, 3, 3.5f}, Vec3{3, 2, 3.5f}};
  ASSERT_TRUE(SetTheRings::Postavi(1, 2, "FFD700FF"));
  EXPECT_FALSE(SetTheRings::Spusti({-1, 3, 3.5f}, 0.044f, markeri, 0));  // too low: nothing
  EXPECT_EQ(SetTheRings::Procitaj(1)->tip, 2);

  // Halfway between the middle and the ring finger: the middle one, in the default ring colour.
  EXPECT_EQ(SetTheRings::Spusti({0, 3, 3.5f}, 0.5f, markeri, 0), 1);
  EXPECT_EQ(SetTheRings::Procitaj(1)->tip, 0);
  EXPECT_EQ(KeyStore::GetString("PostavljenaBojaNaPrst1"), "E1396DFF");
  KeyStore::SetString("TrenutnoSelektovanaBojaPrstena", "3366CCFF");
  EXPECT_EQ(SetTheRings::Spusti({9, 0, 3.5f}, 0.5f, markeri, 1), 3);
  EXPECT_EQ(KeyStore::GetString("PostavljenaBojaNaPrst3"), "3366CCFF");
}

TEST_F(Prstenje, WhatDoesNotReadIsRefused) {
  LogCapture log;
  EXPECT_FALSE(SetTheRings::Postavi(1, 1, "FF00"));
  EXPECT_FALSE(SetTheRings::Postavi(4, 1, "FFFFFFFF"));
  EXPECT_FALSE(SetTheRings::Postavi(1, 3, "FFFFFFFF"));
  EXPECT_FALSE(KeyStore::HasKey("PostavljenNaPrst1"));
  EXPECT_TRUE(log.Contains("ring not put on"));

  // A diamond with a broken colour shows white; a type beyond the rings shows none.
  KeyStore::SetInt("PostavljenNaPrst2", 1);
  KeyStore::SetString("PostavljenaBojaNaPrst2", "zz0000FF");
  KeyStore::SetInt("PostavljenNaPrst1", 3);
  auto dijamant = SetTheRings::Procitaj(2);
  ASSERT_TRUE(dijamant);
  EXPECT_EQ(MainMenuManikir::colorToHex(dijamant->boja), "FFFFFFFF");
  EXPECT_TRUE(log.Contains("ring colour 'zz0000FF'"));
  EXPECT_FALSE(SetTheRings::Procitaj(1));
  EXPECT_TRUE(log.Contains("ring type 3"));
}

}  // namespace
}  // namespace bamboo
