#pragma once
// The shop's friend-code panel as it stands until friend codes are part of the game: it shows what
// the panel is for (two friends, the code boxes, chest 1 as the prize) and leads back to the
// chests tab by its back button or the Back key. While it shows, the shop's tab buttons are hidden.
// The code callbacks the shop forwards to it are only logged.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class CodeShareIng : public Component {
  BAMBOO_COMPONENT(CodeShareIng)
 public:
  static constexpr const char* kNazadDugme = "ZatvoriKodDugme";

  Camera* kamera = nullptr;
  GameObject* shop = nullptr;            // told "UpaliShopZaKovcege" when the panel closes
  std::vector<GameObject*> sakrij;       // hidden while the panel shows

  void Bind(FieldBinder& b) override { b("kamera", kamera)("shop", shop)("sakrij", sakrij); }
  static void RegisterMethods(auto& t) {
    t.Add("Zatvori", &CodeShareIng::Zatvori);
    t.Add("CodeFromFirebase", &CodeShareIng::CodeFromFirebase);
    t.Add("IncorrectCode", &CodeShareIng::IncorrectCode);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Hides the panel and brings the chests tab back.
  void Zatvori();
  void CodeFromFirebase(std::string code);
  void IncorrectCode();

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
