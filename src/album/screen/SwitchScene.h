#pragma once
// The album scene's screen controller, on "TempSwitchScene": which panel is shown, the Back key,
// the unopened-bag counter and its badge, the open-bag button, the free-bag video offer, the bag
// shop for diamonds, the first visit's tutorial panels, the other apps' buttons and the way out.
// Every release over one of its buttons is a tap, whatever the finger pressed first.
#include <string>
#include <vector>

#include "album/core/OdmorZaShop.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class StickersMain;
class TextMesh;

class SwitchScene : public Component {
  BAMBOO_COMPONENT(SwitchScene)
 public:
  static constexpr const char* kObjectName = "TempSwitchScene";
  static constexpr int kZvukKlik = 0, kZvukKupio = 2;

  struct Paket {
    int cena;
    int kesica;
    const char* kljucBoje;  // the bought-colour counter it adds to, or null
    const char* dogadjaj;
  };
  static constexpr Paket kPaketi[3] = {{20, 1, nullptr, "Kupio_Stikere_Kesica_1"},
                                       {40, 3, "brojKesicaIzShopaPurple", "Kupio_Stikere_Kesica_2"},
                                       {150, 10, "brojKesicaIzShopaGold", "Kupio_Stikere_Kesica_3"}};

  static bool tutorialActive;
  static bool nijeGledaoDanasVideo;

  // Panels.
  GameObject *MainPagesParent = nullptr, *MainInterface = nullptr, *ShopParent = nullptr, *AlbumParent = nullptr;
  GameObject *MultiplesParent = nullptr, *TradedStickersParent = nullptr, *SellDialog = nullptr;
  GameObject *duplicatesInfoDialog = nullptr, *pageCompletedDialog = nullptr, *pageInfoDialog = nullptr;
  GameObject *SpecialRewardsDialog = nullptr, *OpenBagOfStickersObj = nullptr, *OpenBagOfStickersIsEmptyObj = nullptr;
  GameObject* OpenBagOfStickersWatchVideo = nullptr;
  GameObject *tutorial1Parent = nullptr, *tutorial2Parent = nullptr, *tutorial3Parent = nullptr;
  GameObject *tutorial4Parent = nullptr, *tutorial5Parent = nullptr, *tutorial6Parent = nullptr;
  GameObject* shopZaKoineIDijamante = nullptr;
  GameObject* Loader = nullptr;
  // Counter.
  TextMesh* numberOfBagsText = nullptr;
  GameObject* videoNotif = nullptr;
  // Buttons.
  GameObject *ButtonOpenBag = nullptr, *ButtonCloseTutorial2 = nullptr, *ButtonOpenShop = nullptr;
  GameObject *ButtonDeletePP = nullptr, *ButtonOpenAlbum = nullptr, *ButtonOpenMultiples = nullptr;
  GameObject *ButtonClosePageInfo = nullptr, *ButtonClosePageInfo2 = nullptr, *ButtonClosePageInfo3 = nullptr;
  GameObject *ButtonCloseAlbum = nullptr, *ButtonCloseMultiples = nullptr, *ButtonCloseShop = nullptr;
  GameObject *ButtonCloseTradedFor = nullptr, *ButtonShowTradedFor = nullptr;
  GameObject *ButtonCloseOpenedBagScreen = nullptr, *ButtonCloseOpenedBagEmptyScreen = nullptr;
  GameObject *ButtonCloseOpenedBagVideoScreen = nullptr, *ButtonWatchVideo = nullptr;
  GameObject *ButtonLeftArrow = nullptr, *ButtonRightArrow = nullptr, *ButtonCloseSellDialog = nullptr;
  GameObject *ClaimRewardButton = nullptr, *ClaimRewardButton2 = nullptr, *ClaimRewardButton3 = nullptr;
  GameObject *ButtonCloseTutorial1 = nullptr, *ButtonCloseTutorial3 = nullptr, *ButtonCloseTutorial4 = nullptr;
  GameObject *ButtonCloseTutorial5 = nullptr, *ButtonCloseDuplicatesInfo = nullptr;
  GameObject *ButtonShopBags1 = nullptr, *ButtonShopBags2 = nullptr, *ButtonShopBags3 = nullptr;
  GameObject *ButtonCloseMain = nullptr, *ButtonCloseSpecialRewardDialog = nullptr;
  GameObject *ButtonOkSpecialRewardDialog = nullptr, *ButtonOpenPageInfo = nullptr, *ButtonOpenDiamondsShop = nullptr;
  // The rest.
  std::vector<Animator*> pageAnimators;
  std::vector<GameObject*> kesiceInstance, holderiKesice, nagrade;
  Animator* kupljenoNesto = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  StickersMain* MainScriptHolder = nullptr;
  Camera* kamera = nullptr;
  std::string pom;

  static void RegisterMethods(auto& t) {
    using S = SwitchScene;
    t.Add("DobioKesicu", &S::DobioKesicu);
    t.Add("OdgledaoVideoZaJaja", &S::OdgledaoVideoZaJaja);
    t.Add("KupiKesicu1", &S::KupiKesicu1);
    t.Add("KupiKesicu2", &S::KupiKesicu2);
    t.Add("KupiKesicu3", &S::KupiKesicu3);
    t.Add("InstancirajKesicu", &S::InstancirajKesicu);
    t.Add("VratiSeUGlavnuScenu", &S::VratiSeUGlavnuScenu);
    t.Add("OpenBagOfStickers", &S::OpenBagOfStickers);
    t.Add("SwitchSceneMethod", &S::SwitchSceneMethod);
  }
  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void Update() override;

  // The unopened bags as the album reads them: 1 for a player who never had one.
  static int BrojKesica();

  void DobioKesicu();
  // Takes back the bag of a trade when its stickers come out.
  void UzmiKesicu();
  void OdgledaoVideoZaJaja();
  void KupiKesicu1() { Isporuci(0); }
  void KupiKesicu2() { Isporuci(1); }
  void KupiKesicu3() { Isporuci(2); }
  void InstancirajKesicu(int kojaKesica);
  void OtvoriExternuIgru(const std::string& arg, const std::string& linkIOS);
  void VratiSeUGlavnuScenu();
  void AnimacijaDugmeta(const std::string& arg, int on);
  void OpenBagOfStickers() {}
  void SwitchSceneMethod();
  // A tap on the object of that name, as a release over it does.
  void KlikNa(GameObject* hit);

  static void ResetShared() {
    tutorialActive = false;
    nijeGledaoDanasVideo = true;
  }

 private:
  void Nazad();
  void OtvoriKesicu();
  void PostaviBrojKesica(int broj);
  void Kupi(int paket);
  void Isporuci(int paket);
  void PokaziGlavnu(bool on);
  void ProveriDugmice();
  void OsveziAnimatoreStrana();
  void ZatvoriNagradu();
  void ZatvoriRazmenu();
  void Dogadjaj(const std::string& ime);
  static bool Vidi(const GameObject* o);
  static void Postavi(GameObject* o, bool on);

  OdmorZaShop odmor_;
};

}  // namespace bamboo
