#pragma once
// The duplicates screen: a row for every sticker held more than once, with a bar toward the five a
// trade needs. A row opens its sticker's sell dialog: one duplicate sells for coins by rarity (25,
// 40, 80), or five trade for a new bag, which opens at once on the traded panel.
#include <string>
#include <vector>

#include "album/core/OdmorZaShop.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class SpriteRenderer;
class StickersMain;
class SwitchScene;
class TextMesh;

class StickersMultiples : public Component {
  BAMBOO_COMPONENT(StickersMultiples)
 public:
  static constexpr int kZaRazmenu = 5;
  static constexpr int kCene[3] = {25, 40, 80};  // coins for one duplicate, by rarity
  static constexpr int kZvukProdao = 2, kZvukNema = 3, kZvukRazmena = 5, kZvukKesica = 12, kZvukMakaze = 8,
                       kZvukIzlaze = 7;
  static constexpr float kVisinaSlike = 1.7f;

  StickersMain* stickersMain = nullptr;
  GameObject* DuplicatesParent = nullptr;
  GameObject* noMultiples = nullptr;
  TextMesh* sellText = nullptr;
  SwitchScene* switchScene = nullptr;
  GameObject* mainInterface = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  GameObject* clickDugme = nullptr;
  GameObject* GotInATrade = nullptr;
  GameObject* GotInATradeStickersParent = nullptr;
  std::vector<GameObject*> stickerPositions;
  Animator* chestAnimator = nullptr;
  Animator* kartaCelaAnim = nullptr;
  Animator* kartaSaMakazeAnim = nullptr;
  GameObject* efekatPar = nullptr;
  bool aktivanSlajder = false;
  int clickedDuplicateIndex = -1;
  GameObject* SellDialog = nullptr;
  GameObject* SellOneForCoinsButton = nullptr;
  GameObject* TradeAPackButton = nullptr;
  SpriteRenderer* clickedDuplicateSprite = nullptr;
  TextMesh* nameOfDuplicateSticker = nullptr;
  std::vector<GameObject*> typesOfDuplicate;
  GameObject* tradeActiveGame = nullptr;
  GameObject* tradeInactiveGame = nullptr;
  GameObject* duplicatesInfoDialog = nullptr;
  GameObject* tempTransform = nullptr;
  std::vector<int> duplicatesList;
  Camera* kamera = nullptr;
  GameObject* posebanShop = nullptr;

  static void RegisterMethods(auto& t) {
    using S = StickersMultiples;
    t.Add("SetUpDuplicates", &S::SetUpDuplicates);
    t.Add("ClickedDuplicate", &S::ClickedDuplicate);
    t.Add("OpenSellDialog", &S::OpenSellDialog);
    t.Add("SellOneStickerForCoins", &S::SellOneStickerForCoins);
    t.Add("Sell5SameStickers", &S::Sell5SameStickers);
    t.Add("WonOneBag", &S::WonOneBag);
    t.Add("ContinueAnimations", &S::ContinueAnimations);
    t.Add("PlayAnimationsInGotInATrade", &S::PlayAnimationsInGotInATrade);
    t.Add("AktivanSlajder", &S::AktivanSlajder);
    t.Add("OslobodiSlajder", &S::OslobodiSlajder);
  }
  void Bind(FieldBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void SetUpDuplicates();
  void ClickedDuplicate(int index);
  void OpenSellDialog();
  void SellOneStickerForCoins(int index);
  void Sell5SameStickers(int index);
  void WonOneBag();
  void ContinueAnimations();
  void PlayAnimationsInGotInATrade();
  void AktivanSlajder(bool arg);
  void OslobodiSlajder() { aktivanSlajder = false; }

  static int Cena(int tip) { return tip >= 0 && tip < 3 ? kCene[tip] : kCene[0]; }
  // A trade's bag not yet opened on the traded panel.
  bool kesicaRazmene() const { return kesicaRazmene_; }

 private:
  Routine Otkrivanje();
  Routine UpaliKarte();
  int Broj(int index) const;
  void Klik(GameObject* hit);

  bool kesicaRazmene_ = false;
  OdmorZaShop odmor_;
};

}  // namespace bamboo
