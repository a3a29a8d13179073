/*
 * Gives a material its picture while the component is enabled. OnEnable finds the folder for tip,
 * appends imeTeksture and hands the path to UcitajGlavnuTeksturu; OnDisable clears the texture
 * name again unless preskociNaDisable is set. MaterijalOd and UcitajGlavnuTeksturu also serve
 * other components, so a change to either reaches beyond this class.
 */
#include "core/scene/OcistiTekstureSaMaterijala.h"

#include <array>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/services/Resources.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OcistiTekstureSaMaterijala);

namespace {

// Entry i is the name of the Tip whose value is i, so the order must follow the enum: "Dnevna"
// stands at 14, away from the other rooms at 2 to 4. Swapping two entries would turn a name into
// the wrong kind without any error.
constexpr std::array<std::string_view, 16> kTipNames = {
    "Kanvasi",          "Konzole",          "Kuhinja",          "Kupatilo",
    "Spavaca",          "Kostimi",          "Naocare",          "Kose",
    "OutFit",           "TepisiZajednicki", "PodoviZajednicki", "ZidoviZajednicki",
    "StoljanaciZajednicki", "PosteljineZajednicki", "Dnevna", "Dodaci"};

}  // namespace

Material* OcistiTekstureSaMaterijala::MaterijalOd(const Component& c, Renderer* given) {
  // A given renderer wins even if it has no material; the component's own is looked up just when
  // none is given. The result can be null, so callers check it.
  Renderer* r = given ? given : c.GetComponent<Renderer>();
  return r ? r->material() : nullptr;
}

void UcitajGlavnuTeksturu(Engine& engine, Material& material, const std::string& path) {
  Resources* resources = engine.Service<Resources>();
  // The material holds the path, not the picture, and gets it only after the picture has loaded.
  // On failure the old texture name is still replaced, so no earlier picture stays on show.
  material.mainTexture = resources && resources->LoadPicture(path) ? path : std::string();
}

// The match is exact, including case: "Kose" gives 7. For an unknown name, out keeps its value.
bool EnumFromString(std::string_view s, OcistiTekstureSaMaterijala::Tip& out) {
  for (size_t i = 0; i < kTipNames.size(); ++i) {
    if (kTipNames[i] == s) {
      out = static_cast<OcistiTekstureSaMaterijala::Tip>(i);
      return true;
    }
  }
  return false;
}

void OcistiTekstureSaMaterijala::Bind(FieldBinder& b) {
  b("tip", tip)("preskociNaDisable", preskociNaDisable)("imeTeksture", imeTeksture)("mat", mat);
  b("pathToResourcesKuhinja", pathToResourcesKuhinja)("pathToResourcesKupatilo", pathToResourcesKupatilo);
  b("pathToResourcesSpavaca", pathToResourcesSpavaca)("pathToResourcesDnevna", pathToResourcesDnevna);
  b("pathToResourcesKostimi", pathToResourcesKostimi)("pathToResourcesNaocare", pathToResourcesNaocare);
  b("pathToResourcesKose", pathToResourcesKose)("pathToResourcesOutFit", pathToResourcesOutFit);
  b("pathToResourcesDodaci", pathToResourcesDodaci);
  b("pathToResourcesTepisiZajednicki", pathToResourcesTepisiZajednicki);
  b("pathToResourcesPodoviZajednicki", pathToResourcesPodoviZajednicki);
  b("pathToResourcesZidoviZajednicki", pathToResourcesZidoviZajednicki);
  b("pathToResourcesStoljanaciZajednicki", pathToResourcesStoljanaciZajednicki);
  b("pathToResourcesPosteljineZajednicki", pathToResourcesPosteljineZajednicki);
}

// Points at the member itself, so a folder changed through Bind is the one used; the pointer is
// good only as long as the component lives.
const std::string* OcistiTekstureSaMaterijala::Folder(Tip t) const {
  switch (t) {
    case Kuhinja: return &pathToResourcesKuhinja;
    case Kupatilo: return &pathToResourcesKupatilo;
    case Spavaca: return &pathToResourcesSpavaca;
    case Dnevna: return &pathToResourcesDnevna;
    case Kostimi: return &pathToResourcesKostimi;
    case Naocare: return &pathToResourcesNaocare;
    case Kose: return &pathToResourcesKose;
    case OutFit: return &pathToResourcesOutFit;
    case Dodaci: return &pathToResourcesDodaci;
    case TepisiZajednicki: return &pathToResourcesTepisiZajednicki;
    case PodoviZajednicki: return &pathToResourcesPodoviZajednicki;
    case ZidoviZajednicki: return &pathToResourcesZidoviZajednicki;
    case StoljanaciZajednicki: return &pathToResourcesStoljanaciZajednicki;
    case PosteljineZajednicki: return &pathToResourcesPosteljineZajednicki;
    case Kanvasi:
    case Konzole:
      break;
  }
  return nullptr;
}

void OcistiTekstureSaMaterijala::OnEnable() {
  const std::string* folder = Folder(tip);
  if (!folder) return;
  // No separator is added, so the folder must end in a slash: tip Kose with imeTeksture "Plava"
  // gives "Avatar/Kose/Plava".
  if (Material* m = MaterijalOd(*this, mat)) UcitajGlavnuTeksturu(engine(), *m, *folder + imeTeksture);
}

void OcistiTekstureSaMaterijala::OnDisable() {
  // The kind is not looked at here: a Kanvasi or Konzole material, which OnEnable leaves alone, is
  // cleared too unless this flag is set.
  if (preskociNaDisable) return;
  if (Material* m = MaterijalOd(*this, mat)) m->mainTexture.clear();
}

}  // namespace bamboo
