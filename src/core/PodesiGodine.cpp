/*
 * Numbers the rows under its object from zero, skipping child 0: child 1 shows "0", child 5 shows
 * "4". A row without a text is logged, and later rows keep their numbers.
 */
#include "core/PodesiGodine.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiGodine);

void PodesiGodine::Awake() {
  const auto& rows = gameObject()->children();
  for (size_t k = 1; k < rows.size(); ++k) {
    Text* label = rows[k]->children().empty() ? nullptr : rows[k]->children()[0]->GetComponent<Text>();
    if (!label) {
      Log::Warning("PodesiGodine: row " + rows[k]->Path() + " has no text");
      continue;
    }
    label->text = std::to_string(k - 1);
  }
}

}  // namespace bamboo
