#pragma once
// The page info dialog: what the page shown pays once all its stickers are placed (diamonds, or a
// piece for the panda's wardrobe).
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class PageInfoDialog : public Component {
  BAMBOO_COMPONENT(PageInfoDialog)
 public:
  static constexpr int kZvukOtvoren = 10;
  // The page shown, set whenever a page is reached.
  static int pageInfoNumber;

  TextMesh* pageInfoText = nullptr;
  std::array<int, 14> rewardsByPage{0, 30, 0, 50, 0, 0, 50, 0, 40, 70, 0, 0, 0, 0};
  std::vector<GameObject*> rewards;

  static void RegisterMethods(auto& t) {
    t.Add("UpaliSlikuZaNagradu", &PageInfoDialog::UpaliSlikuZaNagradu);
    t.Add("SrediRedoveTeksta", &PageInfoDialog::SrediRedoveTeksta);
  }
  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void UpaliSlikuZaNagradu(int page);
  // The dialog's text for a page.
  std::string Tekst(int page) const;
  void SrediRedoveTeksta() {}

  static void ResetShared() { pageInfoNumber = 0; }
};

}  // namespace bamboo
