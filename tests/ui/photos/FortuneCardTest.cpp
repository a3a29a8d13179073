// The fortune-cookie card in the real house: the fortune on the slip is text 16 of the current
// language broken into lines of at most 25 characters, an Arabic one with its lines in reading order
// from the top, in the language's font; the card switches itself off once it is drawn.
#include <gtest/gtest.h>

#include "core/state/KeyStore.h"
#include "core/text/ArabicShaping.h"
#include "engine/render/Text.h"
#include "ui/UiTest.h"

namespace bamboo::test {
namespace {

using FortuneCard = UiTest;

TEST_F(FortuneCard, TheFortuneIsWrappedInReadingOrderInTheLanguagesFont) {
  const struct {
    const char* jezik;
    std::string tekst;
    const char* font;
  } slucajevi[] = {
      {"Engleski", "A happy surprise is\nwaiting for you today.\nShare a big smile with a\nfriend!", "Quicksand,Noto Sans"},
      {"Arapski", ShapeArabic("مفاجأة سعيدة تنتظرك\nاليوم. امنح صديقك ابتسامة\nكبيرة!"),
       "Noto Sans,Noto Sans Arabic,Noto Sans CJK SC"},
  };
  GameObject* karta = Objekat("DovovadAzaredScreenShoot");
  const TextMesh* tekst = Objekat("KartaTekst")->GetComponent<TextMesh>();
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.jezik);
    KeyStore::SetString("jezik", s.jezik);
    hub->UhvatiSlikuZaDovovadAzared();
    EXPECT_TRUE(karta->activeSelf());
    EXPECT_EQ(tekst->text, s.tekst);
    EXPECT_EQ(tekst->font, s.font);
    Sekunde(0.2);
    EXPECT_FALSE(karta->activeSelf()) << "drawn, the card goes off";
  }
}

}  // namespace
}  // namespace bamboo::test
