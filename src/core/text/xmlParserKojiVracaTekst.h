/*
 * Gives other code localised texts by number, with one getter for each kind of text file. The
 * getters pass the engine, a folder constant and the number on to lokalizacija, so the component
 * keeps no text or language of its own.
 */
#pragma once
// Texts by number on request, in the current language (read afresh on every call), shaped for
// Arabic. It usually sits on a scene's text object beside the word wrap.
#include <string>
#include <string_view>

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Component.h"

namespace bamboo {

class xmlParserKojiVracaTekst : public Component {
  BAMBOO_COMPONENT(xmlParserKojiVracaTekst)
 public:
  // The constant without a suffix is the mini-games folder, not a default for the other kinds.
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kMiniIgrice;
  // Fortune reads the DeviDiror folder; the FortuneTeller folder has its own constant and getter,
  // so the two are not interchangeable.
  static constexpr std::string_view pathToLocalizationFileFortune = lokalizacija::kDeviDiror;
  static constexpr std::string_view pathToLocalizationFile3 = lokalizacija::kMisije;
  static constexpr std::string_view pathToLocalizationFileInterfejs = lokalizacija::kInterfejs;
  static constexpr std::string_view pathToLocalizationFileFortuneTeller = lokalizacija::kFortuneTeller;

  std::string VratiMiTekstInterfejs(int n) { return lokalizacija::Tekst(engine(), pathToLocalizationFileInterfejs, n); }
  // Line feeds become spaces after shaping, for callers that need the text on one line.
  std::string VratiMiTekstInterfejsBezEntera(int n) {
    return lokalizacija::TekstBezEntera(engine(), pathToLocalizationFileInterfejs, n);
  }
  std::string VratiMiTekst(int n) { return lokalizacija::Tekst(engine(), pathToLocalizationFile, n); }
  std::string VratiMiTekstMisije(int n) { return lokalizacija::Tekst(engine(), pathToLocalizationFile3, n); }
  std::string VratiMiTekstMisijeBezEntera(int n) {
    return lokalizacija::TekstBezEntera(engine(), pathToLocalizationFile3, n);
  }
  std::string VratiMiTekstFortune(int n) { return lokalizacija::Tekst(engine(), pathToLocalizationFileFortune, n); }
  std::string VratiMiTekstFortuneTeller(int n) {
    return lokalizacija::Tekst(engine(), pathToLocalizationFileFortuneTeller, n);
  }
};

}  // namespace bamboo
