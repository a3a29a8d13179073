#pragma once
// What the two sleep dialogs share. While the pet sleeps one of them covers the bedroom: it shows
// how long the pet still sleeps (the sleep timer writes that text and the price) and offers to
// wake it now, for diamonds or a rewarded video, or to fetch diamonds in the shop. The skip makes
// the time shown run down to zero in 3 s, then fills the sleep meter, which wakes the pet.
//
// The Back key quits the game safely (the pet stays asleep for the next start). The buttons
// follow a press and a release over the same object of the interface camera; sound 0 plays on
// every completed tap. Once a second the dialog asks whether a video can be shown and offers the
// video button or the shop button accordingly.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Camera;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaTajmeraSpavanje;
class KontrolaZvuka;
class TextMesh;

class SleepTajmerDijalog : public Component {
 public:
  static constexpr float kTrajanjeSkipa = 3;
  static constexpr int kZvukKlik = 0, kZvukSkip = 183, kZvukSan = 136;
  static constexpr const char* kVideo = "skipSleep";

  // --- scene references ---
  Camera* HudCamera = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaEnergija* energije = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  KontrolaTajmeraSpavanje* kontrolaTajmera = nullptr;
  GameObject* videoDugme = nullptr;
  GameObject* shopDugme = nullptr;
  GameObject* ceoEkran = nullptr;
  GameObject* skipEfekat = nullptr;
  GameObject* pravoVremeDoKraja = nullptr;
  GameObject* laznoVremeDoKraja = nullptr;
  TextMesh* laznoVremeText = nullptr;

  // --- state ---
  bool upaliTajmer = false;
  float vremePunjenjaSec = 0;
  float korak = 300;
  double t = 0;
  std::string rez2dKamera, pom;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The rewarded video "skipSleep" was watched to the end (the bridge calls it).
  void OdgledaoVideoSkipSleep();
  void KlikNa2DObjekat(std::string ime);
  // The video button when a video can be shown, else the shop button.
  void PodesiDugmad();

 protected:
  // The dialog's own row of the button table; the shared click sound has played.
  virtual void Dugme(std::string_view ime) = 0;
  virtual void Prikazan() {}
  virtual void Sakriven() {}
  // The shop, to come back to the sleep dialog when it closes.
  void UShop();
  void ZatvoriSve();
  void Video();

 private:
  Routine SkipovaoSpavanje();
  void ProveriVideo();
  void PrikaziLaznoVreme();

  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
