#pragma once
// The text of a thought bubble: interface text `brojUXml` in the current language, wrapped to
// lines of at most 10 characters, set on its text mesh every time the bubble is shown (so a
// language change shows on the next bubble).
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/FieldBinder.h"

namespace bamboo {

class SrediTekstZaBubble : public Component {
  BAMBOO_COMPONENT(SrediTekstZaBubble)
 public:
  static constexpr int kDuzinaReda = 10;

  int brojUXml = 0;
  // The interface-text reader and the word wrap, named by their object until their components
  // are part of the game.
  GameObject* xmlParser = nullptr;
  GameObject* wrap = nullptr;

  void Bind(FieldBinder& b) override { b("brojUXml", brojUXml)("xmlParser", xmlParser)("wrap", wrap); }
  void OnEnable() override;

  // Interface text n in the current language ("jezik", default "Engleski"; the English file
  // stands in for a missing one); the empty text when there is none.
  std::string TekstInterfejsa(int n);
  // The text in lines of at most `duzina` characters, broken at word gaps.
  static std::string Prelomi(std::string_view text, int duzina);
};

}  // namespace bamboo
