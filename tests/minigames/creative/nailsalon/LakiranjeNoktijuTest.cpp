// Painting the nails: the stamp rate and distance of each brush, the sparkle mask by polish, the
// bake into the nail textures, and the files that keep the paint and put back the untouched nails.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Textures.h"
#include "minigames/creative/nailsalon/BojenjeNoktijuSve.h"
#include "minigames/creative/nailsalon/KontrolaLakiranja.h"
#include "platform/PngImageCodec.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

class Lakiranje : public testing::Test {
 protected:
  void TearDown() override { KontrolaLakiranja::tipCetkice = 0; }
  // A stroke from `od` to `doo` in `koraka` frames of 0.02 s, from game time 1.
  std::vector<PecatLaka> Potez(int cetkica, Vec2 od, Vec2 doo, int koraka) {
    KontrolaLakiranja::tipCetkice = cetkica;
    KontrolaLakiranja k;
    k.Pritisak(od);
    for (int i = 0; i <= koraka; ++i) {
      const float t = float(i) / float(koraka);
      k.Pomeraj(od + (doo - od) * t, 1.0f + 0.02f * float(i));
    }
    EXPECT_TRUE(k.Pustanje());
    return k.pecati;
  }
};

TEST_F(Lakiranje, AStampEveryTwentiethOfASecondAndOnlyPastTheBrushDistance) {
  // 0.6 s of stroke in frames of 0.02 s: a stamp on every third frame, 0.06 s apart.
  const auto p = Potez(0, {0.1f, 0.5f}, {0.9f, 0.5f}, 30);
  ASSERT_EQ(p.size(), 11u);
  EXPECT_FLOAT_EQ(p[0].x, -4.0f);  // u 0.1 is canvas x 0.1 * 10 - 5
  EXPECT_FLOAT_EQ(p[0].skala, 1.0f);
  // Brush 3 needs more than a whole canvas unit between dots: a move of 0.08 of the texture (0.8
  // units) gives only the first dot, and a long stroke a dot every fourth frame (1.07 units).
  EXPECT_EQ(Potez(3, {0.5f, 0.5f}, {0.58f, 0.5f}, 30).size(), 1u);
  EXPECT_EQ(Potez(3, {0.1f, 0.5f}, {0.9f, 0.5f}, 30).size(), 8u);
  EXPECT_FLOAT_EQ(Potez(2, {0.5f, 0.5f}, {0.6f, 0.5f}, 6)[0].skala, 0.25f);
  // A finger that holds still still leaves its first stamp.
  EXPECT_EQ(Potez(1, {0.5f, 0.5f}, {0.5f, 0.5f}, 30).size(), 1u);
}

TEST_F(Lakiranje, AStrokeOffTheNailsPaintsNothingAndAReleaseWithoutOneDoesNothing) {
  KontrolaLakiranja k;
  EXPECT_FALSE(k.Pustanje());
  k.Pritisak(std::nullopt);
  k.Pomeraj(Vec2{0.5f, 0.5f}, 2.0f);
  EXPECT_TRUE(k.pecati.empty());
  EXPECT_TRUE(k.Pustanje());
}

TEST_F(Lakiranje, PlainPolishesWhitenTheMaskAndTheDefaultColourIsPink) {
  KontrolaLakiranja k;
  k.Upali("not a colour", 0);
  EXPECT_EQ(MainMenuManikir::colorToHex(k.bojaDecal), "FF006EFF");
  for (auto [indeks, bela] : {std::pair{23, true}, {24, false}, {0, false}}) {
    k.Upali("00FF00FF", indeks);
    k.Pritisak(Vec2{0.5f, 0.5f});
    k.Pomeraj(Vec2{0.5f, 0.5f}, 5.0f + indeks);
    ASSERT_FALSE(k.pecati.empty());
    EXPECT_EQ(k.pecati.back().maskaBela, bela) << indeks;
    EXPECT_EQ(MainMenuManikir::colorToHex(k.pecati.back().boja), "00FF00FF");
    k.Pustanje();
  }
}

class NoktiFajlovi : public testing::Test {
 protected:
  test::TempDir data{"nokti"};
  Engine engine;
  std::shared_ptr<Texture2D> nokti, maska;
  void SetUp() override {
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    nokti = Textures::Of(engine).CreateTexture("Manikir/Nokti", 64, 64);
    maska = Textures::Of(engine).CreateTexture("Manikir/Maska", 64, 64);
    nokti->Fill({250, 230, 220, 255});
    maska->Fill({255, 255, 255, 255});
  }
  void Oboji() {
    std::vector<PecatLaka> p = {{0, 0, 1, {1, 0, 0, 1}, false}};
    BojenjeNoktijuSve::Peci(p, *nokti, *maska);
    EXPECT_TRUE(p.empty());
  }
};

TEST_F(NoktiFajlovi, TheBakeLandsUnderTheStampAndTheFilesKeepIt) {
  BojenjeNoktijuSve b(data.path());
  ASSERT_TRUE(b.SacuvajOriginale(*nokti, *maska));
  Oboji();
  // Canvas point (0, 0) is the middle of the texture; a full brush covers 0.025 of its width.
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(maska->GetPixel32(32, 32), BojenjeNoktijuSve::kBojaSjaja);
  EXPECT_EQ(nokti->GetPixel32(40, 32), (Rgba{250, 230, 220, 255}));
  ASSERT_TRUE(b.SacuvajTrenutneSlike(*nokti, *maska));

  nokti->Fill({0, 0, 0, 255});
  b.UcitajTrenutneSlike(*nokti, *maska);
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{255, 0, 0, 255}));

  LogCapture log;
  EXPECT_TRUE(b.ResetujCeluSliku(*nokti, *maska));
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{250, 230, 220, 255}));
  EXPECT_EQ(maska->GetPixel32(32, 32), (Rgba{255, 255, 255, 255}));
  EXPECT_FALSE(log.Contains("FaliSlika"));

  // The copies are written once: painted nails at a later start do not become the untouched ones.
  Oboji();
  ASSERT_TRUE(b.SacuvajOriginale(*nokti, *maska));
  EXPECT_TRUE(b.ResetujCeluSliku(*nokti, *maska));
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{250, 230, 220, 255}));
}

TEST_F(NoktiFajlovi, AResetWithoutTheUntouchedCopiesFailsAndKeepsThePaint) {
  BojenjeNoktijuSve b(data.path());
  Oboji();
  LogCapture log;
  EXPECT_FALSE(b.ResetujCeluSliku(*nokti, *maska));
  EXPECT_TRUE(log.Contains("FaliSlika: tekturaZaNoktiOriginal"));
  EXPECT_TRUE(log.Contains("FaliSlika: tekturaMaskaZaGlitterOriginal"));
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{255, 0, 0, 255}));
  // With no files at all loading leaves the built-in nails.
  b.UcitajTrenutneSlike(*nokti, *maska);
  EXPECT_EQ(nokti->GetPixel32(32, 32), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace bamboo
