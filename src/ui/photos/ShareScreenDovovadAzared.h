#pragma once
// The fortune-cookie share screen, the house's full-screen screen 11: the card the fortune cookie
// just wrote ("/DovovadAzared/DovovadAzared.png"), its share buttons, a button that offers it to
// the device gallery ("SaveDugme") and the red X. Shares go out as the gallery's do: a fresh copy
// of the card, half a second after the button.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class MeshRenderer;

class ShareScreenDovovadAzared : public Component {
  BAMBOO_COMPONENT(ShareScreenDovovadAzared)
 public:
  static constexpr const char* kFolder = "/DovovadAzared";
  static constexpr const char* kFajl = "/DovovadAzared/DovovadAzared.png";

  Camera* HudCamera = nullptr;
  std::string rez2dKamera, pom;
  MeshRenderer* matGlavni = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  std::string putanjaZaSerovanje;
  std::string path;
  int brojka = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using S = ShareScreenDovovadAzared;
    t.Add("KlikNa2DObjekat", &S::KlikNa2DObjekat);
    t.Add("ShareSlikeStaroInstagram", &S::ShareSlikeStaroInstagram);
    t.Add("ShareSlikeStaroTwitter", &S::ShareSlikeStaroTwitter);
    t.Add("ShareSlikeStaroFace", &S::ShareSlikeStaroFace);
    t.Add("ShareSlikeStaroTumbrl", &S::ShareSlikeStaroTumbrl);
    t.Add("ShareSlikeStaroDefault", &S::ShareSlikeStaroDefault);
  }
  void OnEnable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string imeObjekta);
  void ShareSlikeStaroInstagram() { Podeli("ShareSlikeStaroInstagram"); }
  void ShareSlikeStaroTwitter() { Podeli("ShareSlikeStaroTwitter"); }
  void ShareSlikeStaroFace() { Podeli("ShareSlikeStaroFace"); }
  void ShareSlikeStaroTumbrl() { Podeli("ShareSlikeStaroTumbrl"); }
  void ShareSlikeStaroDefault() { Podeli("ShareSlikeStaroDefault"); }

 private:
  void Podeli(const std::string& korak);
  Routine Deljenje(std::string korak);
  void Klik() const;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
