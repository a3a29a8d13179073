/*
 * Fills a three by three grid of texts from the stored counts each time the component is enabled,
 * showing 0 for a count not yet stored.
 */
#include "minigames/puzzle/tictactoe/IksOksStatistikaEkran.h"

#include <string>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/tictactoe/IksOksStatistika.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(IksOksStatistikaEkran);

void IksOksStatistikaEkran::Bind(FieldBinder& b) { b("brojevi", brojevi); }

void IksOksStatistikaEkran::OnEnable() {
  using S = IksOksStatistika;
  const char* grupe[] = {"Easy", "Medium", "Expert"};
  const S::Ishod kolone[] = {S::kPobedaX, S::kNereseno, S::kPobedaO};
  for (int red = 0; red < 3; ++red)
    for (int k = 0; k < 3; ++k) {
      // Row 1, column 2 gives index 5: the bot's wins on Medium, under the key
      // "brojPobedaOMedium". Missing texts are skipped.
      const size_t i = static_cast<size_t>(red * 3 + k);
      if (i < brojevi.size() && brojevi[i]) brojevi[i]->text = std::to_string(KeyStore::GetInt(S::Kljuc(kolone[k], grupe[red]), 0));
    }
}

}  // namespace bamboo
