#pragma once
// The pet's looks, applied to the shape-drawn model: the small operations that the friend view
// and the dress-up share. A look table is a data file under resources/ named by the look's resource
// path less its last "/" ("Avatar/Eyes/" -> "Avatar/Eyes.json"):
// {"elementi": [{"boja": COLOUR, "boja2": PATTERN COLOUR (optional)}, ...]}.
// A "material" of the model is the group of its sprites that wear that colour.
//
// Element numbers come from outside (a friend's look string, a restored save): one outside its
// table or category is drawn as element 0, with a log line, and never indexes past it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;
class GameObject;

class IzgledLjubimca {
 public:
  // One entry of a look table: the material's colour and, for a patterned look, the pattern's.
  struct Unos {
    Color boja{1, 1, 1, 1};
    std::optional<Color> boja2;
  };
  // Entry n of the table at `putanja` as it is: nullopt when the table has no entry n.
  static std::optional<Unos> UnosTabele(Engine& engine, std::string_view putanja, int n);
  // n when 0 <= n < broj; otherwise 0, logged with the category's name. broj 0 gives -1 (nothing).
  static int UOpsegu(int n, size_t broj, std::string_view kategorija);
  // The colours of the table at `putanja` ("Avatar/Eyes/"); empty (logged) when it is missing.
  static std::vector<Color> Boje(Engine& engine, std::string_view putanja);
  // Element n's colour, element 0's when n is out of range; nullopt when the table is empty.
  static std::optional<Color> Boja(Engine& engine, std::string_view putanja, int n);
  // Every sprite of the group (the objects' own renderers) takes the colour.
  static void Oboji(const std::vector<GameObject*>& grupa, Color boja);
  // Shows exactly one element of a category: every element off, then element n on (element 0 when
  // n is out of range). Returns the element shown, -1 for an empty category.
  static int PrikaziJedan(const std::vector<GameObject*>& elementi, int n, std::string_view kategorija);
  // Applies a table colour to a group: the colour of element n (element 0 when out of range).
  static bool ObojiIzTabele(Engine& engine, const std::vector<GameObject*>& grupa, std::string_view putanja, int n);

  IzgledLjubimca() = delete;
};

}  // namespace bamboo
