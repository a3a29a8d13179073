#pragma once
// The string of an object's text, whichever kind it carries: an interface text or a text mesh.
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class GameObject;

struct TekstNaObjektu {
  // Sets the string of every text on the object; nothing for null.
  static void Postavi(GameObject* o, const std::string& tekst);
  // The string of its interface text, else of its text mesh; empty for none.
  static std::string Procitaj(const GameObject* o);
  // The byte offset of every character of a UTF-8 text, so that names are measured and broken by
  // characters, not bytes.
  static std::vector<size_t> PocetciZnakova(std::string_view tekst);
};

}  // namespace bamboo
