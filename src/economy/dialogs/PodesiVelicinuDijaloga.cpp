/*
 * Places the four parts of a dialog frame from one height, either on a direct call to PodesiVisinu
 * or from Update when the height field changes.
 */
#include "economy/dialogs/PodesiVelicinuDijaloga.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiVelicinuDijaloga);

void PodesiVelicinuDijaloga::Bind(FieldBinder& b) {
  b("gore", gore)("dole", dole)("sredinaCrveno", sredinaCrveno)("sredinaOkvir", sredinaOkvir);
  b("visinaDijaloga", visinaDijaloga)("prethodnaVisina", prethodnaVisina)("pomeraj", pomeraj);
}

void PodesiVelicinuDijaloga::Update() {
  if (visinaDijaloga == prethodnaVisina) return;
  // Stored even while pomeraj is off, so a height changed in that time is not applied when pomeraj
  // comes on later.
  prethodnaVisina = visinaDijaloga;
  if (pomeraj) PodesiVisinu(visinaDijaloga);
}

void PodesiVelicinuDijaloga::PodesiVisinu(float visina) {
  // For a height of 2 the top goes to 1.511, the bottom to -1.476, and the middles scale to 4 and
  // 4 * 0.67 + 1 = 3.68.
  const Okvir o = ZaVisinu(visina);
  if (gore) gore->transform().setLocalPosition({0, o.goreY, 0});
  if (dole) dole->transform().setLocalPosition({0, o.doleY, 0});
  if (sredinaCrveno) sredinaCrveno->transform().setLocalScale({1, o.skalaCrveno, 1});
  if (sredinaOkvir) sredinaOkvir->transform().setLocalScale({1, o.skalaOkvir, 1});
}

}  // namespace bamboo
