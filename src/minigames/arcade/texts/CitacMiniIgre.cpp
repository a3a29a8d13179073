/*
 * Fills a scene's listed text meshes from one language file. PromeniJezik loads the file, picks a
 * font set by the file's own language, then walks the meshes and the number list by the same
 * index. Subclasses steer it through the virtual methods; Arabic shaping runs as a last pass.
 */
#include "minigames/arcade/texts/CitacMiniIgre.h"

#include <algorithm>

#include "core/text/ArabicShaping.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

void CitacMiniIgre::BindSkup(FieldBinder& b, const char* font, const char* materijal, FontSkup& s) {
  // Without this flag PostaviFont changes the font alone and leaves the mesh's material as it is.
  if (b.reading() && b.Has(materijal)) s.imaMaterijal = true;
  b(font, s.font)(materijal, s.materijal);
}

void CitacMiniIgre::Bind(FieldBinder& b) {
  b("Tekstovi", Tekstovi)("brojkeZaTekstove", brojkeZaTekstove);
  BindSkup(b, "taiFont", "taiMaterijal", tai);
}

const FontSkup& CitacMiniIgre::SkupZa(std::string_view jezik) const {
  if (jezik == "Tajlandski") return tai;
  return ProveriJezikZaFont(jezik) ? Ostali() : Standardni();
}

void CitacMiniIgre::PostaviFont(TextMesh& t, const FontSkup& s) const {
  t.font = s.font;
  if (!s.imaMaterijal) return;
  if (t.materials.empty()) t.materials.push_back(s.materijal);
  else t.materials[0] = s.materijal;
}

void CitacMiniIgre::PromeniJezik() {
  const std::string jezik = lokalizacija::TrenutniJezik();
  Log::Info(std::string(LogJezika()) + jezik);
  aset = lokalizacija::Ucitaj(engine(), Folder(), jezik);
  // With no file the meshes stay as they were, while aset is now null.
  if (!aset) return;
  // The language of the file actually read: an English stand-in shows as English.
  const FontSkup& skup = SkupZa(aset->jezik);
  // With 13 meshes and ZadnjiOstaje, 12 are written and index 12 keeps its text.
  const size_t upisanih = ZadnjiOstaje() && !Tekstovi.empty() ? Tekstovi.size() - 1 : Tekstovi.size();
  if (upisanih > brojkeZaTekstove.size())
    Log::Warning(Log::Cat(name(), ": ", Tekstovi.size(), " texts for ", brojkeZaTekstove.size(), " numbers"));
  for (size_t k = 0; k < Tekstovi.size(); ++k) {
    TextMesh* t = Tekstovi[k];
    if (!t) {
      if (!PrazniDozvoljeni()) Log::Warning(Log::Cat(name(), ": text ", k, " of the list is missing"));
      continue;
    }
    // Done before the index checks, so a mesh that gets no text still changes font.
    PostaviFont(*t, skup);
    if (k >= upisanih || k >= brojkeZaTekstove.size()) continue;
    const int n = brojkeZaTekstove[k];
    t->text = aset->Tekst(n);
    const float s = aset->Velicina(n);
    t->transform().setLocalScale({s, s, s});
  }
  if (aset->jezik == kArapski) SrediArapskiObicni();
}

void CitacMiniIgre::SrediArapskiObicni() {
  // Shaping comes last, so the scales above are the file's, and a mesh that keeps the scene's
  // text is shaped too.
  for (TextMesh* t : Tekstovi)
    if (t) t->text = ShapeArabic(t->text);
}

}  // namespace bamboo
