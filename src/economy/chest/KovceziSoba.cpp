/*
 * Pays out a chest and then deals its cards through a chain of delayed calls. OnEnable fills
 * ostaloKarata and schedules PrikaziKartu, which starts the chest, prepares the picture and
 * schedules OtvoriKartu to reveal it. Update turns a finished tap into SkloniIPrikaziNovu, which
 * blocks taps through mozeKlik and schedules the next card, or into Zatvori once ostaloKarata is
 * 0. The calls are scheduled by method name, so those names must stay registered in
 * RegisterMethods.
 */
#include "economy/chest/KovceziSoba.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/Konstante.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Host.h"
#include "customisation/dress/DressCharacter.h"
#include "pet/level/ItemsControllScript.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KovceziSoba);

namespace {

// Rows stand in chest order because SadrzajKovcega indexes them by number minus one. Chest 2, for
// example, pays 2500 coins and 10 sticker bags and shows 13 cards; the zeros of chest 3 make
// OnEnable skip both coins and bags.
constexpr std::array<KovceziSoba::Sadrzaj, 3> kSadrzaj{{{1, Konstante::Chest1, 1500, 5, 5},
                                                       {2, Konstante::Chest2, 2500, 10, 13},
                                                       {3, Konstante::Chest3, 0, 0, 40}}};
constexpr const char* kZatvori = "CloseDuggme";

}  // namespace

// The pointer leads into the static table, so the caller may keep it and must not free it.
const KovceziSoba::Sadrzaj* KovceziSoba::IzabraniKovceg() {
  if (kupioKovceg1) return &kSadrzaj[0];
  if (kupioKovceg2) return &kSadrzaj[1];
  if (kupioKovceg3) return &kSadrzaj[2];
  return nullptr;
}

// Takes 1 to 3 only and does not check: 0 would turn into a huge unsigned index outside the table.
const KovceziSoba::Sadrzaj& KovceziSoba::SadrzajKovcega(int kovceg) { return kSadrzaj[size_t(kovceg - 1)]; }

void KovceziSoba::Bind(FieldBinder& b) {
  b("kontrolaProtoka", kontrolaProtoka)("kontrolaZvuka", kontrolaZvuka)("coinsKontroler", coinsKontroler)(
      "itemsControl", itemsControl)("HudCamera", HudCamera);
  b("kovceg1Anim", kovceg1Anim)("kovceg2Anim", kovceg2Anim)("kovceg3Anim", kovceg3Anim)("chestAnimator",
                                                                                       chestAnimator);
  b("kartaAnim", kartaAnim)("modelAnim", modelAnim)("animatorModela", animatorModela)("modelHolder", modelHolder)(
      "otherItemsHolder", otherItemsHolder)("dressCharacterSlicice", dressCharacterSlicice);
  b("imeElementa", imeElementa)("ostaloKarataText1", ostaloKarataText1)("ostaloKarataText2", ostaloKarataText2)(
      "ostaloKarataText3", ostaloKarataText3)("kovcezi3D", kovcezi3D)("sirinaImena", sirinaImena);
  b("sliciceKovceg1", sliciceKovceg1)("sliciceKovceg2", sliciceKovceg2)("sliciceKovceg3", sliciceKovceg3);
}

void KovceziSoba::InspectExtra(nlohmann::json& e) const {
  e["kojiKovceg"] = kojiKovceg;
  e["ostaloKarata"] = ostaloKarata;
  e["ukupanBrojKarata"] = ukupanBrojKarata;
  e["otvorioKovceg"] = otvorioKovceg;
  e["mozeKlik"] = mozeKlik;
}

// Depends on kojiKovceg being set first; values other than 2 and 3, including 0, give the list of
// chest 1.
const std::vector<KovceziSoba::JednaSlicicaUKarti>& KovceziSoba::Karte() const {
  if (kojiKovceg == 2) return sliciceKovceg2;
  if (kojiKovceg == 3) return sliciceKovceg3;
  return sliciceKovceg1;
}

// ---------------------------------------------------------------- showing: the payment

void KovceziSoba::OnEnable() {
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  // A screen closed during the block after a card would otherwise come back refusing taps.
  mozeKlik = true;
  otvorioKovceg = false;
  const Sadrzaj* s = IzabraniKovceg();
  if (!s) {
    Log::Warning("KovceziSoba: shown without a chest");
    // With the counters at 0 no card is scheduled and the next finished tap closes the screen.
    kojiKovceg = 0;
    ostaloKarata = ukupanBrojKarata = 0;
    stvarniKovcegAnim = nullptr;
    return;
  }
  // Set before the card count is checked below, since Karte() picks its list by this number.
  kojiKovceg = s->kovceg;
  if (itemsControl) itemsControl->UnlockBoughtItems(s->izvor);
  if (s->koini > 0 && coinsKontroler) coinsKontroler->PovecajBrojKoina(s->koini);
  if (s->kesice > 0 && kontrolaProtoka) kontrolaProtoka->DodajKesicuStikera(s->kesice);

  int karte = s->karte;
  // Only the number of cards is cut, not the payment already made above. If chest 2 had 10 entries
  // for its 13 cards, both counters would start at 10, and the picture index would stay inside the
  // list.
  if (const int imaju = int(Karte().size()); imaju < karte) {
    Log::Warning(Log::Cat("KovceziSoba: chest ", kojiKovceg, " has ", imaju, " of its ", karte,
                          " cards; showing those"));
    karte = imaju;
  }
  ostaloKarata = ukupanBrojKarata = karte;

  Animator* anims[] = {kovceg1Anim, kovceg2Anim, kovceg3Anim};
  stvarniKovcegAnim = anims[kojiKovceg - 1];
  for (Animator* a : anims)
    if (a) a->gameObject()->SetActive(a == stvarniKovcegAnim);
  if (kartaAnim) kartaAnim->SetBool("show", false);
  // A card that dresses nothing (chest 3) shows the plain pet, never a piece of an earlier showing.
  ObuciOsnovno();
  if (dressCharacterSlicice) dressCharacterSlicice->ResetOtherParts();
  NapisiIme("");
  NapisiOstalo();
  if (ostaloKarata > 0) Invoke("PrikaziKartu", kPrvaKarta);
}

// Cancelling the delayed calls keeps a scheduled card from starting after the screen is hidden,
// and the pressed button is let go in case the screen closes between press and release.
void KovceziSoba::OnDisable() {
  CancelInvoke();
  otvorioKovceg = false;
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
  ZavrsiAnimacijuDugmeta();
}

// ---------------------------------------------------------------- cards

void KovceziSoba::PrikaziKartu() {
  if (ostaloKarata <= 0) return;
  // The first card of a showing opens the chest with a bool; later ones replay it with a trigger.
  // otvorioKovceg tells them apart, so it is raised only after this choice.
  if (stvarniKovcegAnim) {
    if (!otvorioKovceg)
      stvarniKovcegAnim->SetBool("OtvoriKovcegPrviPut", true);
    else
      stvarniKovcegAnim->SetTrigger("PonovoPusti");
  }
  otvorioKovceg = true;
  // Must run before the count goes down, because the card's index is worked out from ostaloKarata.
  IzaberiSliku();
  Invoke("OtvoriKartu", kOtvaranje);
  if (kontrolaZvuka) {
    kontrolaZvuka->PustiLoop(kZvukPetlja);
    kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(kZvukPoklopac, kKasnjenjePoklopac);
    kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(kZvukKarta, kKasnjenjeKarta);
  }
  --ostaloKarata;
  NapisiOstalo();
}

// Runs 1.5 seconds after PrikaziKartu, when the picture and name are already in place. The random
// number replaces the -1 set by IzaberiSliku, so the model's animation is chosen only at the
// reveal.
void KovceziSoba::OtvoriKartu() {
  if (chestAnimator) chestAnimator->SetTrigger("OpenChest");
  if (modelAnim) modelAnim->SetInteger("brojkaAnimacija", GameRandom(engine()).Range(0, 4));
  if (kartaAnim) kartaAnim->SetBool("show", true);
}

void KovceziSoba::NapisiOstalo() {
  const std::string n = std::to_string(ostaloKarata);
  for (TextMesh* t : {ostaloKarataText1, ostaloKarataText2, ostaloKarataText3})
    if (t) t->text = n;
}

void KovceziSoba::IzaberiSliku() {
  if (modelAnim) modelAnim->SetInteger("brojkaAnimacija", -1);
  if (animatorModela) animatorModela->SetTrigger("OkreciRucicu");
  const auto& karte = Karte();
  // Counts up as the cards left go down: with 5 cards in all, the first gives 5 - 5 = 0 and the
  // second 5 - 4 = 1.
  const int i = ukupanBrojKarata - ostaloKarata;
  if (i < 0 || size_t(i) >= karte.size()) return;
  const JednaSlicicaUKarti& k = karte[size_t(i)];
  Log::Info("prikazi Kartu: " + k.ime);

  if (k.deoOdece) {
    if (modelHolder) modelHolder->SetActive(true);
    if (otherItemsHolder) otherItemsHolder->SetActive(false);
    // Chest 3 stops here, so its clothing cards keep the plain pet and the empty name that
    // OnEnable set.
    if (kojiKovceg == 3 || !dressCharacterSlicice) return;
    ObuciOsnovno();
    dressCharacterSlicice->PrikaziSamoJedanElement(k.categoryIndex, k.elementIndex);
    NapisiIme(dressCharacterSlicice->GetElementName(k.categoryIndex, k.elementIndex));
    return;
  }
  if (modelHolder) modelHolder->SetActive(false);
  if (otherItemsHolder) {
    otherItemsHolder->SetActive(true);
    Log::Info("prikazi patern ili slicno");
    const auto& deca = otherItemsHolder->children();
    if (k.idexZaOstalo < 0 || size_t(k.idexZaOstalo) >= deca.size())
      Log::Warning(Log::Cat("KovceziSoba: no other item ", k.idexZaOstalo, " for card ", k.ime));
    // One child at most stays on; an index outside the list matches none, so after the warning
    // they are all hidden.
    for (size_t j = 0; j < deca.size(); ++j) deca[j]->SetActive(int(j) == k.idexZaOstalo);
  }
  if (kojiKovceg == 1 && dressCharacterSlicice) NapisiIme(dressCharacterSlicice->VratiImeJednogElementa(k.elementIndex));
}

void KovceziSoba::ObuciOsnovno() {
  // Putting one piece on hides the other pieces but keeps the eye colour and the fur of the card
  // before; those go back to the plain pet's.
  if (dressCharacterSlicice) dressCharacterSlicice->ResetujNaAktivneMaterijale();
}

void KovceziSoba::NapisiIme(const std::string& ime) {
  if (!imeElementa) return;
  imeElementa->text = ime;
  imeElementa->font = std::string(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  // Some languages name a piece in more than the card is wide: such a name is made smaller, so that
  // it stays one line on the card's face.
  if (velicinaImena_ <= 0) velicinaImena_ = imeElementa->characterSize;
  // Back to full size before measuring, so a short name after a long one is not left small.
  imeElementa->characterSize = velicinaImena_;
  if (sirinaImena <= 0) return;
  // Scaled by allowed width over measured width: at size 0.1, a name 5 wide with a limit of 4 gets
  // 0.1 * 4 / 5 = 0.08.
  if (const float w = imeElementa->bounds().width; w > sirinaImena)
    imeElementa->characterSize = velicinaImena_ * sirinaImena / w;
}

// The next card starts after 0.5 seconds and taps count again after 0.5 + 0.5 = 1 second, so quick
// tapping cannot schedule several cards at once.
void KovceziSoba::SkloniIPrikaziNovu() {
  mozeKlik = false;
  if (kartaAnim) kartaAnim->SetBool("show", false);
  Invoke("PrikaziKartu", kSklanjanje);
  Invoke("DozvoliKlik", kSklanjanje + kPonovoKlik);
}

// ---------------------------------------------------------------- taps and closing

void KovceziSoba::ZavrsiAnimacijuDugmeta() {
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

// Switching this object off runs OnDisable, which stops the sounds and the pending cards.
void KovceziSoba::Zatvori() {
  if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaPremium();
  if (kovcezi3D) kovcezi3D->SetActive(false);
  gameObject()->SetActive(false);
  ZavrsiAnimacijuDugmeta();
}

void KovceziSoba::Update() {
  // The tap that bought the chest belongs to the shop.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  if (in.BackPressed()) {
    // While this flag is set, Back is passed to the bridge and the chest screen stays open.
    if (Konstante::Chartboost) {
      if (GameObject* most = engine().Find(HostCallbacks::kBridgeObject)) most->SendMessage("SkloniChartboost");
    } else {
      return Zatvori();
    }
  }
  // Checked after Back, so Back still works while taps are blocked between cards.
  if (!mozeKlik || !HudCamera) return;
  const Vec3 p = in.mousePosition();
  if (in.GetMouseButtonDown(0)) {
    rez2dKamera = ClickGate::ImeObjekta(*HudCamera, {p.x, p.y});
    pom = rez2dKamera;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (!in.GetMouseButtonUp(0)) return;
  // Once all cards are dealt, a release closes the screen wherever it lands.
  if (ostaloKarata <= 0) return Zatvori();
  // The object under the press decides: a press elsewhere brings the next card. The close button
  // needs press and release both on it, so sliding off it cancels the closing.
  if (rez2dKamera != kZatvori)
    SkloniIPrikaziNovu();
  else if (ClickGate::ImeObjekta(*HudCamera, {p.x, p.y}) == kZatvori)
    return Zatvori();
  ZavrsiAnimacijuDugmeta();
}

}  // namespace bamboo
