#pragma once
// The settings drawer of the house ("0SettingsEkran"): it slides out next to the level button
// (its holder's animator, the drawer's parent's parent, runs "param" 1 open, 2 close, 0 rest) and
// takes the taps itself, after the first 0.5 s of the slide. The area in front of the room
// ("IspredGlavneKamere") and the X ("xButton") close it; the pet's name field takes the name,
// which is stored when the drawer closes (an empty name becomes "Pimbel"); every other tap goes on
// to the settings beside it. Back closes it while no dialog is up. Konstante::drawerActive is set
// while the drawer's object is on, so the rooms leave their taps and Back alone.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class InputField;
class SettingsScreenController;

class Drawer : public Component {
  BAMBOO_COMPONENT(Drawer)
 public:
  static constexpr const char* kPodrazumevanoIme = "Pimbel";
  static inline Drawer* drawerInstance = nullptr;

  Camera* HUDCamera = nullptr;
  std::string rez2dKamera, pom;
  bool OmogucenKlik = false;
  float vreme = 0;                 // game time at which taps are taken again
  float trajanjeAnimacije = 0.5f;  // seconds of the slide
  GameObject* canvasScroll = nullptr;
  GameObject* input = nullptr;     // the pet's name field (an InputField)

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("PaliDrawer", &Drawer::PaliDrawer);
    t.Add("Restart", &Drawer::Restart);
    t.Add("UgasiDrawer", &Drawer::UgasiDrawer);
    t.Add("Exit", &Drawer::Exit);
    t.Add("KlikNa2DObjekat", &Drawer::KlikNa2DObjekat);
  }

  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~Drawer() override { OnDestroy(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (drawerInstance == this) drawerInstance = nullptr;
  }
  void Update() override;

  static Drawer* returnInstance() { return drawerInstance; }
  void UgasiDrawer() { Exit(); }
  void Exit();
  void PaliDrawer() {}
  void Restart() {}
  void KlikNa2DObjekat(std::string imeObjekta);

 private:
  InputField* Polje() const;
  Routine Zatvaranje();
  void PostaviParam(int vrednost);

  SettingsScreenController* settings_ = nullptr;
  TapPattern taps_;
};

}  // namespace bamboo
