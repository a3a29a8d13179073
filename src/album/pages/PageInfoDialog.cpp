/*
 * Fills the dialog for the page in the static pageInfoNumber, which has to be set before
 * activation. OnEnable writes the text through Tekst and then lights that page's reward picture.
 */
#include "album/pages/PageInfoDialog.h"

#include "core/sound/KontrolaZvuka.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PageInfoDialog);

int PageInfoDialog::pageInfoNumber = 0;

void PageInfoDialog::Bind(FieldBinder& b) {
  b("pageInfoText", pageInfoText)("rewardsByPage", rewardsByPage)("rewards", rewards);
}

std::string PageInfoDialog::Tekst(int page) const {
  static constexpr int kStraneSaDelom[] = {0, 2, 4, 5, 7};
  // The position in the list picks the text: page 5 stands at k = 3 and gets text 23. Other pages
  // fall through to the diamond text, where page 1 puts 30 in place of the mark.
  for (int k = 0; k < 5; ++k)
    if (page == kStraneSaDelom[k]) return lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, 20 + k);
  const int dijamanti = page >= 0 && page < static_cast<int>(rewardsByPage.size()) ? rewardsByPage[size_t(page)] : 0;
  return lokalizacija::ZameniOznaku(lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, 19), "[20]",
                                    std::to_string(dijamanti), lokalizacija::TrenutniJezik());
}

void PageInfoDialog::OnEnable() {
  KontrolaZvuka::PustiInterfaceZa(*this, kZvukOtvoren);
  if (pageInfoText) {
    pageInfoText->text = Tekst(pageInfoNumber);
    pageInfoText->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  }
  UpaliSlikuZaNagradu(pageInfoNumber);
}

void PageInfoDialog::UpaliSlikuZaNagradu(int page) {
  // All pictures go off first, so an earlier page's reward can't stay lit, even when the new page
  // has none.
  for (GameObject* r : rewards)
    if (r) r->SetActive(false);
  if (page >= 0 && page < static_cast<int>(rewards.size()) && rewards[size_t(page)])
    rewards[size_t(page)]->SetActive(true);
}

}  // namespace bamboo
