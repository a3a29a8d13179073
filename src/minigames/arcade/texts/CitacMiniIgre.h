#pragma once
// What the text readers of the mini-game scenes share. When its scene starts a reader reads one
// kind of text file in the stored language and writes text brojkeZaTekstove[k] into text mesh
// Tekstovi[k], scaled uniformly by that text's scale; it gives every listed mesh the font (and
// material) of the language's script and, for Arabic, shapes every text once all are written.
//
// The readers differ in their file, their number list, their font sets, whether a listed mesh may
// be missing (skipped) and whether the last mesh keeps the text the scene gives it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Jezici.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class TextMesh;
struct TekstoviFajla;

// A font and the material that goes with it; the material is set only where the scene gives one.
struct FontSkup {
  explicit FontSkup(std::string_view f = {}) : font(f) {}
  std::string font;
  Material materijal;
  bool imaMaterijal = false;
};

class CitacMiniIgre : public Component {
 public:
  std::vector<TextMesh*> Tekstovi;
  std::vector<int> brojkeZaTekstove;
  FontSkup tai{kThaiFont};
  // The file read last.
  const TekstoviFajla* aset = nullptr;

  void Bind(FieldBinder& b) override;
  void Start() override { PromeniJezik(); }

  // Fills the listed texts in the stored language.
  void PromeniJezik();
  // The font set this reader gives a language (Thai, the six standard-font languages, the rest).
  const FontSkup& SkupZa(std::string_view jezik) const;

  // Steps of PromeniJezik, also callable by name.
  static bool ProveriJezikZaFont(std::string_view jezik) { return bamboo::ProveriJezikZaFont(jezik); }
  void SrediArapskiObicni();

 protected:
  explicit CitacMiniIgre(std::span<const int> brojke) : brojkeZaTekstove(brojke.begin(), brojke.end()) {}

  virtual std::string_view Folder() const = 0;
  virtual std::string_view LogJezika() const { return "Jezik je "; }
  virtual const FontSkup& Standardni() const = 0;  // Arabic, Chinese, Japanese, Korean, Russian, Vietnamese
  virtual const FontSkup& Ostali() const = 0;      // every other language
  // The last listed mesh keeps the scene's text and scale (its font is still set).
  virtual bool ZadnjiOstaje() const { return false; }
  // A listed mesh that the scene leaves empty is skipped quietly (otherwise it is logged).
  virtual bool PrazniDozvoljeni() const { return false; }

  static void BindSkup(FieldBinder& b, const char* font, const char* materijal, FontSkup& s);

  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("PromeniJezik", &T::PromeniJezik);
    t.Add("SrediArapskiObicni", &T::SrediArapskiObicni);
  }

 private:
  void PostaviFont(TextMesh& t, const FontSkup& s) const;
};

}  // namespace bamboo
