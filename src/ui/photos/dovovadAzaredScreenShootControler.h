#pragma once
// The fortune-cookie card: switched on by the living room's cookie button, it writes today's
// fortune (fortune text 16, wrapped at 25 characters) onto the card, has the card's own camera draw
// it into its 768 x 1024 picture, stores that as "/DovovadAzared/DovovadAzared.png" (replacing the
// last one) and switches itself off; the share screen 11 shows the file afterwards.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CameraPicture;
class TextMesh;

class dovovadAzaredScreenShootControler : public Component {
  BAMBOO_COMPONENT(dovovadAzaredScreenShootControler)
 public:
  static constexpr int kBrojTeksta = 16;
  static constexpr int kSirina = 768, kVisina = 1024;

  CameraPicture* rt = nullptr;
  GameObject* xmlParser = nullptr;  // carries the word wrap
  TextMesh* tekst = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("SaveTexture", &dovovadAzaredScreenShootControler::SaveTexture); }
  void OnEnable() override;
  void SaveTexture();

 private:
  Routine Snimanje();
};

}  // namespace bamboo
