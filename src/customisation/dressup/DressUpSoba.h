#pragma once
// The dress-up room (room 10, "10ChangeDressUp"): the pet stands in its dress-up pose, the child
// picks one of seven round category buttons, pages the category with two arrows and sees each look
// on the pet, with its name. One select button says what the look on view needs (worn, wear it,
// a level, coins, diamonds, a chest, a calendar day, a sticker page, a partner app, a video) and
// does it. Dragging the room's background turns the small pet. On leaving, the worn look comes
// back and the look summary goes out once a run, when it changed.
//
// Every rule about the looks (ownership, prices, what the select button offers) is the
// catalogue's (`DressCharacter`); this screen only drives it.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class Camera;
class CoinsKontroler;
class DressCharacter;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class TextMesh;

class DressUpSoba : public Component {
  BAMBOO_COMPONENT(DressUpSoba)
 public:
  enum NextOrPrev : int { next = 0, previous = 1 };
  enum SelectButtonType : int {
    Selected = 0, LockedUntil = 1, Select = 2, Premium = 3, Buy = 4, DialyBonus = 5, InstallGame = 6,
    GameStones = 7, BuyDiamonds = 8, WatchVideo = 9, Nista = -1
  };
  // What a tap on the select button does for the look on view, in the order they are tried.
  enum class Radnja {
    Obuci, UShopKovcega, InstalirajIgru, StranicaStikera, KupiKoinima, KupiDijamantima, Video,
    OtkljucajOdmah, Nista
  };

  static constexpr double kNajduziTap = 0.25;  // seconds from press to release; longer is no tap
  static constexpr const char* kPozadina = "PozadinaCol";
  static constexpr const char* kOznakaKategorije = "DuggmeKategorije";
  static constexpr const char* kKljucPoslato = "PoslatoNaFirebase";
  static constexpr const char* kKljucPrviVideo = "kliknuoPrviPutNaWatchDressDugme";
  static constexpr int kScenaMalogLjubimca = 2;
  static constexpr float kMarginaImena = 0.5f;  // room left on the name's card, world units
  static constexpr int kZvukTap = 0, kZvukSlika = 1, kZvukOdbijen = 2, kZvukStrelica = 3, kZvukOtkljucaj = 4,
                       kZvukKupovina = 8, kZvukPetlja = 67, kZvukIzlaz = 71;

  GameObject* animacije = nullptr;  // the pet's animation controller
  DressCharacter* logicScript = nullptr;
  GameObject* podModela = nullptr;  // the pet's poses
  GameObject* btn_Oci = nullptr;
  GameObject* btn_Krzna = nullptr;
  GameObject* btn_Naocare = nullptr;
  GameObject* btn3_Kostimi = nullptr;
  GameObject* btn3_OutFiti = nullptr;
  GameObject* btn3_KapeKose = nullptr;
  GameObject* btn3_FacePaint = nullptr;
  GameObject* btnLeft = nullptr;
  GameObject* btnRight = nullptr;
  GameObject* btnExit = nullptr;
  GameObject* btnFriends = nullptr;
  GameObject* btnManikir = nullptr;
  GameObject* btnSelect = nullptr;
  GameObject* btnCoins = nullptr;
  GameObject* btnDiamonds = nullptr;
  GameObject* btnScreenshot = nullptr;
  GameObject* tempTransform = nullptr;
  std::vector<GameObject*> activeButtons;  // by category index
  std::vector<GameObject*> newItemBadges;  // by category index
  GameObject* newItemDugme = nullptr;
  int activeButtonIndex = 0;
  bool firstTime = true;
  KontrolaZvuka* soundScript = nullptr;
  GameObject* kolajderZaRotate = nullptr;
  static inline bool outfitBoys = false, outfitGirls = false;
  TextMesh* ElementName = nullptr;
  TextMesh* ElementNameFront = nullptr;
  GameObject* karticaImena = nullptr;  // the card under the name: a long name is set smaller to fit it
  GameObject* ControlFlow = nullptr;
  GameObject* ControlCoins = nullptr;
  Camera* HUDCamera = nullptr;
  double vremeKlika = 0;
  bool poceoRotate = false;
  Vec3 pocetnaPozMis{};
  GameObject* rotateTransform = nullptr;
  float pocetnaRotacija = 0;
  int aktivanIndeks = 0;
  static inline bool jednomPosaljiNaFirebase = true;  // the summary may still go out in this run
  GameObject* screenShootKontroler = nullptr;
  std::string pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using D = DressUpSoba;
    t.Add("ClickedSelectedButton", &D::ClickedSelectedButton);
    t.Add("BuyItem", &D::BuyItem);
    t.Add("UnlockNowItem", &D::UnlockNowItem);
    t.Add("OdgledaoVideoZaItem", &D::OdgledaoVideoZaItem);
    t.Add("KupiItemSkuplje", &D::KupiItemSkuplje);
    t.Add("SetSelectButton", &D::SetSelectButton);
    t.Add("SetAppropriateSelectButton", &D::SetAppropriateSelectButton);
    t.Add("CheckNewElements", &D::CheckNewElements);
    t.Add("ButtonSetActive", &D::ButtonSetActive);
    t.Add("MarkNonCostumesButton", &D::MarkNonCostumesButton);
    t.Add("MarkCostumesButton", &D::MarkCostumesButton);
    t.Add("ActivateArrows", &D::ActivateArrows);
    t.Add("DeActivateArrows", &D::DeActivateArrows);
    t.Add("Exit", &D::Exit);
    t.Add("IspitajIPosaljiNaFireBase", &D::IspitajIPosaljiNaFireBase);
    t.Add("UhvatiScreenshot", &D::UhvatiScreenshot);
    t.Add("KlikNa", &D::KlikNa);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void InspectExtra(nlohmann::json& out) const override;

  void ClickedSelectedButton();
  void BuyItem();
  void UnlockNowItem();
  void OdgledaoVideoZaItem();
  void KupiItemSkuplje();
  void SetSelectButton(int type);
  void SetAppropriateSelectButton();
  void ClickOnNonCostumesButton(int category, int direction);
  void ClickOnCostumesButton(int category, int direction);
  void CheckNewElements();
  void ButtonSetActive(int index);
  void SetElementText(const std::string& text);
  void MarkNonCostumesButton(int category);
  void MarkCostumesButton();
  void ActivateArrows();
  void DeActivateArrows();
  void Exit();
  void IspitajIPosaljiNaFireBase();
  void UhvatiScreenshot();
  void AnimacijaDugmeta(const std::string& name, bool on);
  // What a quick tap on the named object does (a category button, an arrow, the select button ...).
  void KlikNa(std::string name);

  // The select button's state for the look on view: the first test that holds; Nista when none.
  static SelectButtonType OdrediStanje(const DressCharacter& katalog);
  // The select button's action for the look on view: the first branch that applies.
  static Radnja OdrediRadnju(const DressCharacter& katalog);
  // The category a category button pages, -1 for any other object.
  int KategorijaDugmeta(const GameObject* o) const;
  int stanje() const { return stanje_; }

 private:
  DressCharacter* Katalog() const { return katalog_.get(); }
  KontrolaProtokaKrozEkrane* Protok() const;
  CoinsKontroler* Novcanik() const;
  void Zvuk(int n);
  void ZaustaviZvuk(int n);
  void Zahtev(const char* operacija, MessageArg arg = {});
  void Obuci();
  // Puts the current look on, owned, and pays for it: one commit of the store.
  void Kupi(CoinsKontroler& novcanik, int koina, int dijamanti);
  void PosleListanja(int category);
  bool JeDugmeEkrana(const GameObject* o) const;
  GameObject* Pogodak(Vec3 ekran) const;
  void PritisakPrsta(Vec3 ekran);
  void PustanjePrsta(Vec3 ekran);
  void UShop(const char* zahtev);
  void Sakrij();
  Weak<DressCharacter> katalog_;
  int stanje_ = Nista;
  int64_t upaljenFrame_ = -1;
  bool nazadBezDijaloga_ = false;  // the Back key went down while no dialog was open
  bool dijalogBio_ = false;        // a dialog was open at the end of the last frame
  float velicinaImena_ = 0, velicinaImenaNapred_ = 0;  // the names' sizes as drawn in the data
};

}  // namespace bamboo
