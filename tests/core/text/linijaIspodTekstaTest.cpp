// The underline under a 3D text: its width from the text's advances, a short one for a text too
// wide, a fixed one in Russian.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/text/linijaIspodTeksta.h"
#include "engine/render/Graphics.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Every character is 10 pixels wide, except '#', which the font lacks.
class FixedFont : public FontLibrary {
 public:
  FontMetrics Metrics(std::string_view, int pixelSize) override {
    FontMetrics m;
    m.ascent = static_cast<float>(pixelSize) * 0.8f;
    m.descent = static_cast<float>(pixelSize) * 0.2f;
    m.lineSkip = static_cast<float>(pixelSize);
    return m;
  }
  bool Advance(std::string_view, int, char32_t ch, float& advance) override {
    if (ch == '#') return false;
    advance = 10;
    return true;
  }
};

class Underline : public CoreTest {
 protected:
  Underline() { engine.SetService<FontLibrary>(std::make_unique<FixedFont>()); }
};

// Each character is one world unit wide (10 font pixels of 0.1 units).
TEST_F(Underline, TheUnderlineTakesTheTextsWidthUpToTheScreensWidth) {
  struct Case {
    const char* text;
    const char* jezik;
    float width;
  };
  for (Case c : {Case{"abc", "Engleski", 3}, Case{"abcd", "Engleski", 2}, Case{"ab#c", "Srpski", 3},
                 Case{"abcd", "Ruski", 3.275f}, Case{"a", "Ruski", 3.275f}}) {
    SCOPED_TRACE(std::string(c.text) + " " + c.jezik);
    KeyStore::SetString("jezik", c.jezik);
    GameObject* t = engine.CreateObject("Tekst");
    auto* mesh = t->AddComponent<TextMesh>();
    mesh->text = c.text;
    mesh->characterSize = 1;
    GameObject* line = engine.CreateObject("Crta", t);
    line->transform().setLocalPosition({5, 5, 0});
    GameObject* holder = engine.CreateObject("Linija");
    holder->SetActive(false);
    auto* u = holder->AddComponent<linijaIspodTeksta>();
    u->text = mesh;
    u->linijaIspod = line;
    holder->SetActive(true);
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(line->transform().localPosition().x, 5) << "nothing before 0.05 s";
    for (int i = 0; i < 4; ++i) engine.Step(0.02);
    Vec3 s = line->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, c.width);
    EXPECT_FLOAT_EQ(s.y, 0.02f);
    Vec3 p = line->transform().localPosition();
    if (std::string(c.jezik) == "Ruski") {
      EXPECT_FLOAT_EQ(p.y, -0.44f);
    } else {
      EXPECT_FLOAT_EQ(p.y, -mesh->bounds().height / 2);
    }
    engine.DestroyImmediate(holder);
    engine.DestroyImmediate(t);
  }
}

}  // namespace
}  // namespace bamboo::test
