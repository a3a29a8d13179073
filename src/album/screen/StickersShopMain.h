#pragma once
// The bag shop's texts: each pack's title and what it holds, an album text with its number put in.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

class TextMesh;

class StickersShopMain : public Component {
  BAMBOO_COMPONENT(StickersShopMain)
 public:
  struct Red {
    int tekst;
    const char* oznaka;
    const char* vrednost;
  };
  static constexpr Red kRedovi[9] = {{10, "[1]", "1"},  {11, "[1]", "1"},  {12, "[3]", "2"},
                                     {13, "[3]", "3"},  {14, "[3]", "3"},  {44, "[5]", "6"},
                                     {45, "[5]", "10"}, {46, "[5]", "10"}, {44, "[5]", "20"}};

  std::vector<TextMesh*> shopTexts;

  void Bind(FieldBinder& b) override { b("shopTexts", shopTexts); }
  void OnEnable() override;
};

}  // namespace bamboo
