#include "core/startup/PodesiGodine.h"

#include <string>

#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiGodine);

void PodesiGodine::Awake() {
  // The digits are the game's own, not read from a language file, but they take the language's font
  // like every other text.
  const std::string font(FontFamilije(FontKlasaZaJezik(KeyStore::GetString(kKljucJezik, kPodrazumevaniJezik))));
  const auto& rows = gameObject()->children();
  for (size_t k = 1; k < rows.size(); ++k) {
    Text* label = rows[k]->children().empty() ? nullptr : rows[k]->children()[0]->GetComponent<Text>();
    if (!label) {
      Log::Warning("PodesiGodine: row " + rows[k]->Path() + " has no text");
      continue;
    }
    label->text = std::to_string(k - 1);
    label->font = font;
  }
}

}  // namespace bamboo
