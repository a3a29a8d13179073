// The living room's decoration screen in the real house: the card with the style's name hides
// none of the room's things that a finger can tap (the easel, the painted egg, the potion chest),
// nor any drawn part of the egg on the floor.
#include <gtest/gtest.h>

#include <vector>

#include "core/KucaTest.h"
#include "engine/render/Renderer.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class DecorDnevnaKartica : public test::KucaTest {};

TEST_F(DecorDnevnaKartica, TheStyleNameCardHidesNoneOfTheRoomsThings) {
  hub->UpaliDecorSobuDnevnu();
  engine.Step(kFrame);
  engine.Step(kFrame);
  ASSERT_TRUE(Vidi("ElementNameKartica"));
  const test::ScreenArea kartica = test::SpriteArea(engine, *Objekat("ElementNameKartica"));
  // The room's tap targets, as the scene camera shows them.
  std::vector<test::ScreenArea> stvari = test::ShownButtons(engine, 0, 540);
  ASSERT_FALSE(stvari.empty());
  // Every drawn part of the egg.
  std::vector<const GameObject*> todo{Objekat("JajaKolider")};
  while (!todo.empty()) {
    const GameObject* o = todo.back();
    todo.pop_back();
    for (const GameObject* c : o->children()) todo.push_back(c);
    if (o->activeInHierarchy() && o->GetComponent<SpriteRenderer>()) stvari.push_back(test::SpriteArea(engine, *o));
  }
  for (const test::ScreenArea& s : stvari) EXPECT_FALSE(kartica.Overlaps(s)) << s.name;
}

}  // namespace
}  // namespace bamboo
