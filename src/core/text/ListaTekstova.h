#pragma once
// What the list readers share: scene components that localise a list of on-screen texts when their
// screen starts, and again when it is shown after a language change. Each reads one kind of text
// file (TekstoviFajla.h) and drives either 3D text meshes or interface texts:
//
//   xmlParser             Interfejs           text meshes  font + material, scale from the file
//   xmlParserUIText       Interfejs           UI texts     font; entries may be shown flat
//   xmlParserMiniGamesUI  MiniIgrice          UI texts     font
//   xmlParserStickers     StickersCollection  text meshes  font + material, scale on every entry
//   xmlParserStickersUI   StickersCollection  UI texts     font
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

enum class VrstaListe {
  Tekst3D,    // xmlParser
  UITekst,    // xmlParserUIText
  UIObican,   // xmlParserMiniGamesUI, xmlParserStickersUI
  Stikeri3D,  // xmlParserStickers
};

// One on-screen text of a list reader.
template <VrstaListe V>
struct UnosTeksta {
  static constexpr bool k3D = V == VrstaListe::Tekst3D || V == VrstaListe::Stikeri3D;

  std::string description;  // for whoever edits the list, and the log line of a missing object
  GameObject* textTransform = nullptr;
  int xmlIndex = 0;
  bool lokalizujText = true;  // "lokalizuj" in the sticker reader's data
  float textScale = 1;        // 3D texts: receives the scale read from the file
  bool flatTheText = false;   // xmlParserUIText: shown without line breaks

  void Bind(FieldBinder& b) {
    b("description", description)("textTransform", textTransform)("xmlIndex", xmlIndex);
    b(V == VrstaListe::Stikeri3D ? "lokalizuj" : "lokalizujText", lokalizujText);
    if constexpr (k3D) b("textScale", textScale);
    if constexpr (V == VrstaListe::UITekst) b("flatTheText", flatTheText);
  }
};

template <VrstaListe V>
class ListaTekstova : public Component {
 public:
  static constexpr bool k3D = UnosTeksta<V>::k3D;
  using Unos = UnosTeksta<V>;

  std::vector<Unos> texts;
  std::string thaiFont{kThaiFont};
  std::string StandardFont{kStandardFont};
  std::string specijalniFont{kSpecijalniFont};
  // 3D texts: materials set on the renderer with each font, when the scene gives them.
  Material ThaiMat, StandardFontMat, specijalniFontMaterijal;

  std::string trenutniJezik;
  bool proveriLokalizaciju = false;
  bool prviPut = false;

  void Bind(FieldBinder& b) override;
  void Start() override;
  void OnEnable() override;

  // Applies the current language to every entry of the list.
  void PromeniJezik();
  // Text n of this reader's file in the current language, shaped for Arabic.
  std::string VratiMiTekst(int n);
  std::string VratiMiTekst2(int n) { return VratiMiTekst(n); }
  // The scale of text n; logs "Tekst je " and the text.
  float VratiVelicinu(int n);
  // Sets proveriLokalizaciju when the file of the current language (or its English stand-in) exists.
  void ProveriLokalizaciju();
  static bool ProveriJezikZaFont(std::string_view jezik) { return bamboo::ProveriJezikZaFont(jezik); }
  void PromeniFontZaTai() { PostaviFont(thaiFont, ThaiMat, hasThaiMat_); }
  void VratiSpecijalniFont() { PostaviFont(specijalniFont, specijalniFontMaterijal, hasSpecijalniMat_); }
  void VartiObicanFont() { PostaviFont(StandardFont, StandardFontMat, hasStandardMat_); }
  // Replaces the shown text of the entries to shape by its shaped form.
  void SrediArapskiObicni();

  // The text component of an entry, or null when the entry has none.
  auto* TekstObjekta(const Unos& u) const {
    if constexpr (k3D)
      return u.textTransform ? u.textTransform->template GetComponent<TextMesh>() : nullptr;
    else
      return u.textTransform ? u.textTransform->template GetComponent<Text>() : nullptr;
  }

 protected:
  virtual std::string_view Folder() const = 0;

  template <class T>
  static void DodajMetode(auto& t) {
    t.Add("PromeniJezik", &T::PromeniJezik);
    t.Add("ProveriLokalizaciju", &T::ProveriLokalizaciju);
    t.Add("PromeniFontZaTai", &T::PromeniFontZaTai);
    t.Add("VratiSpecijalniFont", &T::VratiSpecijalniFont);
    t.Add("VartiObicanFont", &T::VartiObicanFont);
    t.Add("SrediArapskiObicni", &T::SrediArapskiObicni);
  }

 private:
  void PostaviFont(const std::string& font, const Material& material, bool hasMaterial);
  // Logs a missing text object in the reader's way; true when the entry is to be skipped.
  bool Fali(const Unos& u, bool everyPass) const;
  bool ZaOblikovanje(const Unos& u) const;

  bool hasThaiMat_ = false, hasStandardMat_ = false, hasSpecijalniMat_ = false;
};

}  // namespace bamboo
