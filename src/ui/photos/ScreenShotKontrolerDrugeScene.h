#pragma once
// The photo service of a scene outside the house, on the object "TakeScreenShotDrugeScene"
// (resources/prefabs/photos/TakeScreenShotDrugeScene.json, with the scene's gallery beside it):
// "Slikaj" captures the screen into the next free photo file of the house's gallery
// ("/Tessgrove/Photo0" + n + ".png", n above "brojka"), with the scene's buttons hidden for the
// capture, tells the bridge so the device gallery lists it, and opens the gallery on it. On a
// letterboxed screen the stored photo is the middle 9:16 of the capture. One capture at a time; a
// capture whose file has not appeared after 5 s of game time is given up and the buttons come
// back.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaZvuka;
class MeshRenderer;

class ScreenShotKontrolerDrugeScene : public Component {
  BAMBOO_COMPONENT(ScreenShotKontrolerDrugeScene)
 public:
  static constexpr const char* kObjectName = "TakeScreenShotDrugeScene";
  static constexpr double kNajduzeCekanje = 5;
  static constexpr double kPosleUpisa = 0.3;

  KontrolaZvuka* sviZvuci = nullptr;
  GameObject* ShareScreenZaSlike = nullptr;
  GameObject* slika = nullptr;
  MeshRenderer* SlikanaSlika1 = nullptr;
  GameObject* Kamera = nullptr;
  bool mozeSlika = true;
  std::string putanja;
  std::vector<GameObject*> DugmiciDrugaScenaZaGasenja;

  static inline float odnosShareSlika = 0.5625f;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Slikaj", &ScreenShotKontrolerDrugeScene::Slikaj);
    t.Add("UpaliShareEkran", &ScreenShotKontrolerDrugeScene::UpaliShareEkran);
    t.Add("UgasiShareEkran", &ScreenShotKontrolerDrugeScene::UgasiShareEkran);
  }
  void Start() override;
  void InspectExtra(nlohmann::json& out) const override;

  void Slikaj();
  void UpaliShareEkran(std::string nesto);
  void UgasiShareEkran(std::string nesto);

 private:
  Routine Slikanje();
  void PrikaziDugmice();
  std::vector<GameObject*> sakriveni_;
};

}  // namespace bamboo
