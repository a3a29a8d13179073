/*
 * Renders a single particle textured from a sheet and checks which tile it shows and how its
 * colour tints it. The particle system is set up to do nothing by itself, so each case clears it,
 * sets frame and colour, emits one particle and renders.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "platform/SdlGraphics.h"
#include "support/Colors.h"

namespace bamboo {
namespace {

// A particle drawn from a sheet of two tiles, red on the left and green on the right, in the
// middle of a 100 x 100 screen.
TEST(ParticleSheetTest, AParticleShowsItsTileTintedByItsColour) {
  Engine engine;
  SdlGraphics* device = InstallOffscreenGraphics(engine, 100, 100);
  ASSERT_NE(device, nullptr);
  // Four by two pixels, so each tile is 2 x 2; columns 2 and 3 are painted green below.
  Image sheet(4, 2, {255, 0, 0, 255});
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) sheet.Set(x, y, {0, 255, 0, 255});
  // Registered under the name that the material uses as its mainTexture.
  device->PutPicture("Efekti/Listovi", sheet);
  GameObject* cam = engine.CreateObject("Kamera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto* ps = engine.CreateObject("Iskre")->AddComponent<ParticleSystem>();
  // No emission and no speed: the only particle is the one from Emit, and it stays in the middle.
  ps->emissionRate = 0;
  ps->startSpeed = {0, 0};
  ps->startSize = {4, 4};
  ps->startLifetime = 5;
  ps->material()->mainTexture = "Efekti/Listovi";
  ps->tilesX = 2;

  // The frame is a fraction of the sheet: 0.5 of two tiles is tile 1, the green one. With alpha
  // 0.5 over black, green comes out as 0.5.
  const struct {
    float frame;
    Color start, want;
  } cases[] = {
      {0, {1, 1, 1, 1}, {1, 0, 0}},
      {0.5f, {1, 1, 1, 1}, {0, 1, 0}},
      {0.5f, {1, 1, 1, 0.5f}, {0, 0.5f, 0}},  // half transparent over black
  };
  for (const auto& c : cases) {
    // Without this the particle of the case before would still be there and shine through the half
    // transparent one.
    ps->Clear();
    ps->frameOverTime = c.frame;
    ps->startColor = c.start;
    // Equal to the start colour, so the particle's age cannot change the result.
    ps->endColor = c.start;
    ps->Emit(1);
    ASSERT_TRUE(Presentation::Of(engine).Render());
    test::ExpectColor(device->PixelAt(50, 50), c.want, "the particle's middle", 3 / 255.0f);
    test::ExpectColor(device->PixelAt(30, 30), c.want, "its whole square shows the one tile", 3 / 255.0f);
  }
}

}  // namespace
}  // namespace bamboo
