/*
 * Runs one showing of a sticker bag, from choosing its colour to revealing its cards. OnEnable
 * takes a bought bag off the stored counters at once and, after a delay, lets a tap through. The
 * tap has the album draw the stickers, and two routines then reveal them in steps. OnDisable gives
 * the bag back if no tap came, so otvorena_ decides whether the bag is spent.
 */
#include "album/bags/StickerBagOpening.h"

#include <nlohmann/json.hpp>

#include "album/bags/OpenedStickerPositions.h"
#include "album/core/Brojevi.h"
#include "album/core/StickersMain.h"
#include "album/screen/SwitchScene.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickerBagOpening);

namespace {
// Counts all bought bags, coloured ones included; the plain ones are what remains after taking off
// the two counts below.
constexpr const char* kKupljene = "brojKesicaIzShopa";
constexpr const char* kLjubicaste = "brojKesicaIzShopaPurple";
constexpr const char* kZlatne = "brojKesicaIzShopaGold";
constexpr const char* kOtkrivanje = "Otkrivanje";
constexpr const char* kKarte = "UpaliKarte";

void Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void PustiKasnije(int n, float s) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(n, s);
}
}  // namespace

void StickerBagOpening::Bind(FieldBinder& b) {
  b("StickersGotInABagParent", StickersGotInABagParent)("StickersMain", stickersMain)("stickerPositions",
                                                                                      stickerPositions);
  b("kartaCelaAnim", kartaCelaAnim)("kartaSaMakazeAnim", kartaSaMakazeAnim)("kolajderZaClose", kolajderZaClose);
  b("efekatPar", efekatPar)("pagesGame", pagesGame)("kesicaMat", kesicaMat)("rukaOtvaranje", rukaOtvaranje);
  b("mozeOtvaranje", mozeOtvaranje)("tapAnywhereObject", tapAnywhereObject);
}

void StickerBagOpening::InspectExtra(nlohmann::json& entry) const {
  entry["colour"] = boja_;
  entry["bought"] = kupljena_;
  entry["opened"] = otvorena_;
}

// The pictures of the bag's stickers: child i shows sticker i.
void StickerBagOpening::Awake() {
  if (!stickersMain || !StickersGotInABagParent) return;
  const auto& deca = StickersGotInABagParent->children();
  for (size_t i = 0; i < deca.size() && i < stickersMain->StickersList.size(); ++i)
    if (auto* r = deca[i]->GetComponentInChildren<SpriteRenderer>(true))
      r->sprite = stickersMain->StickersList[i].stickerImage;
}

void StickerBagOpening::OnEnable() {
  otvorena_ = false;
  PodesiMaterijalKesice();
  if (StickersGotInABagParent)
    for (GameObject* c : StickersGotInABagParent->children()) c->SetActive(false);
  Postavi(pagesGame, false);
  PustiKasnije(kZvukKesica, 0.1f);
  for (GameObject* k : stickerPositions) Postavi(k, false);
  Postavi(tapAnywhereObject, false);
  Postavi(kolajderZaClose, false);
  Invoke("OmoguciOtvaranje", kDoOtvaranja);
}

// Picks plain bags first, then purple, then gold. With 3 bought, 1 purple and 1 gold, three opened
// bags get colours 0, 1 and 2. With none bought the colour is 0 and no counter changes.
void StickerBagOpening::PodesiMaterijalKesice() {
  const int a = album::Broj(kKupljene, 0), p = album::Broj(kLjubicaste, 0), g = album::Broj(kZlatne, 0);
  // Cleared first, so that VratiKesicu gives back just what this showing lowered.
  spustioKupljene_ = false;
  spustioBoju_ = nullptr;
  boja_ = 0;
  kupljena_ = a > 0;
  if (kupljena_) {
    // Widened to 64 bits so that extreme stored counts cannot overflow the subtraction.
    if (int64_t(a) - p - g > 0) {
      boja_ = 0;
    } else if (p > 0) {
      boja_ = 1;
      KeyStore::SetInt(kLjubicaste, p - 1);
      spustioBoju_ = kLjubicaste;
    } else if (g > 0) {
      boja_ = 2;
      KeyStore::SetInt(kZlatne, g - 1);
      spustioBoju_ = kZlatne;
    }
    KeyStore::SetInt(kKupljene, a - 1);
    spustioKupljene_ = true;
  }
  if (kesicaMat && kesicaMat->material()) kesicaMat->material()->mainTexture = "Kesice/" + std::to_string(boja_);
}

void StickerBagOpening::OmoguciOtvaranje() {
  // The key's presence marks the hand as shown; its text is not looked at here.
  if (!KeyStore::HasKey("PrikazaoRukuOtvaranje")) {
    Postavi(rukaOtvaranje, true);
    KeyStore::SetString("PrikazaoRukuOtvaranje", "aaa");
  }
  mozeOtvaranje = true;
}

void StickerBagOpening::Update() {
  // A release before OmoguciOtvaranje has run is ignored, and the flag drops before opening, so
  // one tap opens one bag.
  if (mozeOtvaranje && Input::Of(engine()).GetMouseButtonUp(0)) {
    mozeOtvaranje = false;
    OpenStickersBag();
  }
}

void StickerBagOpening::OpenStickersBag() {
  if (otvorena_) return;
  // From here on OnDisable no longer returns the bag.
  otvorena_ = true;
  PustiKasnije(kZvukMakaze, 0.1f);
  if (kartaSaMakazeAnim) kartaSaMakazeAnim->SetTrigger("Odseci");
  Postavi(rukaOtvaranje, false);
  PustiKasnije(kZvukIzlaze, 1.0f);
  if (stickersMain) {
    // Set before InitializeAlbum, so that the call can already see whether the bag was bought.
    stickersMain->kupljenaKesica = kupljena_;
    stickersMain->InitializeAlbum(true);
  } else {
    Log::Warning("StickerBagOpening: no album to open the bag into");
  }
  PlayAnimationsInGotInATrade();
}

void StickerBagOpening::PlayAnimationsInGotInATrade() {
  // Both routines are stopped, since a UpaliKarte left from an earlier reveal could turn the cards
  // on too early.
  StopRoutine(kOtkrivanje);
  StopRoutine(kKarte);
  StartRoutine(kOtkrivanje, Otkrivanje());
}

// Waits out the cutting animation, then reads the drawn stickers from the newestSticker flags in
// the album's list and fills the cards while they are still off; UpaliKarte shows them half a
// second later.
Routine StickerBagOpening::Otkrivanje() {
  if (kartaCelaAnim) kartaCelaAnim->SetTrigger("otvaraSe");
  co_await Wait(1.5);
  if (kartaCelaAnim) kartaCelaAnim->SetTrigger("odlaziBre");
  Postavi(efekatPar, true);
  std::vector<GameObject*> prikazani;
  if (stickersMain && StickersGotInABagParent) {
    const auto& deca = StickersGotInABagParent->children();
    const auto& lista = stickersMain->StickersList;
    // i is the sticker's index in the album, c the next free card: stickers 3, 17 and 40 go to
    // cards 0, 1 and 2. A sticker beyond the last card still has its picture shown.
    size_t c = 0;
    for (size_t i = 0; i < deca.size(); ++i) {
      const bool izvucen = i < lista.size() && lista[i].newestSticker;
      if (!izvucen) {
        deca[i]->SetActive(false);
        continue;
      }
      const std::string kljuc = "StickerPlaced" + std::to_string(i);
      // Must be read before the key is written below, or no sticker would ever count as new.
      const bool nov = !KeyStore::HasKey(kljuc);
      if (nov) KeyStore::SetString(kljuc, "aaa");
      if (c < stickerPositions.size() && stickerPositions[c])
        if (auto* karta = stickerPositions[c]->GetComponent<OpenedStickerPositions>())
          karta->SetPosition(lista[i].Type, lista[i].StickerName, nov);
      ++c;
      deca[i]->transform().setLocalPosition({0, -1.18f, 0});
      deca[i]->SetActive(true);
      prikazani.push_back(deca[i]);
    }
  }
  // Numbers the pictures from 1 in the order they were drawn.
  for (size_t k = 0; k < prikazani.size(); ++k)
    if (auto* a = prikazani[k]->GetComponent<Animator>()) a->SetInteger("param", static_cast<int>(k) + 1);
  Postavi(tapAnywhereObject, true);
  Postavi(kolajderZaClose, true);
  StartRoutine(kKarte, UpaliKarte());
}

Routine StickerBagOpening::UpaliKarte() {
  co_await Wait(0.5);
  for (size_t k = 0; k < stickerPositions.size() && k < 4; ++k) Postavi(stickerPositions[k], true);
}

// A bag shown but never cut goes back where it came from, in one commit with what it lowered.
void StickerBagOpening::VratiKesicu() {
  // The unopened bag goes back through the SwitchScene controller if there is one, else straight
  // into the stored count.
  if (uzeta_) {
    GameObject* s = engine().Find(SwitchScene::kObjectName);
    if (auto* kontroler = s ? s->GetComponent<SwitchScene>() : nullptr)
      kontroler->DobioKesicu();
    else
      KeyStore::SetInt("NeotvoreniStikeri", album::Zbir(SwitchScene::BrojKesica(), 1));
  }
  // Adds one to the present count instead of restoring the old one, so bags bought in the meantime
  // are kept.
  if (spustioKupljene_) KeyStore::SetInt(kKupljene, album::Zbir(album::Broj(kKupljene, 0), 1));
  if (spustioBoju_) KeyStore::SetInt(spustioBoju_, album::Zbir(album::Broj(spustioBoju_, 0), 1));
  Log::Info("StickerBagOpening: closed before the tap, the bag goes back");
}

void StickerBagOpening::OnDisable() {
  // Has to come before the resets below, because VratiKesicu reads those fields.
  if (!otvorena_) VratiKesicu();
  otvorena_ = true;  // until the next showing
  uzeta_ = false;
  spustioKupljene_ = false;
  spustioBoju_ = nullptr;
  Postavi(efekatPar, false);
  Postavi(pagesGame, true);
  // A bag closed during the opening delay would otherwise have mozeOtvaranje raised after it is
  // gone.
  CancelInvoke("OmoguciOtvaranje");
  Postavi(kolajderZaClose, false);
  Postavi(tapAnywhereObject, false);
  mozeOtvaranje = false;
}

}  // namespace bamboo
