#pragma once
// A scene that is not in the game yet: a card with a picture of what will be there, and a way
// back. Its close button ("xDugme") and the Back key lead to the house: through the mini-game exit
// loader when the scene names one (a mini-game leaves the way its own exit will), else through the
// loader scene, as every way into the house does. A scene that takes photos names its photo
// service (`slikanje`): the camera button ("SlikajDugme") takes one, and while the service's
// gallery is shown the card takes no taps and Back closes the gallery instead.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PrivremenaScena : public Component {
  BAMBOO_COMPONENT(PrivremenaScena)
 public:
  static constexpr const char* kZatvori = "xDugme";
  static constexpr const char* kSlikaj = "SlikajDugme";
  static constexpr const char* kGalerija = "ShareSlikeEkranDrugeScene";  // the service's gallery

  Camera* kamera = nullptr;
  // The mini-game exit loader, switched off in the scene until the way back starts.
  GameObject* loaderMiniIgre = nullptr;
  GameObject* slikanje = nullptr;  // the scene's photo service, when it has one

  void Bind(FieldBinder& b) override {
    b("kamera", kamera)("loaderMiniIgre", loaderMiniIgre)("slikanje", slikanje);
  }
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &PrivremenaScena::KlikNa2DObjekat); }

  void Update() override;
  void KlikNa2DObjekat(std::string name);
  // Goes back to the house, once.
  void Zatvori();

 private:
  bool GalerijaOtvorena() const;
  TapPattern taps_;
  bool zatvara_ = false;
};

}  // namespace bamboo
