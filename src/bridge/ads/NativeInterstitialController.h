#pragma once
// The native interstitial: an advert the game draws itself, as a dialog (layout 1, one time in
// five) or full screen (layout 2). While it is up, game time stands still, the sound is off and
// taps through the tap gate are refused, so its own taps use the platform's ray cast. It closes by
// its close button, half a second after the advert is opened, by the host, or when the app comes
// back from the background; every close restores the sound and asks the host for a new advert.
#include <string>
#include <vector>

#include "bridge/ads/NativeInterstitialData.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Camera;

class NativeInterstitialController : public Component {
  BAMBOO_COMPONENT(NativeInterstitialController)
 public:
  // The location the interstitial was asked for; "" at process start.
  static std::string currentLocation;

  Camera* HudCamera = nullptr;
  Camera* rez2dKamera = nullptr;
  // Layout 1, the dialog.
  GameObject* slikaNative = nullptr;
  GameObject* slikaBigNative = nullptr;
  GameObject* callToActionTXT = nullptr;
  GameObject* titleTXT = nullptr;
  GameObject* descriptionTXT = nullptr;
  GameObject* closeDugme = nullptr;
  float visinaBigImage = 512;
  float sirinaBigImage = 923;
  // Layout 2, full screen.
  GameObject* slikaNative2 = nullptr;
  GameObject* slikaBigNative2 = nullptr;
  GameObject* callToActionTXTd2 = nullptr;
  GameObject* titleTXTd2 = nullptr;
  GameObject* descriptionTXTd2 = nullptr;
  GameObject* closeDugmed2 = nullptr;
  float visinaBigImage2 = 642;
  float sirinaBigImage2 = 1536;
  // A drawn picture's world units per interface unit of the boxes above (the full-screen box just
  // fits the phone's width).
  float velicinaJedinice = 1.0f / 280;
  // 0 the dialog, 1 full screen.
  std::vector<GameObject*> dijalozi;
  // Click areas of layout 1, then of layout 2.
  GameObject *ctaButton = nullptr, *iconButton = nullptr, *adchoicesButton = nullptr, *bigImageButton = nullptr,
             *headlineButton = nullptr, *bodyButton = nullptr;
  GameObject *ctaButton2 = nullptr, *iconButton2 = nullptr, *adchoicesButton2 = nullptr, *bigImageButton2 = nullptr,
             *headlineButton2 = nullptr, *bodyButton2 = nullptr;

  int prikazanDijalog = 0;
  float prethodniVolume = 1;
  // The bridge's record of the loaded advert.
  const NativeInterstitialData* dijalogData1 = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using N = NativeInterstitialController;
    t.Add("ZatvoriOvajOglas", &N::ZatvoriOvajOglas);
    t.Add("ZatvoriSve", &N::ZatvoriSve);
    t.Add("KlikNaAdchoice", &N::KlikNaAdchoice);
    t.Add("KlikNaAdchoice2", &N::KlikNaAdchoice2);
    t.Add("UkljuciX", &N::UkljuciX);
    t.Add("UgasiDijaloge", &N::UgasiDijaloge);
    t.Add("TestirajImplementaciju", &N::TestirajImplementaciju);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Picks a layout at random (four in five full screen) and shows it.
  void UpaliOdgovarajuciDijalog();
  // Shows layout 1 or 2.
  void PrikaziDijalog(int k);
  void Klik(const std::string& ime);
  void OtvoriOglas();
  void KlikNaAdchoice();
  void KlikNaAdchoice2();
  void ZatvoriSve();
  void ZatvoriOvajOglas();
  void UkljuciX();
  void UgasiDijaloge();
  void TestirajImplementaciju() {}

 private:
  void Dogadjaj(const std::string& event);
  Routine ZatvoriKasnije();
  std::string pom;  // the object pressed
};

}  // namespace bamboo
