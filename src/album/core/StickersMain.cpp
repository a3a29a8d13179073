/*
 * Runs the sticker album: merges an opened bag into the stored arrays, queues the waiting stickers
 * by page, and moves stickers, pages and tutorial hands. OnEnable measures the screen corners,
 * then InitializeAlbum rebuilds the state from the key store. Update turns a press into a caught
 * sticker or a swipe, and the flags stickerInHand, finishStickerPlacing, animationStickPlaying and
 * moving carry it on over later frames. A stuck sticker goes through PlaceStickerCor and
 * StickerPlaced, which store it and check its page, while GetStickerToStartPosition brings up the
 * next. Page turns end in PageMovedTo.
 */
#include "album/core/StickersMain.h"

#include <algorithm>
#include <limits>

#include "album/core/StickerStarsDestroyAfter.h"
#include "album/core/StickersDestroyAfter.h"
#include "album/core/StickersRes.h"
#include "album/pages/PageCompletedDialog.h"
#include "album/pages/PageInfoDialog.h"
#include "album/pages/StickersAlbumPages.h"
#include "album/screen/MainPageInterface.h"
#include "album/screen/StickersInterfaceMain.h"
#include "album/tutorial/StickersTutorial.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersMain);

// The corners until CheckSettings has measured a camera: a 9:16 picture ten units high, whose half
// width is 5 * 9 / 16 = 2.8125.
Vec3 StickersMain::Donje_Levo_Cose{-2.8125f, -5, 0};
Vec3 StickersMain::Gornje_Desno_Cose{2.8125f, 5, 0};
Vec3 StickersMain::Gornje_Levo_Cose{-2.8125f, 5, 0};
Vec3 StickersMain::Donje_Desno_Cose{2.8125f, -5, 0};
StickersMain::AspecRatio StickersMain::myAspectRatio = StickersMain::AspecRatio::_9_16;

namespace {

// Names the routines are started under. StopRoutine with the same name ends the running one, which
// keeps a single pulse, sparkle or sticking routine at a time.
constexpr const char* kPulsiranje = "Pulsiranje";
constexpr const char* kZvezdice = "Zvezdice";
constexpr const char* kLepljenje = "Lepljenje";
// Album texts: the page names from 30, the stickers' names from 100, the rarity words.
constexpr int kPrvoImeStrane = 30;
constexpr int kPrvoImeStikera = 100;
constexpr int kTekstRare = 48, kTekstEpic = 49;
// Page indexes count from 0, so the 1 here is the page labelled 2/10.
constexpr int kStraneSaDijamantima[] = {1, 3, 6, 8, 9};

// Gives null for a null parent or a missing child, so calls can be nested down the tree with one
// check at the end.
GameObject* Dete(const GameObject* o, size_t i) {
  if (!o || i >= o->children().size()) return nullptr;
  return o->children()[i];
}

// Moves from towards to by at most step and lands exactly on it instead of overshooting: from 0 to
// 10 with step 3 gives 3, 6, 9, 10. The test for length 0 avoids a division by zero.
Vec3 Ka(Vec3 from, Vec3 to, float step) {
  Vec3 d = to - from;
  float len = d.Length();
  if (len <= step || len == 0) return to;
  return from + d * (step / len);
}

// Compares axis by axis, so the accepted region is a box around b, not a sphere.
bool Blizu(Vec3 a, Vec3 b, float d) {
  return std::abs(a.x - b.x) < d && std::abs(a.y - b.y) < d && std::abs(a.z - b.z) < d;
}

void Pusti(int n) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvuk(n);
}

std::string Font() { return std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik()))); }

// A stored count, brought into 0 .. limit.
int Opseg(int v, int limit) { return std::clamp(v, 0, limit); }

}  // namespace

// The corners and the aspect ratio are static and outlive any one album object, so they are put
// back to their initial values here. The numbers must match the definitions above.
void StickersMain::ResetShared() {
  Donje_Levo_Cose = {-2.8125f, -5, 0};
  Gornje_Desno_Cose = {2.8125f, 5, 0};
  Gornje_Levo_Cose = {-2.8125f, 5, 0};
  Donje_Desno_Cose = {2.8125f, -5, 0};
  myAspectRatio = AspecRatio::_9_16;
}

// Running state such as moving, currentPageIndex and the tutorial flags is bound here too, not
// just scene references and tuning values.
void StickersMain::Bind(FieldBinder& b) {
  b("autoMovePage", autoMovePage)("aktivirajKolikoStikera", aktivirajKolikoStikera)("StickersList", StickersList);
  b("multiplesHolder", multiplesHolder)("pages", pages)("IndexesOfStickersToPlace", IndexesOfStickersToPlace);
  b("indexElementMovingToStartingPos", indexElementMovingToStartingPos)("indexNextElement", indexNextElement);
  b("StickersInterface", StickersInterface)("kamera", kamera)("posebanShop", posebanShop);
  b("kupljenaKesica", kupljenaKesica);
  b("stickerInHand", stickerInHand)("caughtStickerIndex", caughtStickerIndex)("stickerStartPos", stickerStartPos);
  b("diffVecStickers", diffVecStickers)("finishStickerPlacing", finishStickerPlacing)("stickingSpeed", stickingSpeed);
  b("animationStickPlaying", animationStickPlaying)("moveToStartingPosition", moveToStartingPosition);
  b("nextStickerStartPos", nextStickerStartPos)("pomVektor", pomVektor);
  b("speedOfStickerToGetToStartPos", speedOfStickerToGetToStartPos);
  b("fingerMovingPages", fingerMovingPages)("mouseStartPos", mouseStartPos)("mouseCurrPos", mouseCurrPos);
  b("startPosMovingObj", startPosMovingObj)("diff_x", diff_x)("edge_x", edge_x);
  b("currentPageIndex", currentPageIndex)("targetPageIndex", targetPageIndex)("moving", moving);
  b("targetPosition", targetPosition)("currentPosition", currentPosition)("speed", speed);
  b("sppedFarFarAway", sppedFarFarAway)("speedFarAway", speedFarAway)("speedAway", speedAway);
  b("currentPageText", currentPageText)("currentPageNameText", currentPageNameText);
  b("diamondsIco", diamondsIco)("outfitIco", outfitIco)("pageAnimators", pageAnimators);
  b("particlesEff1", particlesEff1)("SpecialRewardsDialog", SpecialRewardsDialog);
  b("SpecialRewardsDialogCommonText", SpecialRewardsDialogCommonText);
  b("SpecialRewardsDialogRareText", SpecialRewardsDialogRareText);
  b("SpecialRewardsDialogEpicText", SpecialRewardsDialogEpicText);
  b("rewardAmount", rewardAmount)("CoinsController", CoinsController)("pageCompletedDialog", pageCompletedDialog);
  b("showStar", showStar)("star1", star1)("star2", star2);
  b("tutorialOn", tutorialOn)("tutStickerInPosition", tutStickerInPosition);
  b("tutAppropriatePageOn", tutAppropriatePageOn)("tutAutoMovingPage", tutAutoMovingPage);
  b("tutCurrentPage", tutCurrentPage)("TutorialParent", TutorialParent)("tutorial3Dialog", tutorial3Dialog);
}

void StickersMain::InspectExtra(nlohmann::json& entry) const {
  entry["screenWidth"] = W();
  entry["cornerLowerRight"] = {Donje_Desno_Cose.x, Donje_Desno_Cose.y};
  entry["sparkleAnchors"] = starsPositions.size();
  entry["stripX"] = Traka() ? Traka()->transform().localPosition().x : 0.0f;
}

// ---------------------------------------------------------------- start-up

void StickersMain::OnEnable() {
  Invoke("CheckAnimatorsAgain", 1.0);
  // Must come before InitializeAlbum, which places the waiting stickers relative to the corners
  // measured here.
  CheckSettings();
  if (KeyStore::GetInt("OpenStickerBag", 0) != 0) {
    // The request is cleared before the bag is drawn, so showing the album again does not open a
    // second bag.
    KeyStore::SetInt("OpenStickerBag", 0);
    InitializeAlbum(true);
  } else {
    InitializeAlbum(false);
  }
  InitializeSprites();
  // Ended first, so that hiding and showing the album does not leave two sparkle loops running.
  StopRoutine(kZvezdice);
  StartRoutine(kZvezdice, Zvezdice());
}

void StickersMain::Start() { SetMultiplesSprites(); }

// Drops the one-second call from OnEnable if the album hides before it is due.
void StickersMain::OnDisable() { CancelInvoke("CheckAnimatorsAgain"); }

void StickersMain::CheckSettings() {
  Presentation::Of(engine()).targetFrameRate = 300;
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  if (!cam) {
    Log::Warning("StickersMain: no album camera; the screen keeps its last corners");
    return;
  }
  // The camera's picture is the album's screen: on a pillarboxed or letterboxed screen the bars
  // are no part of it.
  const Rect r = cam->pixelRect();
  // An empty picture would divide by zero in the ratio below; the previous corners stay in force.
  if (r.width <= 0 || r.height <= 0) return;
  const float odnos = r.height / r.width;
  // The limits lie a little below each nominal ratio and are tested from the tallest down. 1080 x
  // 1920 gives 1.78 and so _9_16; 1536 x 2048 gives 1.33, passes no limit and ends as _3_4.
  myAspectRatio = odnos > 1.71f   ? AspecRatio::_9_16
                  : odnos > 1.61f ? AspecRatio::_9_15
                  : odnos > 1.51f ? AspecRatio::_10_16
                  : odnos > 1.41f ? AspecRatio::_10_15
                                  : AspecRatio::_3_4;
  Donje_Levo_Cose = cam->ScreenToWorldPoint({r.x, r.y, 0});
  Gornje_Desno_Cose = cam->ScreenToWorldPoint({r.x + r.width, r.y + r.height, 0});
  // The other two corners are combined from the measured pair, with z set to 0.
  Gornje_Levo_Cose = {Donje_Levo_Cose.x, Gornje_Desno_Cose.y, 0};
  Donje_Desno_Cose = {Gornje_Desno_Cose.x, Donje_Levo_Cose.y, 0};
}

// The strip is not a field of its own: it is the parent of the first page that is not null, so all
// pages are expected to hang under one object. Moving the strip moves every page.
GameObject* StickersMain::Traka() const {
  for (GameObject* p : pages)
    if (p) return p->parent();
  return nullptr;
}

// Finds the page from the scene tree: the slot must be a direct child of the page's second child.
// When no page matches, or the sticker has no slot, the number already in the item is kept.
int StickersMain::PageOf(const Stickers_Item& s) const {
  if (!s.PositionToPlace) return s.PageOnWhichToPlace;
  for (size_t j = 0; j < pages.size(); ++j)
    if (GameObject* mesta = Dete(pages[j], 1); mesta && s.PositionToPlace->parent() == mesta)
      return static_cast<int>(j);
  return s.PageOnWhichToPlace;
}

// The resting place of the sticker to be placed next, measured from the lower right corner so it
// follows the screen's shape. With the corner at (2.8125, -5) and an offset of (1, 1.2) it is
// (1.8125, -3.8). The sticker keeps its own z.
Vec3 StickersMain::StartnaPozicija(int i) const {
  const Stickers_Item& s = StickersList[size_t(i)];
  const float z = s.StickerToPlace ? s.StickerToPlace->transform().position().z : 0.0f;
  return {Donje_Desno_Cose.x - s.offsetForStickerStartPos.x, Donje_Desno_Cose.y + s.offsetForStickerStartPos.y, z};
}

// The picture is the first grandchild of the sticker object. Scale and the slot's turn go on the
// picture, while position goes on the sticker itself.
GameObject* StickersMain::Slika(int i) const { return Dete(Dete(StickersList[size_t(i)].StickerToPlace, 0), 0); }

// Takes the localized text 100 + i, or the built-in name when that is empty. Rare and Epic
// stickers get their rarity word after a dash, unless the word has no text; Common ones stay bare.
std::string StickersMain::ImeStikera(int i) const {
  std::string ime = lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, kPrvoImeStikera + i);
  if (ime.empty()) ime = i < StickersRes::kBrojImena ? std::string(StickersRes::StickersNames[size_t(i)]) : "";
  const StickerType t = StickersList[size_t(i)].Type;
  if (t == StickerType::Common) return ime;
  const std::string rec = lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection,
                                              t == StickerType::Rare ? kTekstRare : kTekstEpic);
  return rec.empty() ? ime : ime + " - " + rec;
}

std::vector<bool> StickersMain::TestOpeningStickerPack() {
  // The random source is made once and kept, and a source set earlier is used as it is.
  if (!slucajno_) slucajno_ = IzvlacenjeKesice::Iz(GameRandom(engine()));
  // The field is clamped to 0 .. 4. The draw depends on tutorialOn, so InitializeAlbum has to
  // settle that flag before calling here.
  return IzvlacenjeKesice::Izvuci(StickersList, std::clamp(aktivirajKolikoStikera, 0, 4), kupljenaKesica, tutorialOn,
                                  slucajno_);
}

// A stable sort by page. Indexes {4, 7, 9} on pages {2, 0, 2} come back as {7, 4, 9}: 7 moves
// ahead, and 4 stays before 9. An invalid index counts as page 0.
std::vector<int> StickersMain::ArrangeByPageListOfIndexesStickersToPlace(std::vector<int> indices) const {
  std::vector<int> strane;
  for (int i : indices) strane.push_back(ValidanIndeks(i) ? StickersList[size_t(i)].PageOnWhichToPlace : 0);
  // Adjacent swaps only when the right page is smaller: stickers of one page keep their order.
  for (size_t pass = 0; pass < indices.size(); ++pass)
    for (size_t k = 0; k + 1 < indices.size(); ++k)
      if (strane[k + 1] < strane[k]) {
        // The page list is swapped together with the indexes, or later comparisons would read the
        // wrong sticker's page.
        std::swap(strane[k], strane[k + 1]);
        std::swap(indices[k], indices[k + 1]);
      }
  return indices;
}

// Rebuilds everything from the store, so it can run again each time the album shows. The order
// matters: the tutorial flag before the draw, the draw before the placed stickers are merged, the
// page numbers before the sort, and the queue before any page jump.
void StickersMain::InitializeAlbum(bool openBagOfStickers) {
  const int n = static_cast<int>(StickersList.size());
  // 1. The stored arrays, extended to the list; a longer one keeps its extra entries.
  std::vector<int> duplikati = ArrayStore::ReadIntArray("duplicateStickers", 0, n);
  // A store written with fewer stickers is filled up with 0, so each index below n can be read
  // without a check.
  if (static_cast<int>(duplikati.size()) < n) duplikati.resize(size_t(n), 0);
  for (int& d : duplikati) d = Opseg(d, kNajviseDuplikata);
  std::vector<bool> aktivni = ArrayStore::ReadBoolArray("activeStickers", false, n);
  if (static_cast<int>(aktivni.size()) < n) aktivni.resize(size_t(n), false);

  // 2. Bags opened, and whether the hand tutorial runs.
  const int otvoreno = Opseg(KeyStore::GetInt("bagOfStickersCount", 0), std::numeric_limits<int>::max() - 1);
  const int a = (openBagOfStickers ? 1 : 0) + otvoreno;
  // The tutorial belongs to the first bag. Opening it gives 1 + 0 = 1, and showing the album again
  // without a bag gives 0 + 1 = 1, so the tutorial carries on. A second bag gives 2 and ends it,
  // as does the stored key bioTutorijal.
  if (a == 1 && !KeyStore::HasKey("bioTutorijal")) {
    tutorialOn = true;
  } else {
    tutorialOn = false;
    EnableMovingHandForTutorial(false);
    EnableStandingHandForTutorial(false);
    if (TutorialParent) TutorialParent->SetActive(false);
  }
  KeyStore::SetInt("bagOfStickersCount", a);

  // 3, 4. The bag: a sticker drawn while it waits is one more duplicate.
  const std::vector<bool> izvuceni = openBagOfStickers ? TestOpeningStickerPack() : std::vector<bool>(size_t(n), false);
  for (int i = 0; i < n; ++i) {
    const bool izvucen = i < static_cast<int>(izvuceni.size()) && izvuceni[size_t(i)];
    // Written for every sticker, so the marks of an earlier bag disappear.
    StickersList[size_t(i)].newestSticker = izvucen;
    if (!izvucen) continue;
    // A sticker already waiting gains a duplicate. Any other becomes active here, even one already
    // placed; the loop of step 6 then turns that one into a duplicate and clears its active flag.
    if (aktivni[size_t(i)])
      duplikati[size_t(i)] = std::min(duplikati[size_t(i)] + 1, kNajviseDuplikata);
    else
      aktivni[size_t(i)] = true;
  }

  // 5. What is placed.
  std::vector<bool> postavljeni = ArrayStore::ReadBoolArray("placedStickers", false, n);
  if (static_cast<int>(postavljeni.size()) < n) postavljeni.resize(size_t(n), false);

  // 6. Every sticker where it belongs.
  ResetStarsEffectsList();
  for (int i = 0; i < n; ++i) {
    Stickers_Item& s = StickersList[size_t(i)];
    // The offset from the table replaces the one in the item; stickers beyond the table keep their
    // own.
    if (i < StickersRes::kBrojPomeraja) s.offsetForStickerStartPos = StickersRes::offsets[size_t(i)];
    s.startZRotation = 0;
    if (i < StickersRes::kBrojImena) s.StickerName = ImeStikera(i);
    s.active = aktivni[size_t(i)];
    if (postavljeni[size_t(i)]) {
      // Drawn again after it was placed: a duplicate.
      if (s.active) duplikati[size_t(i)] = std::min(duplikati[size_t(i)] + 1, kNajviseDuplikata);
      PostaviKaoZalepljen(i);
      if (s.StickerToPlace) s.StickerToPlace->SetActive(true);
      // A placed sticker must not stay active, or it would join the waiting queue below and count
      // as another duplicate at the next start.
      s.active = false;
      AddToStarsEffectsList(i);
      showStar = true;
    } else {
      s.placed = false;
      if (s.StickerToPlace) s.StickerToPlace->transform().setLocalEulerAngles({});
      if (GameObject* d = Dete(s.StickerToPlace, 0)) d->transform().setLocalEulerAngles({});
      // The picture takes the slot's size and turn while it still waits, so it does not change
      // shape when it reaches the slot.
      if (GameObject* slika = Slika(i); slika && s.PositionToPlace) {
        const Transform& m = s.PositionToPlace->transform();
        slika->transform().setLocalScale({m.localScale().x, m.localScale().y, 1});
        slika->transform().setLocalEulerAngles(m.localEulerAngles());
      }
    }
  }

  // 7. The waiting stickers, by page.
  IndexesOfStickersToPlace.clear();
  indexElementMovingToStartingPos = -1;
  indexNextElement = -1;
  moveToStartingPosition = false;
  for (int i = 0; i < n; ++i) {
    Stickers_Item& s = StickersList[size_t(i)];
    // Settled before the sort, the sparkle refresh and the page check, which all read
    // PageOnWhichToPlace.
    s.PageOnWhichToPlace = PageOf(s);
    if (!s.placed && s.StickerToPlace) s.StickerToPlace->SetActive(s.active);
    aktivni[size_t(i)] = s.active;
    if (s.active) IndexesOfStickersToPlace.push_back(i);
  }
  // Sorted by page, so that placing the stickers in turn leads through the book from front to
  // back.
  IndexesOfStickersToPlace = ArrangeByPageListOfIndexesStickersToPlace(IndexesOfStickersToPlace);

  // 8 to 10.
  HideCurrentStickerName();
  if (IndexesOfStickersToPlace.empty()) {
    MainPageInterface::nemaStikere = true;
    int strana = Konstante::kojiEkranOtvoritiGameStone;
    // The requested page is a shared value set elsewhere, so one outside the list is replaced by
    // page 0.
    if (strana < 0 || strana >= static_cast<int>(pages.size())) {
      Log::Warning(Log::Cat("StickersMain: no album page ", strana, "; page 0 instead"));
      strana = 0;
    }
    GoToAppropriatePageInstant(strana);
  } else {
    MainPageInterface::nemaStikere = false;
    for (size_t k = 0; k < IndexesOfStickersToPlace.size(); ++k) {
      const int i = IndexesOfStickersToPlace[k];
      Stickers_Item& s = StickersList[size_t(i)];
      if (!s.StickerToPlace) continue;
      Transform& t = s.StickerToPlace->transform();
      const float z = t.position().z;
      const Vec2 o = s.offsetForStickerStartPos;
      auto* sudar = s.StickerToPlace->GetComponent<Collider>();
      // The first sticker rests at the start position and can be caught. The second waits one unit
      // right of the screen edge and the others further out, both with their colliders off until
      // they have slid in.
      if (k == 0) {
        t.setPosition({Donje_Desno_Cose.x - o.x, Donje_Desno_Cose.y + o.y, z});
        if (sudar) sudar->setEnabled(true);
        ShowCurrentStickerName(i);
        if (autoMovePage) {
          // Set before the page jump, because PageMovedTo checks through this index whether the
          // tutorial is on the sticker's page.
          indexElementMovingToStartingPos = i;
          GoToAppropriatePageInstant(s.PageOnWhichToPlace);
          EnableAnimationForPlaceholder(i);
          if (tutorialOn) {
            tutStickerInPosition = true;
            CheckHandEligibility();
          }
        }
      } else if (k == 1) {
        t.setPosition({Donje_Desno_Cose.x + 1, Donje_Desno_Cose.y + o.y, z});
        t.setLocalEulerAngles({});
        if (sudar) sudar->setEnabled(false);
        indexNextElement = i;
      } else {
        t.setPosition({Donje_Desno_Cose.x + 2 + o.x, Donje_Desno_Cose.y + o.y, z});
        if (sudar) sudar->setEnabled(false);
      }
    }
  }

  // 11 to 14.
  if (GameObject* m = engine().Find(MainPageInterface::kObjectName))
    m->SendMessage("ProveriDugmice", {}, SendMessageOptions::DontRequireReceiver);
  // The page request serves one opening; the next one starts at page 0 unless a page is asked for
  // again.
  Konstante::kojiEkranOtvoritiGameStone = 0;
  // Stores the merged result: a placed sticker drawn again is now inactive with one more
  // duplicate. The placed array is not written, since nothing here changes it.
  ArrayStore::WriteBoolArray("activeStickers", aktivni);
  ArrayStore::WriteIntArray("duplicateStickers", duplikati);
  ShowDuplicatesNumber();
  ShowNewStickersNumber();
}

// A placed sticker sits on its slot, as big and as turned as the slot, a child of its page.
void StickersMain::PostaviKaoZalepljen(int i) {
  Stickers_Item& s = StickersList[size_t(i)];
  // Marked before the objects are checked, so a sticker without an object or a slot still counts
  // as placed.
  s.placed = true;
  if (!s.StickerToPlace || !s.PositionToPlace) return;
  const Transform& m = s.PositionToPlace->transform();
  // The slot's grandparent is the page. Hanging the sticker there makes it travel with the strip,
  // and the world position is written after the change of parent so that it holds under the new
  // one.
  if (GameObject* strana = m.parent() ? m.parent()->gameObject()->parent() : nullptr)
    s.StickerToPlace->SetParent(strana);
  Transform& t = s.StickerToPlace->transform();
  t.setPosition(m.position());
  t.setLocalEulerAngles({});
  if (GameObject* d = Dete(s.StickerToPlace, 0)) d->transform().setLocalEulerAngles({});
  if (GameObject* slika = Slika(i)) {
    slika->transform().setLocalScale({m.localScale().x, m.localScale().y, 1});
    slika->transform().setLocalEulerAngles(m.localEulerAngles());
  }
  s.PositionToPlace->SetActive(false);
  // A stuck sticker must not be caught again, nor take a press meant for the page below it.
  if (auto* sudar = s.StickerToPlace->GetComponent<Collider>()) sudar->setEnabled(false);
}

void StickersMain::InitializeSprites() {
  for (size_t i = 0; i < StickersList.size(); ++i) {
    const Stickers_Item& s = StickersList[i];
    // One image goes to three places: the sticker's picture, the slot and the slot's second child,
    // which is the highlight. A missing object or renderer is passed over.
    auto daj = [&](GameObject* o) {
      if (auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr) r->sprite = s.stickerImage;
    };
    daj(Slika(static_cast<int>(i)));
    daj(s.PositionToPlace);
    daj(Dete(s.PositionToPlace, 1));
  }
}

void StickersMain::SetMultiplesSprites() {
  if (!multiplesHolder) return;
  // Runs to the shorter of the two lists, so extra holder entries or extra stickers are left
  // alone.
  const size_t n = std::min(StickersList.size(), multiplesHolder->children().size());
  for (size_t i = 0; i < n; ++i) {
    GameObject* slika = Dete(Dete(Dete(Dete(multiplesHolder, i), 0), 0), 0);
    if (auto* r = slika ? slika->GetComponent<SpriteRenderer>() : nullptr) r->sprite = StickersList[i].stickerImage;
  }
}

void StickersMain::ShowDuplicatesNumber() {
  if (StickersInterface) StickersInterface->ReadAndShowDuplicatesNumber();
}

void StickersMain::ShowNewStickersNumber() {
  if (StickersInterface) StickersInterface->ReadAndShowNewStickersNumber();
}

// ---------------------------------------------------------------- every frame

Vec3 StickersMain::Prst() const {
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  const Vec3 m = Input::Of(engine()).mousePosition();
  return cam ? cam->ScreenToWorldPoint({m.x, m.y, 0}) : Vec3{};
}

// Clears hit first, so the caller never sees an old object after a miss. Without a camera nothing
// can be hit.
bool StickersMain::Pogodak(GameObject*& hit) const {
  hit = nullptr;
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  if (!cam) return false;
  const Vec3 m = Input::Of(engine()).mousePosition();
  RaycastHit h;
  if (!ClickGate::Raycast(cam->ScreenPointToRay({m.x, m.y, 0}), h)) return false;
  hit = h.gameObject();
  return hit != nullptr;
}

void StickersMain::Update() {
  const Input& in = Input::Of(engine());
  const float dt = static_cast<float>(time().deltaTime());
  // Called once in each frame and outside the press condition: the call changes the state it
  // remembers, and the short-circuiting && could skip it and lose the frame after the shop closes.
  const bool miruje = odmor_.Miruje(posebanShop);
  GameObject* traka = Traka();

  // 1. A press: the waiting sticker, or the start of a swipe.
  GameObject* hit = nullptr;
  // A new press waits until the last sticker is stuck and its follow-up done, and until the strip
  // stands still. Pogodak comes last, so the ray is cast only when a press would count.
  if (!miruje && in.GetMouseButtonDown(0) && !animationStickPlaying && !finishStickerPlacing && !moving &&
      Pogodak(hit)) {
    int uhvacen = -1;
    for (size_t i = 0; i < StickersList.size(); ++i)
      if (!StickersList[i].placed && StickersList[i].StickerToPlace == hit) uhvacen = static_cast<int>(i);
    bool povrsina = false;
    for (GameObject* p : pages)
      if (GameObject* d = Dete(Dete(p, 0), 0); d && d == hit) povrsina = true;
    if (uhvacen >= 0) {
      Stickers_Item& s = StickersList[size_t(uhvacen)];
      Pusti(kZvukUhvatio);
      if (tutorialOn) {
        tutStickerInPosition = false;
        EnableMovingHandForTutorial(false);
      }
      stickerInHand = true;
      caughtStickerIndex = uhvacen;
      stickerStartPos = s.StickerToPlace->transform().position();
      const Vec3 f = Prst();
      // Keeps the grip point. With the sticker at (1.8, -3.8) and the finger at (2, -3.5) the
      // difference is (-0.2, -0.3), so the sticker does not jump its centre under the finger.
      diffVecStickers = {stickerStartPos.x - f.x, stickerStartPos.y - f.y, 0};
      // Off while the finger leads the sticker; it is switched on again when the sticker reaches
      // its slot.
      if (auto* a = s.StickerToPlace->GetComponent<Animator>()) a->setEnabled(false);
      if (GameObject* d = Dete(s.StickerToPlace, 0)) d->transform().setLocalEulerAngles({});
      // Turns back to the sticker's own page if the player had swiped away, so its slot comes into
      // view during the drag.
      GoToAppropriatePage(s.PageOnWhichToPlace);
      EnableAnimationForPlaceholder(uhvacen);
      return;
    }
    if (povrsina && traka) {
      if (tutorialOn) {
        tutAppropriatePageOn = false;
        EnableMovingHandForTutorial(false);
      }
      // Both finger points start equal, so the first difference is zero and the strip does not
      // jump.
      mouseStartPos = mouseCurrPos = Prst();
      startPosMovingObj = traka->transform().localPosition();
      fingerMovingPages = true;
    }
  }

  // 2. A release: the swipe ends, or the sticker is dropped.
  if (in.GetMouseButtonUp(0) && !animationStickPlaying && !finishStickerPlacing) {
    // The shop does not hold back a release, so a swipe or a drag begun before it opened still
    // ends.
    if (fingerMovingPages && traka) {
      fingerMovingPages = false;
      // Positive when the strip went right, towards the previous page. Beyond edge_x the page
      // changes by one, otherwise the strip returns to the same page; the ends are clamped to the
      // first and last page.
      const float d = traka->transform().localPosition().x - startPosMovingObj.x;
      const int zadnja = std::max(0, static_cast<int>(pages.size()) - 1);
      if (d > 0) {
        GoToAppropriatePage(d > edge_x ? std::max(0, currentPageIndex - 1) : currentPageIndex);
      } else if (d < 0) {
        GoToAppropriatePage(d < -edge_x ? std::min(zadnja, currentPageIndex + 1) : currentPageIndex);
      } else if (tutorialOn) {
        // A press without movement starts no turn, so the tutorial's page flag, cleared by the
        // press, is set again here.
        PageMovedTo(currentPageIndex);
      }
    }
    if (stickerInHand && ValidanIndeks(caughtStickerIndex)) {
      stickerInHand = false;
      Stickers_Item& s = StickersList[size_t(caughtStickerIndex)];
      GameObject* mesto = s.PositionToPlace;
      if (!autoMovePage && mesto)
        if (auto* a = mesto->GetComponent<Animator>()) a->SetBool("param", false);
      const Vec3 p = s.StickerToPlace->transform().position();
      const Vec3 cilj = mesto ? mesto->transform().position() : p;
      // Compared on each axis apart and against the slot's present place, which may still be
      // moving with the strip. Depth is ignored.
      if (std::abs(cilj.x - p.x) < kDoDrop && std::abs(cilj.y - p.y) < kDoDrop) {
        finishStickerPlacing = true;
      } else {
        // A plain tap hardly moves the sticker, so the return sound is kept for a real drag.
        if (std::abs(p.x - stickerStartPos.x) > kPomerenZaZvuk || std::abs(p.y - stickerStartPos.y) > kPomerenZaZvuk)
          Pusti(kZvukVratio);
        if (!autoMovePage)
          if (GameObject* h = Dete(mesto, 1)) h->SetActive(false);
        // The sticker goes back in one step, without a glide, to the place it was caught at.
        s.StickerToPlace->transform().setPosition(stickerStartPos);
        if (tutorialOn) {
          tutStickerInPosition = true;
          CheckHandEligibility();
        }
      }
      if (GameObject* d = Dete(s.StickerToPlace, 0)) d->transform().setLocalEulerAngles({});
    }
  }

  // 3. The glide into the slot.
  if (finishStickerPlacing && ValidanIndeks(caughtStickerIndex)) {
    Stickers_Item& s = StickersList[size_t(caughtStickerIndex)];
    Transform& t = s.StickerToPlace->transform();
    // Read anew in every frame, because the slot moves along when the strip is still turning.
    const Vec3 cilj = s.PositionToPlace ? s.PositionToPlace->transform().position() : t.position();
    t.setPosition(Ka(t.position(), cilj, stickingSpeed * dt));
    if (Blizu(t.position(), cilj, kBlizu)) {
      if (GameObject* h = Dete(s.PositionToPlace, 1)) h->SetActive(false);
      // Set exactly, so the small rest that Blizu accepts does not remain as an offset.
      t.setPosition(cilj);
      if (GameObject* d = Dete(s.StickerToPlace, 0)) d->transform().setLocalEulerAngles({});
      if (auto* a = s.StickerToPlace->GetComponent<Animator>()) {
        a->setEnabled(true);
        // The upper bound is exclusive, so the animator receives 1, 2 or 3.
        a->SetInteger("param", GameRandom(engine()).Range(1, 4));
      }
      finishStickerPlacing = false;
      // Keeps the finger out from here until PlaceStickerCor ends, or until the special reward
      // dialog is closed.
      animationStickPlaying = true;
      HideCurrentStickerName();
      if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(kZvukZalepio, 0.2f);
      StartRoutine(kLepljenje, PlaceStickerCor(true));
      // The next sticker begins to slide in at once, while the stuck one is stored only after the
      // routine's first wait.
      GetStickerToStartPosition();
    }
  }

  // 4. The swipe: the strip follows the finger, never past the first or the last page.
  if (fingerMovingPages && traka) {
    const Vec3 f = Prst();
    mouseCurrPos = f;
    diff_x = mouseStartPos.x - f.x;
    const float x = startPosMovingObj.x - diff_x;
    // The strip's x when the last page is shown. With a width of 5.625 and ten pages it is 5.625 *
    // -9 = -50.625; the first page is at 0, and the strip is held between the two.
    const float kraj = W() * (1 - static_cast<float>(pages.size()));
    if (x >= 0)
      traka->transform().setLocalPosition({0, 0, 0});
    else if (x < kraj)
      traka->transform().setLocalPosition({kraj, 0, 0});
    else
      traka->transform().setLocalPosition(startPosMovingObj - Vec3{diff_x, 0, 0});
  }

  // 5. The strip turns to its target.
  if (moving && traka) {
    Transform& t = traka->transform();
    // Uses the speed chosen in the frame before; the distance left after this step sets the speed
    // for the next one.
    t.setLocalPosition(Ka(t.localPosition(), targetPosition, speed * dt));
    const float r = std::abs(t.localPosition().x - targetPosition.x);
    // Three speed bands by distance left: more than two screen widths, more than one, and the last
    // stretch. A long jump passes through all of them.
    if (r > 2 * W())
      speed = sppedFarFarAway;
    else if (r > W())
      speed = speedFarAway;
    else
      speed = speedAway;
    if (r < kBlizu) {
      t.setLocalPosition(targetPosition);
      // Updated on arrival and before the two calls below: the tabs and the sparkle list both read
      // currentPageIndex.
      currentPageIndex = targetPageIndex;
      PageMovedTo(currentPageIndex);
      RefreshStarsList();
      moving = false;
    }
  }

  // 6. The sticker in the finger.
  if (stickerInHand) StickerInHandMethod();

  // 7. A sparkle.
  if (showStar) {
    showStar = false;
    // One round of Zvezdice asks for the next through showStar. Stopping first also drops a wait
    // still pending when a page turn or a placement asked for a sparkle sooner.
    StopRoutine(kZvezdice);
    StartRoutine(kZvezdice, Zvezdice());
  }

  // 8. The next waiting stickers slide in.
  if (moveToStartingPosition && ValidanIndeks(indexElementMovingToStartingPos)) {
    Stickers_Item& s = StickersList[size_t(indexElementMovingToStartingPos)];
    Transform& t = s.StickerToPlace->transform();
    t.setPosition(Ka(t.position(), nextStickerStartPos, speedOfStickerToGetToStartPos * dt));
    if (ValidanIndeks(indexNextElement) && indexNextElement != indexElementMovingToStartingPos)
      if (GameObject* o = StickersList[size_t(indexNextElement)].StickerToPlace) {
        Transform& tn = o->transform();
        const Vec3 pn = tn.position();
        // The sticker behind advances to the screen's edge at most and keeps its height, ready for
        // its own turn.
        tn.setPosition(Ka(pn, {Donje_Desno_Cose.x, pn.y, pn.z}, speedOfStickerToGetToStartPos * dt));
      }
    if (Blizu(t.position(), nextStickerStartPos, kBlizu)) {
      t.setPosition(nextStickerStartPos);
      // It can be caught only once it stands still at the start position, so a drag never competes
      // with this slide.
      if (auto* sudar = s.StickerToPlace->GetComponent<Collider>()) sudar->setEnabled(true);
      t.setLocalEulerAngles({});
      ShowCurrentStickerName(indexElementMovingToStartingPos);
      moveToStartingPosition = false;
    }
  } else if (moveToStartingPosition) {
    // With no valid sticker to bring in, the request is dropped instead of being tested in every
    // frame.
    moveToStartingPosition = false;
  }
}

void StickersMain::StickerInHandMethod() {
  if (!ValidanIndeks(caughtStickerIndex)) return;
  GameObject* o = StickersList[size_t(caughtStickerIndex)].StickerToPlace;
  if (!o) return;
  const Vec3 f = Prst();
  Transform& t = o->transform();
  // The finger gives x and y, while the sticker's own depth is kept.
  t.setPosition({f.x + diffVecStickers.x, f.y + diffVecStickers.y, t.position().z});
  if (GameObject* d = Dete(o, 0)) d->transform().setLocalEulerAngles({});
}

// ---------------------------------------------------------------- placing

void StickersMain::PlaceSticker() {
  // Replaces a sticking routine that is still waiting, so the two cannot both store the sticker.
  StopRoutine(kLepljenje);
  StartRoutine(kLepljenje, PlaceStickerCor(false));
}

// Stores the caught sticker and then moves on. For an ordinary sticker the follow-up comes 0.8 +
// 0.15 + 0.15 = 1.1 seconds after it is stuck; PlaceSticker leaves out the first 0.8.
Routine StickersMain::PlaceStickerCor(bool initialWait) {
  // Copied before the first wait, so the whole routine deals with one sticker whatever the member
  // holds later.
  const int i = caughtStickerIndex;
  if (!ValidanIndeks(i)) co_return;
  if (initialWait) co_await Wait(0.8);
  Stickers_Item& s = StickersList[size_t(i)];
  // The little burst where the sticker landed, on the page shown, so it turns with it.
  if (particlesEff1 && s.PositionToPlace) {
    GameObject* strana = currentPageIndex >= 0 && currentPageIndex < static_cast<int>(pages.size())
                             ? pages[size_t(currentPageIndex)]
                             : nullptr;
    GameObject* efekat = engine().scenes().Clone(*particlesEff1, strana);
    if (efekat) {
      efekat->transform().setPosition(s.PositionToPlace->transform().position() + Vec3{0, 0, -0.05f});
      efekat->transform().setLocalEulerAngles({});
      efekat->SetActive(true);
      if (GameObject* traka = Traka())
        if (auto* p = traka->GetComponent<StickersAlbumPages>()) p->SetParticles(efekat);
    }
  }
  if (autoMovePage) DisableAnimationForPlaceholder(i);
  StickerPlaced(i);
  co_await Wait(0.15);
  if (s.specialSticker) {
    Pusti(kZvukNagrada);
    // This branch leaves animationStickPlaying set, so the album takes no press until
    // ClosedSpecialRewardsDialog clears it.
    OpenSpecialRewardsDialog(i);
    if (tutorialOn) {
      tutStickerInPosition = true;
      CheckHandEligibility();
    }
    co_return;  // the dialog's closing goes on
  }
  co_await Wait(0.15);
  // The turn is started before the finger is let in again, so moving already blocks a press while
  // the strip travels.
  AutoMovePageAfterStickerPlace();
  animationStickPlaying = false;
  if (tutorialOn) {
    tutStickerInPosition = true;
    CheckHandEligibility();
  }
}

void StickersMain::StickerPlaced(int index) {
  if (!ValidanIndeks(index)) return;
  Stickers_Item& s = StickersList[size_t(index)];
  PostaviKaoZalepljen(index);
  // Cleared before the arrays are gathered, so the stored lists show the sticker as placed and no
  // longer waiting.
  s.active = false;
  if (s.StickerToPlace) s.StickerToPlace->SetActive(true);

  std::vector<bool> aktivni, postavljeni;
  bool nekoCeka = false;
  for (const Stickers_Item& x : StickersList) {
    aktivni.push_back(x.active);
    postavljeni.push_back(x.placed);
    nekoCeka = nekoCeka || x.active;
  }
  // Set before the message below, so the buttons are checked with the new state.
  MainPageInterface::nemaStikere = !nekoCeka;
  if (GameObject* m = engine().Find(MainPageInterface::kObjectName))
    m->SendMessage("ProveriDugmice", {}, SendMessageOptions::DontRequireReceiver);
  // The placement is stored before the page is checked: a full page pays at once, and what it
  // pays must go to disk with the placement that earned it, or a restart would let the last
  // sticker be placed, and the page paid, once more.
  ArrayStore::WriteBoolArray("activeStickers", aktivni);
  ArrayStore::WriteBoolArray("placedStickers", postavljeni);
  CheckPageCompletition(s.PageOnWhichToPlace);

  if (StickersInterface) StickersInterface->PostavljenStikerNaMesto();
  AddToStarsEffectsList(index);
  ShowNewStickersNumber();
}

void StickersMain::CheckPageCompletition(int pageIndex) {
  if (tutorialOn) {
    // Placements while the hand tutorial runs; the fourth leads into the shop.
    int broj = 1;
    // The first placement has no stored count and gives 1; later ones add 1 to the stored value,
    // which is capped so that the sum cannot overflow.
    if (KeyStore::HasKey("StickersTutorial3Shown"))
      broj = Opseg(KeyStore::GetInt("StickersTutorial3Shown", 0), std::numeric_limits<int>::max() - 1) + 1;
    KeyStore::SetInt("StickersTutorial3Shown", broj);
    if (broj == 4) {
      if (tutorial3Dialog) tutorial3Dialog->SetActive(true);
      // From now on InitializeAlbum finds this key and leaves the tutorial off. The current
      // showing keeps its flag.
      KeyStore::SetString("bioTutorijal", "sss");
    }
  }
  // Tells a full page from one with no stickers at all: without it an empty page would pass the
  // loop and count as completed.
  bool pun = false;
  for (const Stickers_Item& s : StickersList) {
    if (s.PageOnWhichToPlace != pageIndex) continue;
    pun = true;
    if (!s.placed) return;
  }
  if (!pun) return;
  KeyStore::SetString("PageCompleted" + std::to_string(pageIndex), "aaa");
  // The number is in place before the dialog is switched on, so its own start-up can already read
  // it.
  PageCompletedDialog::pageCompleted = pageIndex;
  if (pageCompletedDialog) pageCompletedDialog->SetActive(true);
}

void StickersMain::OpenSpecialRewardsDialog(int index) {
  if (!ValidanIndeks(index)) return;
  const Stickers_Item& s = StickersList[size_t(index)];
  if (SpecialRewardsDialog) SpecialRewardsDialog->SetActive(true);
  // Every text is set on or off, so the one left from the last reward does not stay beside the new
  // one.
  if (SpecialRewardsDialogCommonText) SpecialRewardsDialogCommonText->SetActive(s.Type == StickerType::Common);
  if (SpecialRewardsDialogRareText) SpecialRewardsDialogRareText->SetActive(s.Type == StickerType::Rare);
  if (SpecialRewardsDialogEpicText) SpecialRewardsDialogEpicText->SetActive(s.Type == StickerType::Epic);
  // A negative reward counts as 0. The coins are added when the dialog opens, not when it is
  // closed.
  const int nagrada = std::max(0, s.specialStickerReward);
  if (rewardAmount) rewardAmount->text = "+ " + std::to_string(nagrada);
  if (CoinsController) CoinsController->PovecajBrojKoina(nagrada);
}

// Does what PlaceStickerCor left undone for a special sticker: turn the page first, then let the
// finger in again.
void StickersMain::ClosedSpecialRewardsDialog() {
  AutoMovePageAfterStickerPlace();
  animationStickPlaying = false;
}

// Shifts the queue by one. With {7, 4, 9} waiting and 7 just stuck, 4 starts to slide in and 9
// becomes the next; after 4, 9 slides in with nothing behind it; after 9 the index is -1 and no
// slide begins.
void StickersMain::GetStickerToStartPosition() {
  // Remembered as the target for when no sticker follows.
  if (ValidanIndeks(indexElementMovingToStartingPos)) pomVektor = StartnaPozicija(indexElementMovingToStartingPos);
  indexElementMovingToStartingPos = indexNextElement;
  nextStickerStartPos =
      ValidanIndeks(indexElementMovingToStartingPos) ? StartnaPozicija(indexElementMovingToStartingPos) : pomVektor;
  indexNextElement = -1;
  for (int i : IndexesOfStickersToPlace) {
    if (!ValidanIndeks(i) || i == indexElementMovingToStartingPos) continue;
    const Stickers_Item& s = StickersList[size_t(i)];
    // Placed stickers must be skipped by flag, since those on later pages also lie right of the
    // screen edge.
    if (s.placed || !s.StickerToPlace) continue;
    // The sticker just stuck is not marked placed yet, so its position is what rules it out here:
    // the next one has to lie beyond the right edge.
    if (s.StickerToPlace->transform().position().x > Donje_Desno_Cose.x + kBlizu) {
      indexNextElement = i;
      break;
    }
  }
  moveToStartingPosition = indexElementMovingToStartingPos != -1;
}

void StickersMain::AutoMovePageAfterStickerPlace() {
  if (!autoMovePage || !ValidanIndeks(indexElementMovingToStartingPos)) return;
  if (tutorialOn) {
    tutAppropriatePageOn = false;
    // Both flags are set before the turn, because a strip already in place makes PageMovedTo run
    // inside the call and clear this one.
    tutAutoMovingPage = true;
    EnableMovingHandForTutorial(false);
  }
  GoToAppropriatePage(StickersList[size_t(indexElementMovingToStartingPos)].PageOnWhichToPlace);
  EnableAnimationForPlaceholder(indexElementMovingToStartingPos);
}

// ---------------------------------------------------------------- pages

void StickersMain::GoToAppropriatePage(int index) {
  GameObject* traka = Traka();
  if (!traka) return;
  Transform& t = traka->transform();
  currentPosition = t.localPosition();
  const float x = -kKorakStrane * static_cast<float>(index);
  // The exact comparison works because an arriving strip is set to targetPosition, computed by
  // this same formula.
  if (t.localPosition().x != x) {
    targetPageIndex = index;
    targetPosition = {x, currentPosition.y, currentPosition.z};
    moving = true;
  } else {
    targetPosition = t.localPosition();
    targetPageIndex = currentPageIndex;
    t.setLocalPosition(targetPosition);
    moving = false;
    PageMovedTo(index);
  }
}

// Jumps without a glide and ends any turn under way. The page index is set before the sparkle list
// and the labels are refreshed, since both depend on it.
void StickersMain::GoToAppropriatePageInstant(int index) {
  GameObject* traka = Traka();
  if (!traka) return;
  Transform& t = traka->transform();
  targetPosition = {-kKorakStrane * static_cast<float>(index), currentPosition.y, currentPosition.z};
  t.setLocalPosition(targetPosition);
  currentPageIndex = targetPageIndex = index;
  currentPosition = targetPosition;
  moving = false;
  RefreshStarsList();
  PageMovedTo(index);
}

// Counts from the page last reached, not from the target. Two quick calls on page 3 both aim at
// page 2.
void StickersMain::MoveToLeftPage() {
  if (currentPageIndex > 0) GoToAppropriatePage(currentPageIndex - 1);
}

void StickersMain::MoveToRightPage() {
  if (currentPageIndex <= kBrojStrana - 2 && currentPageIndex + 1 < static_cast<int>(pages.size()))
    GoToAppropriatePage(currentPageIndex + 1);
}

// The common end of swipes, automatic turns and jumps. Index 2 shows as 3/10 and takes its name
// from text 32. currentPageIndex should be set before the call, because the tabs are marked from
// it and not from index.
void StickersMain::PageMovedTo(int index) {
  PageInfoDialog::pageInfoNumber = index;
  SetRewardIco(index);
  if (currentPageText) currentPageText->text = std::to_string(index + 1) + "/10";
  if (currentPageNameText) {
    currentPageNameText->text =
        lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, index + kPrvoImeStrane);
    currentPageNameText->font = Font();
  }
  // The tabs under the book follow the page shown, not only when the album starts.
  CheckAnimatorsAgain();
  if (tutorialOn) TutorialPageMovedTo(index);
}

void StickersMain::SetRewardIco(int page) {
  bool dijamanti = false;
  for (int p : kStraneSaDijamantima) dijamanti = dijamanti || p == page;
  if (diamondsIco) diamondsIco->SetActive(dijamanti);
  if (outfitIco) outfitIco->SetActive(!dijamanti);
}

void StickersMain::CheckAnimatorsAgain() {
  for (size_t i = 0; i < pageAnimators.size(); ++i)
    if (pageAnimators[i]) pageAnimators[i]->SetBool("aktivan", static_cast<int>(i) == currentPageIndex);
}

void StickersMain::EnableAnimationForPlaceholder(int index) {
  // Ends a wait for an earlier slot first, so that slot does not start pulsing later.
  StopRoutine(kPulsiranje);
  if (!ValidanIndeks(index)) return;
  // All highlights go off before one goes on, so at most one slot is marked.
  for (const Stickers_Item& s : StickersList)
    if (GameObject* h = Dete(s.PositionToPlace, 1)) h->SetActive(false);
  if (GameObject* h = Dete(StickersList[size_t(index)].PositionToPlace, 1)) h->SetActive(true);
  StartRoutine(kPulsiranje, UkljuciPulsiranje(index));
}

// The caller has checked the index. The routine looks again every 0.1 seconds until the slot's
// animator is active, since its page may not be shown yet.
Routine StickersMain::UkljuciPulsiranje(int index) {
  GameObject* mesto = StickersList[size_t(index)].PositionToPlace;
  Animator* a = mesto ? mesto->GetComponent<Animator>() : nullptr;
  if (!a) co_return;
  // The slot's animator runs once its page is shown.
  while (!a->isActiveAndEnabled()) co_await Wait(0.1);
  a->SetBool("param", true);
}

void StickersMain::DisableAnimationForPlaceholder(int index) {
  if (!ValidanIndeks(index)) return;
  GameObject* mesto = StickersList[size_t(index)].PositionToPlace;
  if (!mesto) return;
  if (GameObject* h = Dete(mesto, 1)) h->SetActive(false);
  if (auto* a = mesto->GetComponent<Animator>()) a->SetBool("param", false);
  // Alpha 0 makes the slot's own picture invisible, whatever the pulse left in it.
  if (auto* r = mesto->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, 0};
}

void StickersMain::InitialEnableAnimationForPlaceholder() {
  if (ValidanIndeks(indexElementMovingToStartingPos)) EnableAnimationForPlaceholder(indexElementMovingToStartingPos);
}

void StickersMain::ShowCurrentStickerName(int index) {
  if (StickersInterface && ValidanIndeks(index)) StickersInterface->PostaviIme(StickersList[size_t(index)].StickerName);
}

void StickersMain::HideCurrentStickerName() {
  if (StickersInterface) StickersInterface->PostaviIme("");
}

// ---------------------------------------------------------------- sparkles

void StickersMain::AddToStarsEffectsList(int i) {
  if (!ValidanIndeks(i)) return;
  if (GameObject* sidra = Dete(StickersList[size_t(i)].PositionToPlace, 2))
    for (GameObject* s : sidra->children()) starsPositions.push_back(s);
}

void StickersMain::ResetStarsEffectsList() { starsPositions.clear(); }

// Narrows the list to placed stickers of the page shown, and asks for a sparkle so the rhythm
// restarts with the new number of anchors.
void StickersMain::RefreshStarsList() {
  ResetStarsEffectsList();
  for (size_t i = 0; i < StickersList.size(); ++i)
    if (StickersList[i].placed && StickersList[i].PageOnWhichToPlace == currentPageIndex)
      AddToStarsEffectsList(static_cast<int>(i));
  showStar = true;
}

void StickersMain::ShowRandomStar() {
  StopRoutine(kZvezdice);
  StartRoutine(kZvezdice, Zvezdice());
}

Routine StickersMain::Zvezdice() {
  Random& r = GameRandom(engine());
  const size_t n = starsPositions.size();
  // One value in the range means no star this round: 1 in 3 with up to ten anchors, 1 in 5 with
  // more.
  if (r.Range(0, n <= 10 ? 3 : 5) != 2) ZvezdaNaSidru();
  float od, doo;
  if (n < 5)
    od = 1.0f, doo = 1.8f;
  else if (n < 10)
    od = 0.8f, doo = 1.6f;
  else if (n < 15)
    od = 0.6f, doo = 1.4f;
  else if (n < 20)
    od = 0.4f, doo = 1.2f;
  else if (n == 20)
    od = 0.25f, doo = 1.0f;
  else if (n <= 24)
    od = 0.1f, doo = 0.8f;
  else
    od = 0.05f, doo = 0.6f;
  // More anchors mean shorter waits. Twelve give 0.6 to 1.4 seconds, three give 1 to 1.8.
  co_await Wait(r.Range(od, doo));
  showStar = true;
}

// A star twinkles at one of the anchors of the page shown, on the page, and removes itself.
void StickersMain::ZvezdaNaSidru() {
  if (starsPositions.empty()) return;
  Random& r = GameRandom(engine());
  GameObject* sidro = starsPositions[size_t(r.Range(0, static_cast<int>(starsPositions.size())))];
  GameObject* sablon = r.Range(0, 2) == 0 ? star1 : star2;
  if (!sidro || !sablon) return;
  GameObject* strana = currentPageIndex >= 0 && currentPageIndex < static_cast<int>(pages.size())
                           ? pages[size_t(currentPageIndex)]
                           : nullptr;
  // Cloned under the page, so the star moves with it when the strip turns. It is put in place
  // before it is switched on.
  GameObject* z = engine().scenes().Clone(*sablon, strana);
  if (!z) return;
  z->transform().setPosition(sidro->transform().position() + Vec3{0, 0, -0.06f});
  z->SetActive(true);
}

// ---------------------------------------------------------------- the hand tutorial

StickersTutorial* StickersMain::Ruka() const {
  return TutorialParent ? TutorialParent->GetComponent<StickersTutorial>() : nullptr;
}

// Picks the hand from three flags and the waiting sticker. Ready and on its page gives the moving
// hand. Ready on another page gives the standing hand, unless the album is turning by itself. The
// last branch hides just the standing hand; presses and automatic turns switch off the moving one
// themselves.
void StickersMain::CheckHandEligibility() {
  const bool spreman = tutStickerInPosition, strana = tutAppropriatePageOn, sam = tutAutoMovingPage;
  const bool ima = ValidanIndeks(indexElementMovingToStartingPos);
  if (spreman && strana && ima) {
    // The end points are handed over before the hand is started, and again for every showing,
    // because the slot's place changes with the strip.
    SetUpTutorialParams(indexElementMovingToStartingPos);
    EnableMovingHandForTutorial(true);
  } else if (spreman && !strana && !sam && ima) {
    EnableStandingHandForTutorial(true);
  } else if (spreman && !ima) {
    // Nothing waits at the start slot: the hands stay as they are.
  } else {
    EnableStandingHandForTutorial(false);
  }
}

void StickersMain::SetUpTutorialParams(int stickerIndex) {
  if (!ValidanIndeks(stickerIndex)) return;
  const Stickers_Item& s = StickersList[size_t(stickerIndex)];
  StickersTutorial* ruka = Ruka();
  if (!ruka || !s.StickerToPlace || !s.PositionToPlace) return;
  ruka->SetStartAndEndPosition(s.StickerToPlace->transform().position(), s.PositionToPlace->transform().position());
}

void StickersMain::EnableMovingHandForTutorial(bool enable) {
  if (!TutorialParent) return;
  // The parent is switched on first: the hand component under a hidden parent is not active and
  // the check below would return. Switching off leaves the parent as it is.
  if (enable) TutorialParent->SetActive(true);
  StickersTutorial* ruka = Ruka();
  if (!ruka || !ruka->isActiveAndEnabled()) return;
  if (enable)
    ruka->ActivateHand();
  else
    ruka->DeactivateHand();
}

void StickersMain::EnableStandingHandForTutorial(bool enable) {
  if (!TutorialParent) return;
  if (enable) TutorialParent->SetActive(true);
  StickersTutorial* ruka = Ruka();
  if (!ruka || !ruka->isActiveAndEnabled()) return;
  if (enable)
    ruka->ActivateStandingHand();
  else
    ruka->DeactivateStandingHand();
}

void StickersMain::TutorialPageMovedTo(int index) {
  const bool ima = ValidanIndeks(indexElementMovingToStartingPos);
  // True only when a sticker waits and the page reached is its own; a swipe to another page makes
  // it false.
  tutAppropriatePageOn = ima && StickersList[size_t(indexElementMovingToStartingPos)].PageOnWhichToPlace == index;
  // The automatic turn has ended, so CheckHandEligibility may show a hand again.
  tutAutoMovingPage = false;
  tutCurrentPage = index;
  CheckHandEligibility();
}

// Switching on sets just the flag; a hand appears at the next check. Switching off also hides both
// hands.
void StickersMain::EnableTutorial(bool enable) {
  tutorialOn = enable;
  if (!enable) {
    EnableMovingHandForTutorial(false);
    EnableStandingHandForTutorial(false);
  }
}

// The same two steps Update takes when a sticker is caught during the tutorial, offered as a
// separate call.
void StickersMain::TutorialMouseDownOnStickers() {
  tutStickerInPosition = false;
  EnableMovingHandForTutorial(false);
}

void StickersMain::TutorialMouseDownOnPages() {
  tutAppropriatePageOn = false;
  EnableMovingHandForTutorial(false);
}

// Matches the tutorial part of AutoMovePageAfterStickerPlace; the flag stays set until
// TutorialPageMovedTo clears it.
void StickersMain::TutorialAutoMovingPage() {
  tutAppropriatePageOn = false;
  tutAutoMovingPage = true;
  EnableMovingHandForTutorial(false);
}

// Sets the ready flag before the check, which would otherwise hide the standing hand.
void StickersMain::TutorialStickerReleasedFarFromDest() {
  tutStickerInPosition = true;
  CheckHandEligibility();
}

void StickersMain::TutorialStickerReady() {
  tutStickerInPosition = true;
  CheckHandEligibility();
}

}  // namespace bamboo
