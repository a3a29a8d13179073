#pragma once
// The page-completed dialog: it pays the page's reward as it opens (diamonds on pages 1, 3, 6, 8
// and 9, a piece for the panda's wardrobe on the others) and says so. The album opens it on the
// placement of a page's last sticker, which happens once a page.
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CoinsKontroler;
class TextMesh;

class PageCompletedDialog : public Component {
  BAMBOO_COMPONENT(PageCompletedDialog)
 public:
  static constexpr int kZvukOtvoren = 9;
  // The page just completed; -1 before any.
  static int pageCompleted;

  struct Nagrada {
    int dijamanti = 0;
    const char* deo = nullptr;  // "kostim", "outfit" or "kosa"
    int indeks = 0;
  };
  static constexpr std::array<Nagrada, 10> kNagrade = {{{0, "outfit", 19},
                                                        {30, nullptr, 0},
                                                        {0, "kosa", 17},
                                                        {50, nullptr, 0},
                                                        {0, "outfit", 20},
                                                        {0, "kostim", 20},
                                                        {50, nullptr, 0},
                                                        {0, "kostim", 19},
                                                        {40, nullptr, 0},
                                                        {70, nullptr, 0}}};

  CoinsKontroler* kontrolaNovcica = nullptr;
  GameObject* rewardsHolder = nullptr;
  std::vector<TextMesh*> textovi;
  // The numbers of the five texts in the items' text file: the names of the five wardrobe pieces,
  // in page order.
  std::vector<int> brojeviTekstova{56, 89, 57, 35, 34};

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  static void OtkljucajDressDeo(const std::string& kojiDeo, int index);

  static void ResetShared() { pageCompleted = -1; }
};

}  // namespace bamboo
