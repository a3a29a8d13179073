// A food's picture: its shapes at the item's scale, one sorting order stacked by depth, and a
// picture drawn again as another food keeps nothing of the food before.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "rooms/kitchen/CrtezHrane.h"
#include "rooms/kitchen/KatalogHrane.h"

namespace bamboo {
namespace {

std::vector<GameObject*> Oblici(GameObject* o) {
  std::vector<GameObject*> out;
  for (GameObject* c : o->children())
    if (c->activeSelf()) out.push_back(c);
  return out;
}

TEST(CrtezHrane, DrawsTheShapesAndRedrawsAnotherFoodCleanly) {
  LogCapture log;
  Engine engine;
  engine.SetService(std::make_unique<KatalogHrane>(KatalogHrane::Procitaj(R"({"hrana": [
    {"kategorija": 0, "slot": 0, "ime": "Tri", "crtez": [
      {"shape": "RoundedRectangle", "size": [0.5, 0.8], "color": "#FF0000", "position": [0.1, -0.2], "cornerRadius": 0.1},
      {"shape": "Ellipse", "size": [0.2, 0.2], "color": "#00FF00"},
      {"shape": "Rectangle", "size": [0.1, 0.1], "color": "#0000FF"}]},
    {"kategorija": 2, "slot": 5, "ime": "Dva", "crtez": [
      {"shape": "RoundedRectangle", "size": [1, 1]},
      {"shape": "Ellipse", "size": [0.4, 0.3], "color": "#FFFF00"}]}
  ]})")));
  GameObject* slika = engine.CreateObject("Slika");
  auto* crtez = slika->AddComponent<CrtezHrane>();
  crtez->velicina = 2;
  crtez->sortingOrder = 30;
  crtez->Nacrtaj(0, 0);
  auto delovi = Oblici(slika);
  ASSERT_EQ(delovi.size(), 3u);
  auto* prvi = delovi[0]->GetComponent<SpriteRenderer>();
  EXPECT_EQ(prvi->size, (Vec2{1.0f, 1.6f}));
  EXPECT_FLOAT_EQ(prvi->cornerRadius, 0.2f);
  EXPECT_FLOAT_EQ(delovi[0]->transform().localPosition().x, 0.2f);
  EXPECT_FLOAT_EQ(delovi[0]->transform().localPosition().y, -0.4f);
  for (size_t i = 0; i < delovi.size(); ++i) {
    EXPECT_EQ(delovi[i]->GetComponent<SpriteRenderer>()->sortingOrder, 30) << i;
    if (i) {
      EXPECT_LT(delovi[i]->transform().localPosition().z, delovi[i - 1]->transform().localPosition().z) << i;
    }
  }

  crtez->Nacrtaj(2, 5);
  delovi = Oblici(slika);
  ASSERT_EQ(delovi.size(), 2u);
  prvi = delovi[0]->GetComponent<SpriteRenderer>();
  // Nothing of the red rounded rectangle stays: its corner, colour and place are the plain ones.
  EXPECT_FLOAT_EQ(prvi->cornerRadius, 0.25f);
  EXPECT_EQ(prvi->color, (Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(delovi[0]->transform().localPosition().x, 0);
  EXPECT_EQ(delovi[1]->GetComponent<SpriteRenderer>()->shape, ShapeKind::Ellipse);

  crtez->Prenacrtaj(45);
  for (GameObject* d : Oblici(slika)) EXPECT_EQ(d->GetComponent<SpriteRenderer>()->sortingOrder, 45);

  // A food the table does not have leaves the picture empty, with a log line.
  crtez->Nacrtaj(3, 7);
  EXPECT_TRUE(Oblici(slika).empty());
  EXPECT_TRUE(log.Contains("CrtezHrane: no food 3/7"));
}

}  // namespace
}  // namespace bamboo
