#pragma once
// The texts and flags of the loaded native interstitial, shared by the bridge (which the host
// fills) and the interstitial's view.
#include <string>

namespace bamboo {

struct NativeInterstitialData {
  bool imaNativeAdInterstitial = false;
  bool imaVelikuSlikuNativeIntersititial = false;
  std::string putanjaDoLogoaInterstitial = "/NativeAdImage/logointerstitial.png";
  std::string putanjaDoBigImageInterstitial = "/NativeAdImage/bigImageinterstitial.png";
  std::string adtitleFaceInterstitial;
  std::string adDescriptionInterstitial;
  std::string adCalltoActionFaceInterstitial = "Install now";
  std::string adAdChoiceUrlInterstitial;

  // An advert with a big picture is ready.
  bool SpremnaReklamaSaSlikom() const { return imaNativeAdInterstitial && imaVelikuSlikuNativeIntersititial; }
};

}  // namespace bamboo
