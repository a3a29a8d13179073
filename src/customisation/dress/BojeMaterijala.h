#pragma once
// Paints the pet's "materials" (groups of sprites) from look tables and gives a sprite its
// authored colour back when the table has no entry for the number asked. A sprite whose object
// name ends in "Uzorak" is the material's pattern (patches, stripes, spots): it shows, in the
// entry's "boja2", only when the entry has one.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;
class GameObject;

class BojeMaterijala {
 public:
  // Entry n of the table at `putanja` ("Avatar/Eyes/" -> Avatar/Eyes.json) on every sprite of the
  // group; false (and the authored colours back) when the table has no entry n.
  bool Primeni(Engine& engine, const std::vector<GameObject*>& grupa, std::string_view putanja, int n);
  // The authored colours (and patterns as authored) back on every sprite of the group.
  void Ocisti(const std::vector<GameObject*>& grupa);

  static bool JeUzorak(const GameObject& o);

 private:
  struct Autorski {
    Color boja;
    bool vidljiv;
  };
  // The sprite's authored state, remembered the first time the sprite is painted.
  const Autorski& Zapamti(const GameObject& o, Color boja, bool vidljiv);
  std::unordered_map<const GameObject*, Autorski> autorske_;
};

}  // namespace bamboo
