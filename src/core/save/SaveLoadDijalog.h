#pragma once
// The cloud dialog (dialog 17, "17.SaveLoadEkran"): save the game to the game-services cloud or
// load it from there through the object "GooglePlay". The load button shows only while the
// account holds a cloud save; a waiting indicator stands while a save is on its way. Its other
// buttons (the local save and load screens) call the screen flow by operation name.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class SaveLoadDijalog : public Component {
  BAMBOO_COMPONENT(SaveLoadDijalog)

 public:
  struct Dugme {
    std::string ime;
    std::string operacija;
    void Bind(FieldBinder& b) { b("ime", ime)("operacija", operacija); }
  };

  // --- scene data ---
  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* loadDugme = nullptr;
  GameObject* loadDugmeNeAktivno = nullptr;
  GameObject* loaderCekanje = nullptr;
  std::vector<Dugme> dugmici;

  std::string rez2dKamera;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &SaveLoadDijalog::KlikNa2DObjekat);
    t.Add("ImaSaveove", &SaveLoadDijalog::ImaSaveove);
    t.Add("OsveziPosleSnimanja", &SaveLoadDijalog::OsveziPosleSnimanja);
    t.Add("SkloniLoader", &SaveLoadDijalog::SkloniLoader);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void KlikNa2DObjekat(std::string name);
  void ImaSaveove(bool ima);
  void OsveziPosleSnimanja();
  void SkloniLoader();

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
