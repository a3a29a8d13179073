/*
 * Gives callers one way to write or read a label without knowing which text component it carries.
 */
#include "pet/level/TekstNaObjektu.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"

namespace bamboo {

void TekstNaObjektu::Postavi(GameObject* o, const std::string& tekst) {
  if (!o) return;
  if (auto* t = o->GetComponent<Text>()) t->text = tekst;
  if (auto* t = o->GetComponent<TextMesh>()) t->text = tekst;
}

std::string TekstNaObjektu::Procitaj(const GameObject* o) {
  if (!o) return {};
  if (auto* t = o->GetComponent<Text>()) return t->text;
  if (auto* t = o->GetComponent<TextMesh>()) return t->text;
  return {};
}

// Skips UTF-8 continuation bytes (10xxxxxx): "én" is the bytes C3 A9 6E and gives offsets 0 and 2.
std::vector<size_t> TekstNaObjektu::PocetciZnakova(std::string_view tekst) {
  std::vector<size_t> out;
  for (size_t i = 0; i < tekst.size(); ++i)
    if ((static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80) out.push_back(i);
  return out;
}

}  // namespace bamboo
