/*
 * Sizes and places an underline object from the measured width of a text mesh. Start launches a
 * routine that waits and then calls Podesi once; Podesi measures through SirinaTeksta and writes
 * the line's local scale and position.
 */
#include "core/text/linijaIspodTeksta.h"

#include <string>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(linijaIspodTeksta);

void linijaIspodTeksta::Start() { StartRoutine("Sacekaj", Sacekaj()); }

Routine linijaIspodTeksta::Sacekaj() {
  co_await Wait(kKasnjenje);
  Podesi();
}

float linijaIspodTeksta::SirinaTeksta() const {
  if (!text) return 0;
  float sum = 0;
  for (char32_t ch : DecodeUtf8(text->text)) {
    float advance = 0;
    if (text->CharacterAdvance(ch, advance)) sum += advance;
  }
  return sum * text->characterSize * 0.1f * text->transform().lossyScale().x;
}

void linijaIspodTeksta::Podesi() {
  if (!text || !linijaIspod) return;
  float w = SirinaTeksta();
  Log::Debug("sirina teksta: " + std::to_string(w));
  Transform& t = linijaIspod->transform();
  // Russian returns before the measured width is applied, so there the width only reaches the log.
  if (KeyStore::GetString("jezik") == "Ruski") {
    t.setLocalPosition({0, -0.44f, 0});
    t.setLocalScale({3.275f, kDebljina, 1});
    return;
  }
  t.setLocalScale({w > kNajvecaSirina ? kSirinaPreduge : w, kDebljina, 1});
  Rect r = text->bounds();
  Vec3 s = text->transform().lossyScale();
  float bw = r.width * s.x, bh = r.height * s.y;
  t.setLocalPosition({0, -bh / 2, 0});
  Log::Debug("bounds x : " + std::to_string(bw));
  Log::Debug("bounds y : " + std::to_string(bh));
}

}  // namespace bamboo
