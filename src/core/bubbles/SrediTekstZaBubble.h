#pragma once
// The text of a thought bubble: interface text `brojUXml` in the current language, wrapped to
// lines of at most 10 characters, set on its text mesh every time the bubble is shown (so a
// language change shows on the next bubble).
#include "core/text/WrapText.h"
#include "core/text/xmlParser.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class SrediTekstZaBubble : public Component {
  BAMBOO_COMPONENT(SrediTekstZaBubble)
 public:
  static constexpr int kDuzinaReda = 10;

  int brojUXml = 0;
  ::bamboo::xmlParser* xmlParser = nullptr;  // the interface-text reader
  WrapText* wrap = nullptr;

  void Bind(FieldBinder& b) override { b("brojUXml", brojUXml)("xmlParser", xmlParser)("wrap", wrap); }
  void OnEnable() override;
};

}  // namespace bamboo
