#pragma once
// Places, scales and turns the pet model for the room being shown and for the pet's size (the
// key "velicinaModela", 1 to 5), and for the moments of the care rooms (on the toilet, after it,
// under the shower, at the teeth brushing). Every table holds one pose a size, entry n - 1 for
// size n; the tables are data, inline or in the file named by "poze" (resources-relative).
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "pet/pose/ModelPositions.h"

namespace bamboo {

class PodesavanjeModela : public Component {
  BAMBOO_COMPONENT(PodesavanjeModela)
 public:
  static constexpr const char* kKljucVelicine = "velicinaModela";
  static constexpr int kDnevna = 0, kKuhinja = 1, kKupatilo = 2, kSpavaca = 3, kLevelUp = 4, kDressUp = 100;
  static constexpr int kNajmanja = 1, kNajveca = 5;

  using Tabela = std::vector<ModelPositions>;

  // --- scene data ---
  // The model's three nodes, outermost first: position, scale, turn.
  GameObject* pozicijaModela = nullptr;
  GameObject* velicinaModela = nullptr;
  GameObject* rotacijaModela = nullptr;
  Tabela dnevnaPodesavanja, kuhinjaPodesavanja, kupatiloPodesavanja, spavacaPodesavanja, dressUpPodesavanja;
  Tabela pishanjePodesavanja, sranjePodesavanja, posleNuzdePodesavanja, tushiranjePodesavanja;
  ModelPositions pranjeZubaPodesavanja;
  std::string poze;

  // --- state ---
  int kojaSoba = 0;
  Vec3 finalnaSkala = Vec3::One();
  bool podesiVelicinu = false;
  int velModela = 1, prethodnaVelicina = 1;

  static void RegisterMethods(auto& t) {
    using P = PodesavanjeModela;
    t.Add("PodesiModel", &P::PodesiModel);
    t.Add("PodesiModelKuhinja", &P::PodesiModelKuhinja);
    t.Add("PodesiModelKupatilo", &P::PodesiModelKupatilo);
    t.Add("PodesiModelSpavaca", &P::PodesiModelSpavaca);
    t.Add("PodesiModelZaLevelUp", &P::PodesiModelZaLevelUp);
    t.Add("PodesiModelDressUp", &P::PodesiModelDressUp);
    t.Add("PodesiModelNovine", &P::PodesiModelNovine);
    t.Add("PodesiModelSranje", &P::PodesiModelSranje);
    t.Add("PodesiModelPosleNuzde", &P::PodesiModelPosleNuzde);
    t.Add("PodesiModelTusiranje", &P::PodesiModelTusiranje);
    t.Add("PodesiModelPranjeZuba", &P::PodesiModelPranjeZuba);
    t.Add("PodesiModelRucno", &P::PodesiModelRucno);
    t.Add("LerpujVelicinuModela", &P::LerpujVelicinuModela);
    t.Add("PodesiVelicinu", &P::PodesiVelicinu);
  }
  void Bind(FieldBinder& b) override;
  void Update() override;

  void PodesiModel() { Soba(kDnevna); }
  void PodesiModelKuhinja() { Soba(kKuhinja); }
  void PodesiModelKupatilo() { Soba(kKupatilo); }
  void PodesiModelSpavaca() { Soba(kSpavaca); }
  void PodesiModelZaLevelUp() { Soba(kLevelUp); }
  void PodesiModelDressUp() { Soba(kDressUp); }
  void PodesiModelNovine(int velicina);
  void PodesiModelSranje(int velicina);
  void PodesiModelPosleNuzde();
  void PodesiModelTusiranje();
  void PodesiModelPranjeZuba();
  void PodesiPozicijuModela(int soba, int velicina);
  void PodesiVelicinuModela(int soba, int velicina);
  void PodesiRotacijuModela(int soba, int velicina);
  void PodesiModelRucno();
  void LerpujVelicinuModela(int);
  void SliderPromenjen(float vrednost) { velModela = int(vrednost); }
  void PodesiVelicinu();

  // The stored size; 1 (logged) for a stored value outside 1 to 5.
  static int Velicina();
  // Sets the local height of a marker that follows the pet (its mouth) from a table of heights by
  // the stored size; a table without that size leaves it (logged). Nothing happens for null.
  static void PodesiVisinuPoVelicini(GameObject* marker, const std::vector<float>& visine);
  // The table of a room code (the level-up stage uses the living room's); null for other codes.
  const Tabela* TabelaSobe(int soba) const;

 private:
  void Soba(int soba);
  void Primeni(const ModelPositions& poza);
  // The pose of a table at a size, or null (logged) when the table has none.
  const ModelPositions* Poza(const Tabela& t, int velicina) const;
};

}  // namespace bamboo
