#pragma once
// The bag-opening panel: the bag in its colour (plain, purple for the 3-bag pack, gold for the
// 10-bag pack) waits two seconds, a tap anywhere cuts it open, the album draws and stores its
// stickers, and they come out onto four cards. A panel closed before its tap gives its bag back.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class SpriteRenderer;
class StickersMain;

class StickerBagOpening : public Component {
  BAMBOO_COMPONENT(StickerBagOpening)
 public:
  static constexpr int kZvukKesica = 12, kZvukMakaze = 8, kZvukIzlaze = 7;
  static constexpr float kDoOtvaranja = 2;

  GameObject* StickersGotInABagParent = nullptr;
  StickersMain* stickersMain = nullptr;
  std::vector<GameObject*> stickerPositions;
  Animator* kartaCelaAnim = nullptr;
  Animator* kartaSaMakazeAnim = nullptr;
  GameObject* kolajderZaClose = nullptr;
  GameObject* efekatPar = nullptr;
  GameObject* pagesGame = nullptr;
  SpriteRenderer* kesicaMat = nullptr;  // the bag's picture takes the colour's texture
  GameObject* rukaOtvaranje = nullptr;
  bool mozeOtvaranje = false;
  GameObject* tapAnywhereObject = nullptr;

  static void RegisterMethods(auto& t) {
    using S = StickerBagOpening;
    t.Add("PodesiMaterijalKesice", &S::PodesiMaterijalKesice);
    t.Add("OmoguciOtvaranje", &S::OmoguciOtvaranje);
    t.Add("OpenStickersBag", &S::OpenStickersBag);
    t.Add("PlayAnimationsInGotInATrade", &S::PlayAnimationsInGotInATrade);
  }
  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Told by the opener before the panel shows: the showing took a bag from the count (a bag paid by
  // a video did not).
  void UzetaKesica(bool uzeta) { uzeta_ = uzeta; }
  void PodesiMaterijalKesice();
  void OmoguciOtvaranje();
  void OpenStickersBag();
  void PlayAnimationsInGotInATrade();
  int boja() const { return boja_; }

 private:
  Routine Otkrivanje();
  Routine UpaliKarte();
  void VratiKesicu();

  bool uzeta_ = false;
  bool otvorena_ = false;
  bool kupljena_ = false;
  int boja_ = 0;
  // The bought counters this showing lowered, for a bag given back.
  bool spustioKupljene_ = false;
  const char* spustioBoju_ = nullptr;
};

}  // namespace bamboo
