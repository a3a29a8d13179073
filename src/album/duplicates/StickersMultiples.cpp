/*
 * Keeps the rows of duplicates in step with the stored counts and runs the two ways of spending
 * them. One index ties everything together: child i of DuplicatesParent, duplicatesList[i] and
 * StickersList[i] are the same sticker. A click leads through ClickedDuplicate to the sell dialog,
 * and from there Klik calls SellOneStickerForCoins or Sell5SameStickers, which both write the
 * reduced counts back. A trade also adds a bag and sets kesicaRazmene_; ContinueAnimations later
 * starts the reveal, which takes that bag out of the count, shows its stickers and rebuilds the
 * rows.
 */
#include "album/duplicates/StickersMultiples.h"

#include <algorithm>

#include "album/bags/OpenedStickerPositions.h"
#include "album/core/Brojevi.h"
#include "album/core/StickersMain.h"
#include "album/duplicates/PodesiBarMultiple.h"
#include "album/duplicates/StickersMultiplesLayout.h"
#include "album/lists/Slajder_I_Kliker_Gore_Dole_Shop.h"
#include "album/screen/StickersInterfaceMain.h"
#include "album/screen/SwitchScene.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersMultiples);

namespace {
constexpr const char* kOtkrivanje = "Otkrivanje";
constexpr const char* kKarte = "UpaliKarte";
// Index of the sell text among the kStickersCollection texts; OpenSellDialog puts the price in
// place of its "[10]" mark.
constexpr int kTekstProdaje = 17;
// The list shows about three rows of the grid at once.
constexpr int kVidljivihRedova = 3;

// Accepts null, so a scene object that is not bound is simply skipped.
void Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void PustiKasnije(int n, float s) {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(n, s);
}

// Gives null for a missing parent as well as for a missing child, so callers test one result.
GameObject* Dete(const GameObject* o, size_t i) { return o && i < o->children().size() ? o->children()[i] : nullptr; }
}  // namespace

void StickersMultiples::Bind(FieldBinder& b) {
  b("StickersMain", stickersMain)("DuplicatesParent", DuplicatesParent)("noMultiples", noMultiples);
  b("sellText", sellText)("switchScene", switchScene)("mainInterface", mainInterface)("kontrolaNovcica",
                                                                                      kontrolaNovcica);
  b("clickDugme", clickDugme)("GotInATrade", GotInATrade)("GotInATradeStickersParent", GotInATradeStickersParent);
  b("stickerPositions", stickerPositions)("chestAnimator", chestAnimator)("kartaCelaAnim", kartaCelaAnim);
  b("kartaSaMakazeAnim", kartaSaMakazeAnim)("efekatPar", efekatPar)("aktivanSlajder", aktivanSlajder);
  b("clickedDuplicateIndex", clickedDuplicateIndex)("SellDialog", SellDialog);
  b("SellOneForCoinsButton", SellOneForCoinsButton)("TradeAPackButton", TradeAPackButton);
  b("clickedDuplicateSprite", clickedDuplicateSprite)("nameOfDuplicateSticker", nameOfDuplicateSticker);
  b("typesOfDuplicate", typesOfDuplicate)("tradeActiveGame", tradeActiveGame)("tradeInactiveGame", tradeInactiveGame);
  b("duplicatesInfoDialog", duplicatesInfoDialog)("duplicatesList", duplicatesList)("kamera", kamera);
  b("posebanShop", posebanShop);
}

// The traded bag's pictures: child i shows sticker i.
void StickersMultiples::Awake() {
  if (!stickersMain || !GotInATradeStickersParent) return;
  const auto& slike = GotInATradeStickersParent->children();
  for (size_t i = 0; i < slike.size() && i < stickersMain->StickersList.size(); ++i)
    if (auto* r = slike[i]->GetComponentInChildren<SpriteRenderer>(true))
      r->sprite = stickersMain->StickersList[i].stickerImage;
}

void StickersMultiples::OnEnable() {
  Postavi(clickDugme, true);
  if (GotInATrade && GotInATrade->activeSelf()) GotInATrade->SetActive(false);
  SetUpDuplicates();
}

// Rereads the counts and rebuilds the list from them, so it has to run after any change to the
// stored duplicates. A row beyond the album or beyond the counts is treated as 0 and hidden.
void StickersMultiples::SetUpDuplicates() {
  duplicatesList = StickersInterfaceMain::ProcitajDuplikate(0);
  const int n = stickersMain ? static_cast<int>(stickersMain->StickersList.size()) : 0;
  bool ima = false;
  if (DuplicatesParent) {
    const auto& redovi = DuplicatesParent->children();
    for (int i = 0; i < static_cast<int>(redovi.size()); ++i) {
      GameObject* red = redovi[size_t(i)];
      const int broj = i < n && i < static_cast<int>(duplicatesList.size()) ? duplicatesList[size_t(i)] : 0;
      red->SetActive(broj >= 1);
      if (broj < 1) continue;
      ima = true;
      if (auto* bar = Dete(red, 1) ? Dete(red, 1)->GetComponent<PodesiBarMultiple>() : nullptr)
        bar->PodesiProgress(broj);
    }
    // The grid closes the gaps of hidden rows, and the list scrolls no further than its last row.
    if (auto* raspored = DuplicatesParent->GetComponent<StickersMultiplesLayout>()) {
      // Has to follow the loop above, because Arrange and BrojRedova look at which rows are
      // active. With 14 rows shown there are 5 lines, so the list may scroll 5 - 3 = 2 steps;
      // three lines or fewer give a limit of 0.
      raspored->Arrange();
      if (auto* lista = GetComponent<Slajder_I_Kliker_Gore_Dole_Shop>())
        lista->PostaviGranicu(static_cast<float>(std::max(0, raspored->BrojRedova() - kVidljivihRedova)) *
                              Slajder_I_Kliker_Gore_Dole_Shop::kKorak);
    }
  }
  Postavi(noMultiples, !ima);
}

// Returns 0 for an index outside the counts, so the callers' checks on the count also guard their
// later writes to duplicatesList[index].
int StickersMultiples::Broj(int index) const {
  return index >= 0 && index < static_cast<int>(duplicatesList.size()) ? duplicatesList[size_t(index)] : 0;
}

// Reached from Klik and, by message, from the list's slider. The index is held against both lists,
// since their lengths may differ; a rejected one leaves the previous selection in place.
void StickersMultiples::ClickedDuplicate(int index) {
  Log::Info(Log::Cat("ClickedDuplicate : ", index));
  if (index < 0 || index >= static_cast<int>(duplicatesList.size()) || !stickersMain ||
      index >= static_cast<int>(stickersMain->StickersList.size())) {
    Log::Info(Log::Cat("ClickedDuplicate : ", index, " - slicica NE POSTOJI"));
    return;
  }
  clickedDuplicateIndex = index;
  OpenSellDialog();
}

void StickersMultiples::OpenSellDialog() {
  // This method can also be called by name, without ClickedDuplicate, so it checks the index
  // itself; the initial -1 stops here.
  if (!stickersMain || !stickersMain->ValidanIndeks(clickedDuplicateIndex)) return;
  const Stickers_Item& s = stickersMain->StickersList[size_t(clickedDuplicateIndex)];
  const int broj = Broj(clickedDuplicateIndex);
  Postavi(tradeActiveGame, broj >= kZaRazmenu);
  Postavi(tradeInactiveGame, broj < kZaRazmenu);
  if (clickedDuplicateSprite) {
    clickedDuplicateSprite->sprite = s.stickerImage;
    Transform& t = clickedDuplicateSprite->transform();
    // Scales the picture to kVisinaSlike in height whatever its sprite size: one 3.4 high gets k =
    // 1.7 / 3.4 = 0.5. The measured height already includes the factor from an earlier opening, so
    // repeated openings do not shrink or grow it further. A height of 0 skips the division.
    const float visina = clickedDuplicateSprite->size.y * t.lossyScale().y;
    if (visina > 0) {
      const float k = kVisinaSlike / visina;
      t.setLocalScale({t.localScale().x * k, t.localScale().y * k, 1});
    }
  }
  const std::string font(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  if (nameOfDuplicateSticker) {
    nameOfDuplicateSticker->text = s.StickerName;
    nameOfDuplicateSticker->font = font;
  }
  // The position in typesOfDuplicate is the numeric value of the sticker's Type, so the order of
  // that list matters.
  for (size_t t = 0; t < typesOfDuplicate.size(); ++t) Postavi(typesOfDuplicate[t], static_cast<int>(t) == int(s.Type));
  if (GameObject* brojac = Dete(SellDialog, 1))
    if (auto* tekst = brojac->GetComponent<TextMesh>()) tekst->text = std::to_string(broj) + "/5";
  if (sellText) {
    const std::string jezik = lokalizacija::TrenutniJezik();
    sellText->text =
        lokalizacija::ZameniOznaku(lokalizacija::Tekst(engine(), lokalizacija::kStickersCollection, kTekstProdaje),
                                   "[10]", std::to_string(Cena(int(s.Type))), jezik);
    sellText->font = font;
  }
  Postavi(SellDialog, true);
}

// Takes one duplicate, stores the counts, then credits the price for the sticker's type. Nothing
// changes when the index is invalid or no duplicate is left.
void StickersMultiples::SellOneStickerForCoins(int index) {
  if (!stickersMain || !stickersMain->ValidanIndeks(index) || Broj(index) <= 0) return;
  duplicatesList[size_t(index)] -= 1;
  ArrayStore::WriteIntArray("duplicateStickers", duplicatesList);
  stickersMain->InitializeAlbum(false);
  // The coins are credited (and flushed) in the frame that took the duplicate: one commit.
  if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(Cena(int(stickersMain->StickersList[size_t(index)].Type)));
  SetUpDuplicates();
  Postavi(mainInterface, false);
}

// Swaps kZaRazmenu duplicates of one sticker for a bag and shows the traded panel. The bag is only
// counted here; Otkrivanje opens it later, and the rows are also rebuilt there.
void StickersMultiples::Sell5SameStickers(int index) {
  if (!stickersMain || !stickersMain->ValidanIndeks(index) || Broj(index) < kZaRazmenu) return;
  for (GameObject* k : stickerPositions) Postavi(k, false);
  // The five duplicates and the bag they buy go into the store in the same frame.
  duplicatesList[size_t(index)] -= kZaRazmenu;
  ArrayStore::WriteIntArray("duplicateStickers", duplicatesList);
  if (switchScene)
    switchScene->DobioKesicu();
  else
    KeyStore::SetInt("NeotvoreniStikeri", album::Zbir(SwitchScene::BrojKesica(), 1));
  // Marks the bag just counted as the one the reveal may open.
  kesicaRazmene_ = true;
  Postavi(GotInATrade, true);
  // After the panel shows: showing it starts its animators afresh.
  if (chestAnimator) chestAnimator->SetBool("OtvoriKovcegPrviPut", true);
  Postavi(efekatPar, false);
  // Hides pictures left from an earlier trade until the reveal picks the new ones.
  if (GotInATradeStickersParent)
    for (GameObject* c : GotInATradeStickersParent->children()) c->SetActive(false);
  PustiKasnije(kZvukKesica, 0.1f);
}

// Changes nothing, because Sell5SameStickers has already counted the bag; adding one here would
// count it twice.
void StickersMultiples::WonOneBag() { Log::Info("WonOneBag: the trade's bag is already in the count"); }

void StickersMultiples::ContinueAnimations() {
  Postavi(clickDugme, false);
  PlayAnimationsInGotInATrade();
}

// Stops both routines by name first, so repeated calls leave one reveal running. A restart before
// the bag is taken still opens it; a later one finds kesicaRazmene_ cleared and takes no second
// bag.
void StickersMultiples::PlayAnimationsInGotInATrade() {
  StopRoutine(kOtkrivanje);
  StopRoutine(kKarte);
  StartRoutine(kOtkrivanje, Otkrivanje());
}

Routine StickersMultiples::Otkrivanje() {
  if (kartaSaMakazeAnim) kartaSaMakazeAnim->SetTrigger("Odseci");
  PustiKasnije(kZvukMakaze, 1.0f);
  PustiKasnije(kZvukIzlaze, 2.2f);
  if (kartaCelaAnim) kartaCelaAnim->SetTrigger("otvaraSe");
  // The bag stays in the count during this wait, so a reveal stopped here has lost nothing and can
  // be started again.
  co_await Wait(2.0);
  if (kartaCelaAnim) kartaCelaAnim->SetTrigger("odlaziBre");
  Postavi(efekatPar, true);
  // The trade's bag opens once: taken from the count as it is drawn.
  if (kesicaRazmene_ && stickersMain) {
    kesicaRazmene_ = false;
    // The count is read again because it may have changed since the trade; at 0 nothing is opened
    // and the reveal goes on with the stickers currently marked newest.
    if (SwitchScene::BrojKesica() >= 1) {
      if (switchScene)
        switchScene->UzmiKesicu();
      else
        KeyStore::SetInt("NeotvoreniStikeri", SwitchScene::BrojKesica() - 1);
      stickersMain->kupljenaKesica = album::Broj("brojKesicaIzShopa", 0) >= 1;
      stickersMain->InitializeAlbum(true);
    } else {
      Log::Warning("StickersMultiples: the trade's bag is no longer in the count");
    }
  }
  std::vector<GameObject*> prikazani;
  if (stickersMain && GotInATradeStickersParent) {
    const auto& slike = GotInATradeStickersParent->children();
    const auto& lista = stickersMain->StickersList;
    // Two indexes run here: i is the sticker, k the order among the new ones. If stickers 4, 9 and
    // 30 are new, they take card slots 0, 1 and 2, and their animators get "param" 1, 2 and 3.
    size_t k = 0;
    for (size_t i = 0; i < slike.size(); ++i) {
      if (i >= lista.size() || !lista[i].newestSticker) {
        slike[i]->SetActive(false);
        continue;
      }
      slike[i]->transform().setLocalPosition({-0.146f, -3.376f, 0});
      slike[i]->SetActive(true);
      prikazani.push_back(slike[i]);
      const std::string kljuc = "StickerPlaced" + std::to_string(i);
      // Read before the key is written, so nov is true only when the sticker had no key yet.
      const bool nov = !KeyStore::HasKey(kljuc);
      if (nov) KeyStore::SetString(kljuc, "aaa");
      if (k < stickerPositions.size() && stickerPositions[k])
        if (auto* karta = stickerPositions[k]->GetComponent<OpenedStickerPositions>())
          karta->SetPosition(lista[i].Type, lista[i].StickerName, nov);
      // Advances even when no card slot exists, which keeps k equal to the picture's place in
      // prikazani.
      ++k;
    }
  }
  // Set after the pictures are active, since showing an object starts its animator afresh and
  // could drop the value.
  for (size_t k = 0; k < prikazani.size(); ++k)
    if (auto* a = prikazani[k]->GetComponent<Animator>()) a->SetInteger("param", static_cast<int>(k) + 1);
  // Brings the rows up to date with the five duplicates spent and any that the bag added.
  SetUpDuplicates();
  StartRoutine(kKarte, UpaliKarte());
}

// Shows the cards half a second after the pictures, by which time SetPosition has filled them. At
// most four are shown, whatever the length of stickerPositions.
Routine StickersMultiples::UpaliKarte() {
  co_await Wait(0.5);
  for (size_t k = 0; k < stickerPositions.size() && k < 4; ++k) Postavi(stickerPositions[k], true);
}

// A drag blocks row clicks at once, but its end frees them only after 0.1 s; otherwise the release
// that ends a drag could open the row under the finger. A new drag within that time cancels the
// pending release, so the block holds.
void StickersMultiples::AktivanSlajder(bool arg) {
  if (arg) {
    CancelInvoke("OslobodiSlajder");
    aktivanSlajder = true;
    return;
  }
  CancelInvoke("OslobodiSlajder");
  Invoke("OslobodiSlajder", 0.1);
}

// Expects a hit that is not null, as Update ensures; an unset button field therefore cannot match
// it.
void StickersMultiples::Klik(GameObject* hit) {
  if (hit == SellOneForCoinsButton) {
    SellOneStickerForCoins(clickedDuplicateIndex);
    KontrolaZvuka::PustiInterfaceZa(*this, kZvukProdao);
    Postavi(SellDialog, false);
    Log::Info("SellOneForCoinsButton");
    return;
  }
  if (hit == TradeAPackButton) {
    // While the notice about too few duplicates is open, the trade button does nothing.
    if (duplicatesInfoDialog && duplicatesInfoDialog->activeInHierarchy()) return;
    if (Broj(clickedDuplicateIndex) > kZaRazmenu - 1) {
      Postavi(SellDialog, false);
      Sell5SameStickers(clickedDuplicateIndex);
      PustiKasnije(kZvukRazmena, 0.2f);
    } else {
      KontrolaZvuka::PustiInterfaceZa(*this, kZvukNema);
      Log::Info("NOT ENOUGH JEWELS");
      Postavi(SellDialog, false);
      Postavi(duplicatesInfoDialog, true);
    }
    return;
  }
  // Rows are recognised by object name, and the child's position then gives the sticker index, so
  // renaming or reordering the rows breaks the selection.
  if (hit->name().find("MultiSticker (") != std::string::npos && !aktivanSlajder && DuplicatesParent) {
    const auto& redovi = DuplicatesParent->children();
    for (size_t i = 0; i < redovi.size(); ++i)
      if (redovi[i] == hit) ClickedDuplicate(static_cast<int>(i));
  }
}

void StickersMultiples::Update() {
  if (odmor_.Miruje(posebanShop)) return;
  Input& in = Input::Of(engine());
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  if (!cam) return;
  auto pogodak = [&]() -> GameObject* {
    const Vec3 m = in.mousePosition();
    RaycastHit h;
    if (!ClickGate::Raycast(cam->ScreenPointToRay({m.x, m.y, 0}), h)) return nullptr;
    return h.gameObject();
  };
  // Each press overwrites the remembered object, with null on a miss, so a release counts as a
  // click only over the object that was pressed.
  if (in.GetMouseButtonDown(0)) tempTransform = pogodak();
  if (in.GetMouseButtonUp(0)) {
    GameObject* hit = pogodak();
    if (hit && tempTransform && hit == tempTransform) Klik(hit);
  }
}

}  // namespace bamboo
