/*
 * Puts the current language's texts, fonts and scales on the scene objects of a list. Start does
 * the first pass if a file can be loaded, and OnEnable repeats it when the stored language has
 * changed since. PromeniJezik is that pass: it sets the font for the language of the file read,
 * then each text and scale, and shapes Arabic last.
 */
#include "core/text/ListaTekstova.h"

#include "core/text/ArabicShaping.h"
#include "engine/kernel/Log.h"

namespace bamboo {

template <VrstaListe V>
void ListaTekstova<V>::Bind(FieldBinder& b) {
  b("texts", texts)("thaiFont", thaiFont)("StandardFont", StandardFont)("specijalniFont", specijalniFont);
  if constexpr (k3D) {
    // Remembers which materials the scene gave, so that PostaviFont leaves a renderer's own
    // material alone where there is none to set.
    if (b.reading()) {
      hasThaiMat_ = b.Has("ThaiMat");
      hasStandardMat_ = b.Has("StandardFontMat");
      hasSpecijalniMat_ = b.Has("specijalniFontMaterijal");
    }
    b("ThaiMat", ThaiMat)("StandardFontMat", StandardFontMat)("specijalniFontMaterijal", specijalniFontMaterijal);
  }
}

template <VrstaListe V>
void ListaTekstova<V>::Start() {
  ProveriLokalizaciju();
  // prviPut stays false here, so later enablings do nothing either.
  if (!proveriLokalizaciju) return;
  PromeniJezik();
  trenutniJezik = lokalizacija::TrenutniJezik();
  prviPut = true;
}

template <VrstaListe V>
void ListaTekstova<V>::OnEnable() {
  // The first enabling comes before Start and does nothing; later ones catch up a language change.
  if (!prviPut || !proveriLokalizaciju) return;
  std::string jezik = lokalizacija::TrenutniJezik();
  if (jezik == trenutniJezik) return;
  PromeniJezik();
  trenutniJezik = jezik;
}

template <VrstaListe V>
void ListaTekstova<V>::ProveriLokalizaciju() {
  proveriLokalizaciju = lokalizacija::Ucitaj(engine(), Folder(), lokalizacija::TrenutniJezik()) != nullptr;
}

template <VrstaListe V>
bool ListaTekstova<V>::Fali(const Unos& u, bool everyPass) const {
  // The sticker reader logs in every pass. The others log only in the text pass of PromeniJezik,
  // so one missing object is not reported again by the font and shaping passes.
  if (TekstObjekta(u)) return false;
  if constexpr (V == VrstaListe::Stikeri3D)
    Log::Info("missing reference: " + u.description);
  else if (!everyPass)
    Log::Error("Text fali: " + u.description);
  return true;
}

template <VrstaListe V>
bool ListaTekstova<V>::ZaOblikovanje(const Unos& u) const {
  if constexpr (V == VrstaListe::Stikeri3D) return true;
  // An object of this name is shaped even when its entry is not localised.
  if constexpr (V == VrstaListe::UITekst)
    if (u.textTransform && u.textTransform->name() == "JezikText") return true;
  return u.lokalizujText;
}

template <VrstaListe V>
void ListaTekstova<V>::PostaviFont(const std::string& font, const Material& material, bool hasMaterial) {
  for (const Unos& u : texts) {
    if (Fali(u, true)) continue;
    auto* t = TekstObjekta(u);
    t->font = font;
    if constexpr (k3D)
      if (hasMaterial) {
        // Only the first material is replaced; further ones stay.
        if (t->materials.empty()) t->materials.push_back(material);
        else t->materials[0] = material;
      }
  }
}

template <VrstaListe V>
void ListaTekstova<V>::PromeniJezik() {
  std::string jezik = lokalizacija::TrenutniJezik();
  Log::Debug("*************************** Jezik je *************************** " + jezik);
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), Folder(), jezik);
  if (!fajl) return;
  // The language of the file actually read: the English stand-in for a missing file is shown as
  // English, in the special font and unshaped.
  const std::string& shown = fajl->jezik;
  // A copy, because flattening changes entries and the loaded file is cached for other readers.
  std::vector<std::string> tekstovi = fajl->tekstovi;

  if (shown == "Tajlandski")
    PromeniFontZaTai();
  else if (ProveriJezikZaFont(shown))
    VratiSpecijalniFont();
  else
    VartiObicanFont();

  for (Unos& u : texts) {
    if (Fali(u, false)) continue;
    auto* t = TekstObjekta(u);
    // With 5 texts the numbers 0 to 4 are known. The sign is tested first, since the cast would
    // turn -1 into a huge number.
    bool known = u.xmlIndex >= 0 && static_cast<size_t>(u.xmlIndex) < tekstovi.size();
    if (u.lokalizujText) {
      if (!known) {
        t->text = fajl->Tekst(u.xmlIndex);  // the empty text, and the log line
      } else {
        std::string& tekst = tekstovi[u.xmlIndex];
        // Flattened in the loaded list itself, so a later entry of the same number is flat too.
        if constexpr (V == VrstaListe::UITekst)
          if (u.flatTheText) tekst = lokalizacija::BezEntera(std::move(tekst));
        t->text = tekst;
      }
    }
    if constexpr (k3D) {
      if (u.lokalizujText || V == VrstaListe::Stikeri3D) {
        // Velicina gives 1 for a missing or unreadable scale, so the object's own scale is
        // overwritten in that case too.
        u.textScale = fajl->Velicina(u.xmlIndex);
        u.textTransform->transform().setLocalScale({u.textScale, u.textScale, u.textScale});
      }
    }
  }

  // After the loop, so that flat texts have already lost their line feeds and are shaped as one
  // line, not reordered line by line.
  if (shown == kArapski) SrediArapskiObicni();
}

template <VrstaListe V>
void ListaTekstova<V>::SrediArapskiObicni() {
  for (const Unos& u : texts) {
    if (!ZaOblikovanje(u)) continue;
    if (Fali(u, true)) continue;
    auto* t = TekstObjekta(u);
    t->text = ShapeArabic(t->text);
  }
}

template <VrstaListe V>
std::string ListaTekstova<V>::VratiMiTekst(int n) {
  return lokalizacija::Tekst(engine(), Folder(), n);
}

template <VrstaListe V>
float ListaTekstova<V>::VratiVelicinu(int n) {
  const auto* fajl = lokalizacija::Ucitaj(engine(), Folder(), lokalizacija::TrenutniJezik());
  if (!fajl) return 1;
  // The logged text is in reading order: the file's own Tekst does not shape.
  Log::Info("Tekst je " + fajl->Tekst(n));
  return fajl->Velicina(n);
}

// The member definitions are in this source file, so a kind of list not instantiated here would
// not link.
template class ListaTekstova<VrstaListe::Tekst3D>;
template class ListaTekstova<VrstaListe::UITekst>;
template class ListaTekstova<VrstaListe::UIObican>;
template class ListaTekstova<VrstaListe::Stikeri3D>;

}  // namespace bamboo
