#pragma once
// A room button of the house's room bar: the marker shown while its room is the current one, and
// the need bar of that room. The bar is a filled image that rises with the need value and takes its
// colour from a gradient (red when the need is urgent, the room's colour when it is met); a wave
// rides on top of it, and the icon in front of the wave keeps its place on the button while the
// wave moves. The needs feed the bar by name ("PodesiProgress"), the rooms the marker
// ("PodesiStanjeDugmeta").
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Gradient.h"

namespace bamboo {

class UiImage;

class DugmeSoba : public Component {
  BAMBOO_COMPONENT(DugmeSoba)
 public:
  // The wave's height on the bar for a need value p: p * kTalasKorak + kTalasDno; the icon sits at
  // kIkonaVrh minus that, so that on screen it stays where it is.
  static constexpr float kTalasX = 0.0001878738f, kTalasKorak = 1.71f, kTalasDno = 5;
  static constexpr float kIkonaX = 0.2403909f, kIkonaVrh = 77.37107f;

  GameObject* AktivnoDugme = nullptr;
  Gradient gradColor;
  UiImage* progressGame = nullptr;
  UiImage* imageTalas = nullptr;            // optional
  GameObject* imageIcoIspredTalas = nullptr;  // optional
  float prethodniProgres = 0;

  void Bind(FieldBinder& b) override {
    b("AktivnoDugme", AktivnoDugme)("gradColor", gradColor)("progressGame", progressGame)("imageTalas", imageTalas)(
        "imageIcoIspredTalas", imageIcoIspredTalas)("prethodniProgres", prethodniProgres);
  }
  static void RegisterMethods(auto& t) {
    t.Add("PodesiStanjeDugmeta", &DugmeSoba::PodesiStanjeDugmeta);
    t.Add("PodesiProgress", &DugmeSoba::PodesiProgress);
  }

  void OnEnable() override;
  void PodesiStanjeDugmeta(bool upaljeno);
  // A need value 0 to 100; a value outside is shown as the nearer end.
  void PodesiProgress(float p);
};

}  // namespace bamboo
