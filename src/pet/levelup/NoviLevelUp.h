#pragma once
// The level-up window ("NoviLevelUp"): a star flies in, the card shows the new level, the items it
// makes available and the coins and diamonds it pays, and a button offers to double the reward
// with a rewarded video. The close button and the Back key work only after the window's
// animation, 6.6 s after it opened.
//
// While it is open every other screen's taps are refused (it sets the advert flag, and the level
// flag stays set), so the window casts its own ray from the interface camera. Each camera of the
// scene carries a box collider while it is open, following cameras that come and go.
//
// The video button raises its own pending-reward flag ("pustenVideoZaDoubleReward"), so that the
// finished video is paid as the doubled level reward (ItemsContoller.DoubleReward) and then closes
// the window (OdgledaoVideoReward).
#include <string>
#include <vector>

#include "engine/input/Physics.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"
#include "engine/render/Camera.h"

namespace bamboo {

class NoviLevelUp : public Component {
  BAMBOO_COMPONENT(NoviLevelUp)
 public:
  static constexpr const char* kObjectName = "NoviLevelUp";
  static constexpr double kPrviKorak = 1.5, kDrugiKorak = 1.6, kTreciKorak = 3.5;
  static constexpr const char* kVideoDugme = "DoubleCoinsAndDiamondsVideoDugme";
  static constexpr const char* kZatvoriDugme = "xDugmeNoviDialogLevelUp";

  // --- scene references ---
  GameObject* levelKontroler = nullptr;
  GameObject* itemsControllScript = nullptr;
  GameObject* kontrolaProtoka = nullptr;
  Camera* HUDCamera = nullptr;
  GameObject* brojLevela = nullptr;
  GameObject* LevelUpDijalogAnim = nullptr;
  GameObject* star = nullptr;
  GameObject* originalStar = nullptr;

  // --- state ---
  bool mozeDaSeZatvori = false;
  // A camera may be destroyed with its collider while the window is open.
  std::vector<Weak<BoxCollider>> kolajderi;
  int duzinaKamera = 0;
  std::string pritisnuto;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("OdgledaoVideoReward", &NoviLevelUp::OdgledaoVideoReward);
    t.Add("UgasiLevelUp", &NoviLevelUp::UgasiLevelUp);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void InspectExtra(nlohmann::json& out) const override;

  // The rewarded video for the doubled reward has been paid: the window goes.
  void OdgledaoVideoReward();
  // Closing by the close button or Back: the sticker hint is refreshed, then the window hides.
  void UgasiLevelUp();
  void KlikNa(const std::string& name);
  // The missions a closed level-up screen counts towards, when the mission catalogue exists.
  static void PrijaviMisije();

 private:
  Routine Animacija();
  void DodajKolajdere();
  void UkloniKolajdere();
  void ZatvoriSaReklamom();
  GameObject* Most() const;
};

}  // namespace bamboo
