/*
 * Numbers a level table entry that still has ID -1 from its object's name and writes that number
 * into an empty LevelTitle text. An entry whose ID is already set is left untouched.
 */
#include "minigames/puzzle/drawlines/records/TableLevel.h"

#include <cstdlib>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TableLevel);

void TableLevel::Start() {
  if (ID != -1) return;
  // An entry placed by hand takes its number from its name ("Level-7").
  const std::string& ime = gameObject()->name();
  const size_t crta = ime.find('-');
  char* kraj = nullptr;
  const long n = crta == std::string::npos ? 0 : std::strtol(ime.c_str() + crta + 1, &kraj, 10);
  // The whole rest of the name must be a number from 1 to 100000: "Level-7" gives 7, while
  // "Level-7b" stops at the b and "Level-" reads as 0, so both keep ID -1.
  if (crta == std::string::npos || !kraj || *kraj || n <= 0 || n > 100000) {
    Log::Warning("TableLevel: " + Log::Printable(ime) + " carries no level number");
    return;
  }
  ID = static_cast<int>(n);
  if (GameObject* t = gameObject()->Find("LevelTitle"))
    if (auto* m = t->GetComponent<TextMesh>(); m && m->text.empty()) m->text = std::to_string(ID);
}

}  // namespace bamboo
