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
