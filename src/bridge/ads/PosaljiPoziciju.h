#pragma once
// Would report a native advert's screen rectangle to the host; the host draws nothing of its own
// over the game, so it reports nothing.
#include "engine/kernel/Component.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Camera;

class PosaljiPoziciju : public Component {
  BAMBOO_COMPONENT(PosaljiPoziciju)
 public:
  enum class TipNativa { ObicanNative = 0, NativeInterstitialDialog = 1, NativeInterstitialFullscreen = 2 };

  TipNativa tipNativa = TipNativa::ObicanNative;
  GameObject* tackaLevoDole = nullptr;
  GameObject* tackaGoreDesno = nullptr;
  Camera* hudKamera = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("PodesiPoz", &PosaljiPoziciju::PodesiPoz); }

  void PodesiPoz();

 private:
  Routine Cekaj();
};

}  // namespace bamboo
