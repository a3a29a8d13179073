#pragma once
// The chest screen of the house shop ("dodelaNagradaEkran", with its picture part "kovcezi3D").
// The shop raises one of the three static flags and shows it. On showing it pays the whole chest
// at once (its catalogue items, coins and sticker bags), so leaving early loses nothing; then it
// deals the chest's cards one a tap: a dress-up piece worn by a small copy of the pet (dressed and
// named by a display copy of the wardrobe), or another item (a wallpaper, a lamp ...), with its
// name. After the last card the next tap, the close button or the Back key at any time goes back
// to the shop's chests tab.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class DressCharacter;
class ItemsControllScript;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class TextMesh;

class KovceziSoba : public Component {
  BAMBOO_COMPONENT(KovceziSoba)
 public:
  static constexpr float kPrvaKarta = 0.4f;      // from showing to the first card
  static constexpr float kOtvaranje = 1.5f;      // from a card's start to its reveal
  static constexpr float kSklanjanje = 0.5f;     // a card goes, then the next comes
  static constexpr float kPonovoKlik = 0.5f;     // after the next card starts, taps count again
  static constexpr int kZvukPetlja = 195, kZvukPoklopac = 180, kZvukKarta = 7;
  static constexpr float kKasnjenjePoklopac = 0.2f, kKasnjenjeKarta = 1.5f;

  // Which chest the shop has just handed over; one at a time.
  static inline bool kupioKovceg1 = false, kupioKovceg2 = false, kupioKovceg3 = false;

  // One card of a chest.
  struct JednaSlicicaUKarti {
    std::string ime;        // for the log
    bool deoOdece = true;   // a dress-up piece worn by the model; false: another item
    int categoryIndex = 0;  // 0 eyes, 1 fur, 2 costume, 3 outfit, 4 glasses, 5 hat or hair
    int elementIndex = 0;   // the piece; for another item of chest 1, the number of its name text
    int idexZaOstalo = 0;   // another item: the child of otherItemsHolder that shows it
    void Bind(FieldBinder& b) {
      b("ime", ime)("deoOdece", deoOdece)("categoryIndex", categoryIndex)("elementIndex", elementIndex)(
          "idexZaOstalo", idexZaOstalo);
    }
  };

  // What one chest pays and shows.
  struct Sadrzaj {
    int kovceg;  // 1 to 3
    int izvor;   // the unlock source (Konstante::DayType)
    int koini;
    int kesice;  // sticker bags
    int karte;
  };
  // The chest whose flag is set (chest 1 first); null when none is.
  static const Sadrzaj* IzabraniKovceg();
  // What chest 1, 2 or 3 pays (the side scenes' shop pays the coins and bags at once).
  static const Sadrzaj& SadrzajKovcega(int kovceg);

  // --- scene references ---
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  ItemsControllScript* itemsControl = nullptr;
  Camera* HudCamera = nullptr;
  Animator* kovceg1Anim = nullptr;
  Animator* kovceg2Anim = nullptr;
  Animator* kovceg3Anim = nullptr;
  Animator* chestAnimator = nullptr;
  Animator* kartaAnim = nullptr;
  Animator* modelAnim = nullptr;
  Animator* animatorModela = nullptr;
  GameObject* modelHolder = nullptr;
  GameObject* otherItemsHolder = nullptr;
  DressCharacter* dressCharacterSlicice = nullptr;
  TextMesh* imeElementa = nullptr;
  TextMesh* ostaloKarataText1 = nullptr;
  TextMesh* ostaloKarataText2 = nullptr;
  TextMesh* ostaloKarataText3 = nullptr;
  GameObject* kovcezi3D = nullptr;
  std::vector<JednaSlicicaUKarti> sliciceKovceg1, sliciceKovceg2, sliciceKovceg3;
  // The widest the card's name may be drawn, in the name's own units; 0: any width.
  float sirinaImena = 0;

  // --- state ---
  std::string rez2dKamera;
  std::string pom;
  Animator* stvarniKovcegAnim = nullptr;
  int kojiKovceg = 0;
  int ostaloKarata = 20;
  int ukupanBrojKarata = 20;
  bool otvorioKovceg = false;
  bool mozeKlik = true;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PrikaziKartu();
  void SkloniIPrikaziNovu();
  void Zatvori();

 private:
  void IzaberiSliku();
  void OtvoriKartu();
  void DozvoliKlik() { mozeKlik = true; }
  const std::vector<JednaSlicicaUKarti>& Karte() const;
  void NapisiOstalo();
  // The card's pet back in its plain eyes, fur and face.
  void ObuciOsnovno();
  // The card's name, in the font of the current language.
  void NapisiIme(const std::string& ime);
  void ZavrsiAnimacijuDugmeta();

  int64_t upaljenFrame_ = -1;
  float velicinaImena_ = 0;  // the name's authored character size
};

void KovceziSoba::RegisterMethods(auto& t) {
  using K = KovceziSoba;
  t.Add("PrikaziKartu", &K::PrikaziKartu);
  t.Add("SkloniIPrikaziNovu", &K::SkloniIPrikaziNovu);
  t.Add("Zatvori", &K::Zatvori);
  t.Add("OtvoriKartu", &K::OtvoriKartu);
  t.Add("DozvoliKlik", &K::DozvoliKlik);
}

}  // namespace bamboo
