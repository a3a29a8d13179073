#pragma once
// The look of one surface of a room (a wall, a floor, a carpet, the bedding), read from a small
// data file of a style folder ("MenjanjeSoba/ZidoviDnevna/3" reads
// resources/MenjanjeSoba/ZidoviDnevna/3.json) and laid onto the surface's shape: a base colour,
// optionally a second colour it fades to, and a pattern repeated by the style's tiling
//   {"boja": "#FDE8C8", "boja2": "#F6D3A8", "uzorak": "pruge", "bojaUzorka": "#FFFFFF80"}
// Patterns: "pruge" (stripes, x tiling of them), "tacke" (dots, x by y), "kocke" (checks, x by y),
// "daske" (boards: y rows of planks with x joints), "prstenovi" (rings, x of them), "plocice" (x by
// y tiles with grout lines, every other tile in "bojaDruge" when the look has it). The pattern
// is drawn by child shapes of the surface (under "<surface>Uzorak", which also notes the look
// worn, IzgledPovrsine) that are reused from look to look. A look that cannot be
// read leaves the surface plain: its own colour, no pattern.
#include <string>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;
class GameObject;
struct MaterialProps;

class IzgledMaterijala {
 public:
  static constexpr const char* kUzorak = "Uzorak";  // suffix of the pattern holder's name

  // Lays the look at `putanja` onto `povrsina` with the tiling; false when the look is missing,
  // and then the surface takes `izvorna`, its colour as the scene made it.
  static bool Primeni(Engine& engine, GameObject& povrsina, const std::string& putanja, const MaterialProps& tiling,
                      Color izvorna);
};

}  // namespace bamboo
