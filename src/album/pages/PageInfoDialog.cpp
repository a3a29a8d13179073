#include "album/pages/PageInfoDialog.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PageInfoDialog);

int PageInfoDialog::pageInfoNumber = 0;

void PageInfoDialog::Bind(FieldBinder& b) {
  b("pageInfoText", pageInfoText)("rewardsByPage", rewardsByPage)("rewards", rewards);
}

void PageInfoDialog::OnEnable() {}

void PageInfoDialog::UpaliSlikuZaNagradu(int page) {
  for (GameObject* r : rewards)
    if (r) r->SetActive(false);
  if (page >= 0 && page < static_cast<int>(rewards.size()) && rewards[size_t(page)])
    rewards[size_t(page)]->SetActive(true);
}

}  // namespace bamboo
