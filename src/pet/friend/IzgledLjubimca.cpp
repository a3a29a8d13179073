/*
 * Reads colour tables from JSON data files and puts a chosen entry on groups of model objects.
 * Elementi is the one way into a table: Boje turns the whole table into colours, Boja picks one of
 * them through UOpsegu, and ObojiIzTabele passes that colour on to Oboji. UnosTabele is the strict
 * path beside it, with no fall back to element 0. Nothing is kept between calls, so each one looks
 * its table up again.
 */
#include "pet/friend/IzgledLjubimca.h"

#include <nlohmann/json.hpp>

#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/services/DataFiles.h"

namespace bamboo {

// The empty case is tested first because 0 is a usable index only when there is an element. With 5
// elements, 3 stays 3 while 7 and -2 become 0. Callers must test for -1 before they index.
int IzgledLjubimca::UOpsegu(int n, size_t broj, std::string_view kategorija) {
  if (broj == 0) return -1;
  if (n >= 0 && static_cast<size_t>(n) < broj) return n;
  Log::Warning("look element " + std::to_string(n) + " of " + std::string(kategorija) + " is outside its " +
               std::to_string(broj) + " elements: element 0 is shown");
  return 0;
}

namespace {

std::string ImeTabele(std::string_view putanja) {
  std::string ime(putanja);
  while (!ime.empty() && ime.back() == '/') ime.pop_back();
  return ime;
}

// The table's entries; null (logged) when the table is missing or has none.
const nlohmann::json* Elementi(Engine& engine, const std::string& ime) {
  const nlohmann::json* tabela = DataFiles::Of(engine).Json(ime + ".json");
  // The order of the tests matters: on a const JSON object, operator[] with an absent key is
  // undefined, so contains must come first.
  const nlohmann::json* elementi = tabela && tabela->is_object() && tabela->contains("elementi") ? &(*tabela)["elementi"] : nullptr;
  if (elementi && elementi->is_array()) return elementi;
  Log::Warning("look table " + ime + ".json is missing or has no \"elementi\"");
  return nullptr;
}

}  // namespace

std::optional<IzgledLjubimca::Unos> IzgledLjubimca::UnosTabele(Engine& engine, std::string_view putanja, int n) {
  const std::string ime = ImeTabele(putanja);
  const nlohmann::json* elementi = Elementi(engine, ime);
  if (!elementi || n < 0 || static_cast<size_t>(n) >= elementi->size()) return std::nullopt;
  const nlohmann::json& e = (*elementi)[static_cast<size_t>(n)];
  Unos u;
  if (!e.is_object() || !e.contains("boja") || !detail::ParseColor(e["boja"], u.boja))
    Log::Warning("look table " + ime + ".json: an element without a colour is drawn white");
  Color c2;
  // A second colour that is absent or can't be parsed leaves boja2 empty, without a log line.
  if (e.is_object() && e.contains("boja2") && detail::ParseColor(e["boja2"], c2)) u.boja2 = c2;
  return u;
}

std::vector<Color> IzgledLjubimca::Boje(Engine& engine, std::string_view putanja) {
  const std::string ime = ImeTabele(putanja);
  std::vector<Color> boje;
  const nlohmann::json* elementi = Elementi(engine, ime);
  if (!elementi) return boje;
  for (const auto& e : *elementi) {
    Color c{1, 1, 1, 1};
    if (!e.is_object() || !e.contains("boja") || !detail::ParseColor(e["boja"], c))
      Log::Warning("look table " + ime + ".json: an element without a colour is drawn white");
    // A bad entry still adds a colour, so positions in the vector stay equal to the table's
    // element numbers.
    boje.push_back(c);
  }
  return boje;
}

std::optional<Color> IzgledLjubimca::Boja(Engine& engine, std::string_view putanja, int n) {
  std::vector<Color> boje = Boje(engine, putanja);
  int i = UOpsegu(n, boje.size(), putanja);
  if (i < 0) return std::nullopt;
  return boje[static_cast<size_t>(i)];
}

void IzgledLjubimca::Oboji(const std::vector<GameObject*>& grupa, Color boja) {
  for (GameObject* o : grupa) {
    // A group may have empty places. An object with both a sprite and a text gets the colour on
    // both.
    if (!o) continue;
    if (auto* s = o->GetComponent<SpriteRenderer>()) s->color = boja;
    if (auto* t = o->GetComponent<TextMesh>()) t->color = boja;
  }
}

int IzgledLjubimca::PrikaziJedan(const std::vector<GameObject*>& elementi, int n, std::string_view kategorija) {
  int i = UOpsegu(n, elementi.size(), kategorija);
  for (GameObject* e : elementi)
    if (e) e->SetActive(false);
  // Switching on comes last, so the chosen object stays on even if the list holds it twice. For an
  // empty place nothing shows, yet its number is returned.
  if (i >= 0 && elementi[static_cast<size_t>(i)]) elementi[static_cast<size_t>(i)]->SetActive(true);
  return i;
}

bool IzgledLjubimca::ObojiIzTabele(Engine& engine, const std::vector<GameObject*>& grupa, std::string_view putanja,
                                   int n) {
  auto boja = Boja(engine, putanja, n);
  // With no colour to apply, the group keeps the one it has.
  if (!boja) return false;
  Oboji(grupa, *boja);
  return true;
}

}  // namespace bamboo
