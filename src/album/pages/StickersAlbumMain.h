#pragma once
// The album index: every page as a button with its stickers in small, each in colour once placed
// and grey until then; a tap on a page jumps straight to it.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class StickersMain;

class StickersAlbumMain : public Component {
  BAMBOO_COMPONENT(StickersAlbumMain)
 public:
  GameObject* PagesParent = nullptr;
  StickersMain* stickersMain = nullptr;
  GameObject* MainPagesParent = nullptr;
  Material grayscaleSpriteMat;
  Material normalSpriteMat;
  std::vector<SpriteRenderer*> stikeriAlbum;
  GameObject* holderStikeri = nullptr;
  GameObject* holderRukaTut = nullptr;
  GameObject* mainInterface = nullptr;

  static void RegisterMethods(auto& t) { t.Add("ClickedButton", &StickersAlbumMain::ClickedButton); }
  void Bind(FieldBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ClickedButton(int index);
};

}  // namespace bamboo
