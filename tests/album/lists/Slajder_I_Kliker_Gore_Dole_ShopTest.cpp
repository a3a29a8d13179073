// The album's vertical drag list on a small list of six rows: a short tap does not move it, a drag
// does, a flick coasts and springs back within its ends, a slow release settles on the next row in
// the direction it moved, and a frame of no time gives no speed.
#include <gtest/gtest.h>

#include <cmath>

#include "../../core/CoreTest.h"
#include "album/lists/Slajder_I_Kliker_Gore_Dole_Shop.h"
#include "engine/input/Physics.h"

namespace bamboo::test {
namespace {

class SlajderGoreDoleTest : public CoreTest {
 protected:
  static constexpr float kDt = 1.0f / 60;

  SlajderGoreDoleTest() {
    Slajder_I_Kliker_Gore_Dole_Shop::ResetShared();
    GameObject* lista = engine.CreateObject("Lista");
    sadrzaj = engine.CreateObject("Sadrzaj", lista);
    dugmici = engine.CreateObject("Dugmici", sadrzaj);
    for (int k = 0; k < 6; ++k) {
      GameObject* d = engine.CreateObject("Red" + std::to_string(k), dugmici);
      d->transform().setLocalPosition({0, 2.97f - 2.17f * k, 0});
      d->AddComponent<BoxCollider>()->size = {1.5f, 1.5f, 0.2f};
    }
    pozadina = engine.CreateObject("Pozadina", lista);
    s = lista->AddComponent<Slajder_I_Kliker_Gore_Dole_Shop>();
    s->objekat_koji_se_pomera = sadrzaj;
    s->parent_od_dugmica = dugmici;
    s->pozadina_za_kliktanje = pozadina;
    s->granica_ = 2.17f * 3;
    s->Setuj_Vrednosti(0);
  }
  float Y() const { return sadrzaj->transform().localPosition().y; }
  GameObject* Red(int k) const { return dugmici->children()[size_t(k)]; }
  // A finger that presses on `na` at y0, moves in `koraka` frames to y1 (x by dx), and lets go.
  void Potez(GameObject* na, float y0, float y1, int koraka, float dx = 0) {
    s->Korak(true, false, {0, y0, 0}, na, kDt);
    for (int k = 1; k <= koraka; ++k)
      s->Korak(false, false, {dx * k / koraka, y0 + (y1 - y0) * k / koraka, 0}, nullptr, kDt);
    s->Korak(false, true, {dx, y1, 0}, na, kDt);
  }
  // Frames of coasting until it rests (at most 30 s); the largest distance past an end meanwhile.
  float Pusti() {
    float preko = 0;
    for (int k = 0; k < 1800 && s->bool_prst_gore; ++k) {
      s->Korak(false, false, {}, nullptr, kDt);
      preko = std::max({preko, Y() - s->desno_kraj, s->levo_kraj - Y()});
      EXPECT_FALSE(std::isnan(Y()));
    }
    return preko;
  }
  bool NaKoraku(float y) const {
    auto blizu = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    return blizu((y - s->levo_kraj) / s->korak) || blizu((s->desno_kraj - y) / s->korak);
  }

  GameObject *sadrzaj = nullptr, *dugmici = nullptr, *pozadina = nullptr;
  Slajder_I_Kliker_Gore_Dole_Shop* s = nullptr;
};

TEST_F(SlajderGoreDoleTest, AFingerThatMovesAtMostThreeTenthsIsATapAndMovesNothing) {
  struct Slucaj {
    const char* what;
    float dy, dx;
    bool klik;
  };
  for (const Slucaj& c : {Slucaj{"0.3 down", -0.3f, 0, true}, Slucaj{"0.3 sideways", 0, 0.3f, true},
                          Slucaj{"0.31 up", 0.31f, 0, false}, Slucaj{"0.31 sideways", 0, -0.31f, false}}) {
    SCOPED_TRACE(c.what);
    s->Setuj_Vrednosti(0);
    s->bool_prst_gore = false;
    Potez(Red(1), 0.8f, 0.8f + c.dy, 4, c.dx);
    EXPECT_EQ(s->potencijalni_klik, c.klik);
    if (c.klik) {
      EXPECT_EQ(Y(), 0.0f);
    }
    Pusti();
  }
}

TEST_F(SlajderGoreDoleTest, AFlickPastTheBottomCoastsBackNeverMoreThanTwoPastItsEnds) {
  Potez(pozadina, -3, 6, 5);  // nine units up in five frames: far past the bottom limit
  const float preko = Pusti();
  EXPECT_LE(preko, 2.0f + 1e-4f);
  EXPECT_GE(Y(), s->levo_kraj - 1e-4f);
  EXPECT_LE(Y(), s->desno_kraj + 1e-4f);
  EXPECT_NEAR(Y(), s->desno_kraj, 1e-3f) << "a list flicked to its bottom rests there";
  Potez(pozadina, 3, -6, 5);
  EXPECT_LE(Pusti(), 2.0f + 1e-4f);
  EXPECT_NEAR(Y(), s->levo_kraj, 1e-3f);
}

TEST_F(SlajderGoreDoleTest, ASlowReleaseBetweenRowsSettlesOnTheNextRowInItsDirection) {
  struct Slucaj {
    const char* what;
    float od, do_;
    float ocekivano;
  };
  for (const Slucaj& c :
       {Slucaj{"moving up from the top", 0, 1.0f, 2.17f}, Slucaj{"moving down from the bottom", 0, -1.0f, 0}}) {
    SCOPED_TRACE(c.what);
    s->Setuj_Vrednosti(0);
    s->bool_prst_gore = false;
    s->prosao_kroz_petlju = false;
    // Slowly: sixty frames for the distance, then held still for a moment before letting go.
    s->Korak(true, false, {0, 0, 0}, pozadina, kDt);
    for (int k = 1; k <= 60; ++k) s->Korak(false, false, {0, c.do_ * k / 60, 0}, nullptr, kDt);
    for (int k = 0; k < 40; ++k) s->Korak(false, false, {0, c.do_, 0}, nullptr, kDt);
    s->Korak(false, true, {0, c.do_, 0}, pozadina, kDt);
    Pusti();
    EXPECT_NEAR(Y(), c.ocekivano, 1e-3f);
    EXPECT_TRUE(NaKoraku(Y()));
  }
}

TEST_F(SlajderGoreDoleTest, AReleaseInAFrameOfNoTimeGivesNoSpeed) {
  s->Korak(true, false, {0, 0, 0}, pozadina, kDt);
  for (int k = 1; k <= 10; ++k) s->Korak(false, false, {0, 0.2f * k, 0}, nullptr, kDt);
  s->Korak(false, true, {0, 2, 0}, pozadina, 0);
  EXPECT_EQ(s->brzina_kretanja, 0.0f);
  Pusti();
  EXPECT_FALSE(std::isnan(Y()));
  EXPECT_TRUE(NaKoraku(Y()));
}

TEST_F(SlajderGoreDoleTest, APressOffTheListStartsNothing) {
  GameObject* drugo = engine.CreateObject("Drugo");
  s->Korak(true, false, {0, 0, 0}, drugo, kDt);
  EXPECT_FALSE(Slajder_I_Kliker_Gore_Dole_Shop::bool_prst_dole);
  s->Korak(false, false, {0, 3, 0}, nullptr, kDt);
  EXPECT_EQ(Y(), 0.0f);
}

}  // namespace
}  // namespace bamboo::test
