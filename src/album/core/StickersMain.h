#pragma once
// The core of the sticker album: the 120 stickers of its ten pages, rebuilt from the stored state
// whenever the album starts or a bag is merged in, and the album's every frame: the child drags the
// sticker waiting at the start slot (lower right) onto its slot; dropped close enough it glides in,
// sticks, is stored as placed, may pay a special reward, and the next waiting sticker slides into
// the start slot while the album turns to its page. The pages sit side by side on one strip that a
// swipe, the arrows or the album itself turns. While the first bag's stickers are placed, a hand
// shows how (the hand tutorial).
#include <string>
#include <vector>

#include "album/core/IzvlacenjeKesice.h"
#include "album/core/OdmorZaShop.h"
#include "album/core/Stickers_Item.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class StickersInterfaceMain;
class StickersTutorial;
class TextMesh;

class StickersMain : public Component {
  BAMBOO_COMPONENT(StickersMain)
 public:
  using StickerType = ::bamboo::StickerType;
  using Stickers_Item = ::bamboo::Stickers_Item;
  enum class AspecRatio : int32_t { _9_16 = 0, _9_15 = 1, _10_16 = 2, _10_15 = 3, _3_4 = 4 };

  static constexpr int kBrojStrana = 10;
  static constexpr float kKorakStrane = 5.62f;  // page p is shown when the strip's x is -5.62 p
  static constexpr float kDoDrop = 1.0f;        // a drop nearer than this (x and y) glides in
  static constexpr float kBlizu = 0.1f;
  static constexpr float kPomerenZaZvuk = 0.3f;
  static constexpr int kZvukUhvatio = 6, kZvukVratio = 11, kZvukZalepio = 1, kZvukNagrada = 10;
  // Stored counts are kept in this range where they are read: no sum or step can overflow.
  static constexpr int kNajviseDuplikata = 999'999;

  // Screen corners in world units, the album camera's picture.
  static Vec3 Donje_Levo_Cose, Gornje_Desno_Cose, Gornje_Levo_Cose, Donje_Desno_Cose;
  static AspecRatio myAspectRatio;

  // --- the album model ---
  bool autoMovePage = true;
  int aktivirajKolikoStikera = 4;
  std::vector<Stickers_Item> StickersList;
  GameObject* multiplesHolder = nullptr;
  std::vector<GameObject*> pages;
  std::vector<int> IndexesOfStickersToPlace;
  int indexElementMovingToStartingPos = -1;
  int indexNextElement = -1;
  StickersInterfaceMain* StickersInterface = nullptr;
  Camera* kamera = nullptr;           // the album camera (the main camera when not set)
  GameObject* posebanShop = nullptr;  // the side scenes' shop over the album
  // Told by the opener of a bag before it is drawn: a bought bag follows the bought pattern.
  bool kupljenaKesica = false;

  // --- dragging, the glide and the queue ---
  bool stickerInHand = false;
  int caughtStickerIndex = -1;
  Vec3 stickerStartPos, diffVecStickers;
  bool finishStickerPlacing = false;
  float stickingSpeed = 6;
  bool animationStickPlaying = false;
  bool moveToStartingPosition = false;
  Vec3 nextStickerStartPos, pomVektor;
  float speedOfStickerToGetToStartPos = 5;

  // --- the page strip ---
  bool fingerMovingPages = false;
  Vec3 mouseStartPos, mouseCurrPos, startPosMovingObj;
  float diff_x = 0;
  float edge_x = 1;
  int currentPageIndex = 0, targetPageIndex = 0;
  bool moving = false;
  Vec3 targetPosition, currentPosition;
  float speed = 20;
  float sppedFarFarAway = 120, speedFarAway = 50, speedAway = 20;
  TextMesh* currentPageText = nullptr;
  TextMesh* currentPageNameText = nullptr;
  GameObject* diamondsIco = nullptr;
  GameObject* outfitIco = nullptr;
  std::vector<Animator*> pageAnimators;

  // --- effects and dialogs ---
  GameObject* particlesEff1 = nullptr;
  GameObject* SpecialRewardsDialog = nullptr;
  GameObject* SpecialRewardsDialogCommonText = nullptr;
  GameObject* SpecialRewardsDialogRareText = nullptr;
  GameObject* SpecialRewardsDialogEpicText = nullptr;
  TextMesh* rewardAmount = nullptr;
  CoinsKontroler* CoinsController = nullptr;
  GameObject* pageCompletedDialog = nullptr;
  std::vector<GameObject*> starsPositions;
  bool showStar = false;
  GameObject* star1 = nullptr;
  GameObject* star2 = nullptr;

  // --- the hand tutorial ---
  bool tutorialOn = false;
  bool tutStickerInPosition = false;
  bool tutAppropriatePageOn = true;
  bool tutAutoMovingPage = true;
  int tutCurrentPage = -1;
  GameObject* TutorialParent = nullptr;
  GameObject* tutorial3Dialog = nullptr;

  static void RegisterMethods(auto& t) {
    using S = StickersMain;
    t.Add("PlaceSticker", &S::PlaceSticker);
    t.Add("InitialEnableAnimationForPlaceholder", &S::InitialEnableAnimationForPlaceholder);
    t.Add("ClosedSpecialRewardsDialog", &S::ClosedSpecialRewardsDialog);
    t.Add("AutoMovePageAfterStickerPlace", &S::AutoMovePageAfterStickerPlace);
    t.Add("MoveToLeftPage", &S::MoveToLeftPage);
    t.Add("MoveToRightPage", &S::MoveToRightPage);
    t.Add("CheckAnimatorsAgain", &S::CheckAnimatorsAgain);
    t.Add("ShowDuplicatesNumber", &S::ShowDuplicatesNumber);
    t.Add("ShowNewStickersNumber", &S::ShowNewStickersNumber);
    t.Add("EnableTutorial", &S::EnableTutorial);
    t.Add("TutorialMouseDownOnStickers", &S::TutorialMouseDownOnStickers);
    t.Add("TutorialMouseDownOnPages", &S::TutorialMouseDownOnPages);
    t.Add("TutorialAutoMovingPage", &S::TutorialAutoMovingPage);
    t.Add("TutorialStickerReleasedFarFromDest", &S::TutorialStickerReleasedFarFromDest);
    t.Add("TutorialStickerReady", &S::TutorialStickerReady);
  }
  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // --- model and stored state ---
  void InitializeAlbum(bool openBagOfStickers);
  void InitializeSprites();
  void SetMultiplesSprites();
  void CheckSettings();
  std::vector<int> ArrangeByPageListOfIndexesStickersToPlace(std::vector<int> indices) const;
  void ShowDuplicatesNumber();
  void ShowNewStickersNumber();
  // One bag, drawn with the random source (the game's unless tests set another).
  std::vector<bool> TestOpeningStickerPack();
  void SetRandomSource(IzvlacenjeKesice::Slucajno source) { slucajno_ = std::move(source); }
  // The shown name of sticker i: its name in the child's language, with its rarity.
  std::string ImeStikera(int i) const;

  // --- placing ---
  void StickerInHandMethod();
  void PlaceSticker();
  Routine PlaceStickerCor(bool initialWait);
  void StickerPlaced(int index);
  void GetStickerToStartPosition();
  void AutoMovePageAfterStickerPlace();
  void ClosedSpecialRewardsDialog();
  void OpenSpecialRewardsDialog(int index);
  void CheckPageCompletition(int pageIndex);

  // --- pages ---
  void GoToAppropriatePage(int index);
  void GoToAppropriatePageInstant(int index);
  void MoveToLeftPage();
  void MoveToRightPage();
  void PageMovedTo(int index);
  void SetRewardIco(int page);
  void CheckAnimatorsAgain();
  void EnableAnimationForPlaceholder(int index);
  void DisableAnimationForPlaceholder(int index);
  void InitialEnableAnimationForPlaceholder();
  void ShowCurrentStickerName(int index);
  void HideCurrentStickerName();

  // --- sparkles ---
  void AddToStarsEffectsList(int i);
  void RefreshStarsList();
  void ResetStarsEffectsList();
  void ShowRandomStar();

  // --- the hand tutorial ---
  void CheckHandEligibility();
  void SetUpTutorialParams(int stickerIndex);
  void EnableMovingHandForTutorial(bool enable);
  void EnableStandingHandForTutorial(bool enable);
  void TutorialPageMovedTo(int index);
  void EnableTutorial(bool enable);
  void TutorialMouseDownOnStickers();
  void TutorialMouseDownOnPages();
  void TutorialAutoMovingPage();
  void TutorialStickerReleasedFarFromDest();
  void TutorialStickerReady();

  // --- geometry ---
  // The screen width in world units.
  static float W() { return Gornje_Desno_Cose.x - Donje_Levo_Cose.x; }
  // Where sticker i waits to be dragged: its offset from the lower-right corner, at its own z.
  Vec3 StartnaPozicija(int i) const;
  GameObject* Traka() const;  // the page strip, parent of the pages
  int PageOf(const Stickers_Item& s) const;
  bool ValidanIndeks(int i) const { return i >= 0 && i < static_cast<int>(StickersList.size()); }

  // The shared values as at the start of a process (tests).
  static void ResetShared();

 private:
  Vec3 Prst() const;  // the finger's world point
  bool Pogodak(GameObject*& hit) const;
  GameObject* Slika(int i) const;  // child 0 of child 0 of the sticker
  void PostaviKaoZalepljen(int i);
  StickersTutorial* Ruka() const;
  Routine Zvezdice();
  Routine UkljuciPulsiranje(int index);
  void ZvezdaNaSidru();

  IzvlacenjeKesice::Slucajno slucajno_;
  OdmorZaShop odmor_;
};

}  // namespace bamboo
