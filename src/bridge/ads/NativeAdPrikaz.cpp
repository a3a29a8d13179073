/*
 * Static helpers that hold no state of their own, so the advert views can call them in any order.
 * Missing objects, components or hub are skipped, which lets a view leave fields unset.
 */
#include "bridge/ads/NativeAdPrikaz.h"

#include <cmath>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Interface.h"

namespace bamboo {

const SlikaReklame* NativeAdPrikaz::IzaberiSliku(const SlikaReklame& icon, const std::vector<SlikaReklame>& textures) {
  if (!icon.empty()) return &icon;
  if (!textures.empty() && !textures.front().empty()) return &textures.front();
  return nullptr;
}

// A null picture hides the object, but a valid one doesn't switch it back on; that is up to the
// caller.
void NativeAdPrikaz::PrikaziSliku(GameObject* image, const SlikaReklame* slika) {
  if (!image) return;
  if (!slika) {
    image->SetActive(false);
    return;
  }
  if (auto* img = image->GetComponent<UiImage>()) img->sprite = slika->sprite;
  if (auto* sr = image->GetComponent<SpriteRenderer>()) sr->sprite = slika->sprite;
  if (auto* rt = image->GetComponent<RectTransform>()) rt->pivot = {0.5f, 0.5f};
}

void NativeAdPrikaz::PostaviTekst(GameObject* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->GetComponent<TextMesh>()) t->text = text;
  if (auto* t = o->GetComponent<Text>()) t->text = text;
}

// With a box of 923 x 512 (aspect about 1.80), a 600 x 600 picture gives 512 x 512 and a 1200 x
// 627 one gives 923 x 482.
Vec2 NativeAdPrikaz::Uklopi(int width, int height, float W, float H) {
  // Keeps a picture without a size out of the divisions below.
  if (width <= 0 || height <= 0) return {0, 0};
  float a = static_cast<float>(width) / static_cast<float>(height);
  if (a < W / H) return {std::floor(a * H), H};
  return {W, std::floor(W / a)};
}

void NativeAdPrikaz::ZatvoriBubble(KontrolaProtokaKrozEkrane* hub) {
  if (!hub) return;
  hub->UgasiSveBubblove();
  hub->UgasiSveBubbloveZaSpavacu();
}

}  // namespace bamboo
