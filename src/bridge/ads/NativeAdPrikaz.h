#pragma once
// What the native-ad views share: which picture a view shows, setting its image object, writing a
// text into a text object of either kind, fitting a big picture into a box, and closing the
// house's bubbles.
#include <string>
#include <vector>

#include "bridge/ads/SlikaReklame.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class GameObject;
class KontrolaProtokaKrozEkrane;

class NativeAdPrikaz {
 public:
  // The advert's icon when it has one, else the first picture of its list; null when that is
  // missing too.
  static const SlikaReklame* IzaberiSliku(const SlikaReklame& icon, const std::vector<SlikaReklame>& textures);
  // The image object shows the picture, the whole of it around its centre; with no picture the
  // object is hidden.
  static void PrikaziSliku(GameObject* image, const SlikaReklame* slika);
  // A world text or an interface text, whichever the object has.
  static void PostaviTekst(GameObject* o, const std::string& text);
  // The picture's size inside a box of W x H, keeping its aspect: full height when it is
  // narrower than the box, else full width; the other side's whole part.
  static Vec2 Uklopi(int width, int height, float W, float H);
  // The bubbles of the rooms and of the bedroom.
  static void ZatvoriBubble(KontrolaProtokaKrozEkrane* hub);
};

}  // namespace bamboo
