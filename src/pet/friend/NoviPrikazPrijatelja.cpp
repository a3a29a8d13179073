#include "pet/friend/NoviPrikazPrijatelja.h"

#include "bridge/friends/CeoBroj.h"
#include "bridge/friends/FacebookSve.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "pet/friend/DressCharacter.h"
#include "pet/friend/IzgledLjubimca.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoviPrikazPrijatelja);

void NoviPrikazPrijatelja::OnEnable() { Obuci(); }

std::optional<int> NoviPrikazPrijatelja::Deo(int k, bool svoj) const {
  if (svoj) return KeyStore::GetInt("characterActive" + std::to_string(k), 0);
  const auto& delovi = FacebookSve::delovi;
  if (static_cast<size_t>(k) >= delovi.size()) {
    Log::Error("the friend's look has no part " + std::to_string(k) + ": the rest of the look stays as it is");
    return std::nullopt;
  }
  const std::string& t = delovi[static_cast<size_t>(k)];
  std::optional<int> n = CeoBroj::Procitaj(t);
  if (!n) {
    Log::Error("the friend's look part " + std::to_string(k) + " \"" + t.substr(0, 32) +
               "\" is not a whole number: the rest of the look stays as it is");
    return std::nullopt;
  }
  return n;
}

int NoviPrikazPrijatelja::Obuci() {
  const std::string& id = Konstante::idPrikazanogPrijatelja;
  Log::Info("Konstante.idPrikazanogPrijatelja: " + id);
  for (size_t k = 0; k < FacebookSve::delovi.size(); ++k)
    Log::Info("deo " + std::to_string(k) + ": " + FacebookSve::delovi[k].substr(0, 32));
  bool svoj = id == FacebookSve::mojFBuserID;
  for (int k = 0; k < kBrojDelova; ++k) {
    std::optional<int> n = Deo(k, svoj);
    if (!n) return k;
    PrimeniDeo(k, *n);
  }
  return kBrojDelova;
}

void NoviPrikazPrijatelja::PrimeniDeo(int deo, int n) {
  static const char* const kImena[kBrojDelova] = {"PodesiOci",    "PodesiKrzna",   "PodesiKostime", "PodesiOutFite",
                                                  "PodesiNaocare", "PodesiKose", "PodesiFacePaint"};
  if (deo < 0 || deo >= kBrojDelova) return;
  Log::Info(std::string(kImena[deo]) + ": " + std::to_string(n));
  switch (deo) {
    case 0:
      IzgledLjubimca::ObojiIzTabele(engine(), eyesMat, pathToResourcesEyes, n);
      break;
    case 1:
      IzgledLjubimca::ObojiIzTabele(engine(), avatarMatTelo, pathToResourcesFursTelo, n);
      IzgledLjubimca::ObojiIzTabele(engine(), avatarMatGlava, pathToResourcesFursGlava, n);
      break;
    case 2:
      if (logicDressUp) logicDressUp->PodesiKostime(n);
      break;
    case 3:
      if (logicDressUp) logicDressUp->PodesiOutFite(n);
      break;
    case 4:
      if (logicDressUp) logicDressUp->PodesiNaocare(n);
      break;
    case 5:
      if (logicDressUp) logicDressUp->PodesiKose(n);
      break;
    case 6: {
      // Element 0 of the face paints is "none"; a number outside the table is drawn as it.
      std::vector<Color> boje = IzgledLjubimca::Boje(engine(), pathToResourcesFacePaint);
      int i = n == 0 ? 0 : IzgledLjubimca::UOpsegu(n, boje.size(), pathToResourcesFacePaint);
      if (i > 0) IzgledLjubimca::Oboji(facePaintMat, boje[static_cast<size_t>(i)]);
      if (projektor) projektor->SetActive(i > 0);
      break;
    }
  }
}

}  // namespace bamboo
