#include "album/pages/PageCompletedDialog.h"

#include "core/state/CoinsKontroler.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PageCompletedDialog);

int PageCompletedDialog::pageCompleted = -1;

void PageCompletedDialog::Bind(FieldBinder& b) {
  b("kontrolaNovcica", kontrolaNovcica)("rewardsHolder", rewardsHolder)("textovi", textovi);
  b("brojeviTekstova", brojeviTekstova);
}

void PageCompletedDialog::OnEnable() {}

void PageCompletedDialog::OtkljucajDressDeo(const std::string&, int) {}

}  // namespace bamboo
