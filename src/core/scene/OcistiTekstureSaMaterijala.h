#pragma once
// Textures that are loaded while an object is shown and released when it is hidden, so that the
// many decoration and costume pictures are not all held at once (a sprite's own: OcistiTekstureSaSprajta).
//
// A material is named in scene data by the object of its renderer (its first material); without
// one, the renderer of the component's own object is meant.
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Renderer;
struct Material;

class OcistiTekstureSaMaterijala : public Component {
  BAMBOO_COMPONENT(OcistiTekstureSaMaterijala)
 public:
  enum Tip : int {
    Kanvasi = 0,
    Konzole = 1,
    Kuhinja = 2,
    Kupatilo = 3,
    Spavaca = 4,
    Kostimi = 5,
    Naocare = 6,
    Kose = 7,
    OutFit = 8,
    TepisiZajednicki = 9,
    PodoviZajednicki = 10,
    ZidoviZajednicki = 11,
    StoljanaciZajednicki = 12,
    PosteljineZajednicki = 13,
    Dnevna = 14,
    Dodaci = 15,
  };

  Tip tip = Kanvasi;
  bool preskociNaDisable = false;
  std::string imeTeksture;
  Renderer* mat = nullptr;
  // One folder per kind; the texture's path is the folder followed by imeTeksture.
  std::string pathToResourcesKuhinja = "SobeTexture/KuhinjaTexture/";
  std::string pathToResourcesKupatilo = "SobeTexture/KupatiloTexture/";
  std::string pathToResourcesSpavaca = "SobeTexture/SpavacaTexture/";
  std::string pathToResourcesDnevna = "SobeTexture/DnevnaTexture/";
  std::string pathToResourcesKostimi = "Avatar/Kostimi/";
  std::string pathToResourcesNaocare = "Avatar/Naocare/";
  std::string pathToResourcesKose = "Avatar/Kose/";
  std::string pathToResourcesOutFit = "Avatar/OutFits/";
  std::string pathToResourcesDodaci = "Avatar/Dodaci/";
  std::string pathToResourcesTepisiZajednicki = "MenjanjeSoba/PaterniTepisiZajednicki/";
  std::string pathToResourcesPodoviZajednicki = "MenjanjeSoba/PaterniPodoviZajednicki/";
  std::string pathToResourcesZidoviZajednicki = "MenjanjeSoba/ZajednickiPaterniZid/";
  std::string pathToResourcesStoljanaciZajednicki = "MenjanjeSoba/PaterniStoljnaci/";
  std::string pathToResourcesPosteljineZajednicki = "MenjanjeSoba/PaterniPosteljine/";

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;

  // The folder of a kind; null for the kinds that load nothing (canvases, consoles).
  const std::string* Folder(Tip t) const;

  // The first material of `given`, or of c's own renderer when none is given.
  static Material* MaterijalOd(const Component& c, Renderer* given);
};

bool EnumFromString(std::string_view s, OcistiTekstureSaMaterijala::Tip& out);

// Makes the picture at `path` the material's main texture; no texture when there is no picture
// there.
void UcitajGlavnuTeksturu(Engine& engine, Material& material, const std::string& path);

}  // namespace bamboo
