#pragma once
// The text reader every mini-game scene carries: when its scene starts it reads
// "Lokalizacija/MiniIgrice/" + the stored language and puts text brojkeZaTekstove[i] into text
// mesh i, scaled uniformly by that text's scale, and text brojkeZaTekstoveUI[i] into interface
// text i, unscaled. Fonts: Thai takes the Thai font (and material), Arabic, Japanese, Chinese,
// Korean, Russian and Vietnamese the ordinary one, every other language the special one, or the
// ordinary one in a game without a special font. Arabic texts are shaped for right-to-left display
// once all are set. It also serves single texts and scales by number.
//
// Each mini-game derives its own reader from it (draw lines: xmlParserDrawLines).
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Jezici.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class Text;
class TextMesh;

class MiniIgraTekstovi : public Component {
 public:
  std::string specijalniFont{kSpecijalniFont};
  std::string ObicanFont{kStandardFont};
  std::string taiFont{kThaiFont};
  Material specijalniFontMaterijal, ObicanFontMaterijal, taiMaterijal;
  std::vector<TextMesh*> Tekstovi;
  std::vector<int> brojkeZaTekstove;
  std::vector<Text*> UITekstovi;
  std::vector<int> brojkeZaTekstoveUI;

  void Bind(FieldBinder& b) override;
  void Start() override { PromeniJezik(); }

  // Fills every listed text in the stored language.
  void PromeniJezik();
  // Text n of the file in the stored language, shaped for Arabic; "" when it has none.
  std::string VratiMiTekst(int n);
  // The scale of text n (its first attribute); 1 when it has none.
  float VratiMiVelicinu(int n);

  // The font a language takes in a reader with or without a special font.
  static std::string_view FontZa(std::string_view jezik, bool imaSpecijalni, std::string_view tai,
                                 std::string_view obican, std::string_view specijalni);

 protected:
  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("PromeniJezik", &T::PromeniJezik);
  }
  // False for a game whose reader has no special font (tic-tac-toe).
  virtual bool ImaSpecijalniFont() const { return true; }
  // The line logged with the language when the texts are filled.
  virtual std::string_view LogJezika() const { return "Jezik je "; }

 private:
  bool imaTaiMat_ = false, imaObicanMat_ = false, imaSpecijalniMat_ = false;
};

}  // namespace bamboo
