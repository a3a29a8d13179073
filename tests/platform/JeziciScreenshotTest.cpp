// One line in each of six scripts, localised by the game's own readers and drawn offscreen with
// the fonts of their languages: every character has a glyph, and each line leaves ink on screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/state/KeyStore.h"
#include "core/text/ListaTekstova.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "platform/FileResources.h"
#include "platform/SdlGraphics.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

TEST(JeziciScreenshot, SixScriptsEachInTheFontOfItsLanguage) {
  Engine engine{BAMBOO_RESOURCE_DIR};
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  SdlGraphics* device = InstallOffscreenGraphics(engine, 540, 960);
  ASSERT_NE(device, nullptr);
  const auto scene = std::filesystem::path(BAMBOO_TEST_DIR) / "platform" / "fixtures" / "jezici" / "jezici.json";
  ASSERT_TRUE(engine.scenes().LoadSceneFile(scene.string())) << engine.scenes().lastError();

  const struct {
    const char* jezik;
    std::string_view font;
  } lines[] = {{"Engleski", kSpecijalniFont}, {"Tajlandski", kThaiFont}, {"Arapski", kStandardFont},
               {"Ruski", kStandardFont},      {"Kineski", kStandardFont}, {"Japanski", kStandardFont}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.jezik);
    KeyStore::SetString("jezik", line.jezik);
    GameObject* row = engine.FindAllNamed(std::string("Red") + line.jezik).front();
    row->SetActive(true);
    engine.Step(1.0 / 60);  // the reader localises its line at its start
    auto* mesh = row->GetComponent<TextMesh>();
    EXPECT_EQ(mesh->font, line.font);
    ASSERT_FALSE(mesh->text.empty());
    for (char32_t c : DecodeUtf8(mesh->text)) {
      float advance = 0;
      if (c == ' ') continue;
      EXPECT_TRUE(mesh->CharacterAdvance(c, advance)) << "no glyph for U+" << std::hex << uint32_t(c);
    }
  }

  ASSERT_TRUE(Presentation::Of(engine).Render());
  // Lines sit at y = 5, 3, ... -5 units: screen rows 180, 300, ... 780. Each band holds dark ink.
  for (int i = 0; i < 6; ++i) {
    int dark = 0;
    for (int y = 165 + 120 * i; y < 195 + 120 * i; ++y)
      for (int x = 0; x < 540; ++x)
        if (device->PixelAt(x, y).r < 0.5f) ++dark;
    EXPECT_GT(dark, 300) << lines[i].jezik;
  }
  auto file = std::filesystem::temp_directory_path() / "bamboo-jezici.png";
  EXPECT_TRUE(Presentation::Of(engine).CaptureScreenshot(file.string()));
}

}  // namespace
}  // namespace bamboo
