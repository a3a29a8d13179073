#pragma once
// The decoration screen of a room: the player pages the room's catalogue while the room itself
// previews each element, and buys, unlocks or applies the shown element with one select button.
// The four rooms' screens differ only in what `Razlike` holds.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class Camera;
class DecorKatalog;
class ViewElement;

class DecorInterfejs : public Component {
 public:
  enum NextOrPrev { next = 0, previous = 1 };
  enum SelectButtonType {
    Selected = 0, LockedUntil = 1, Select = 2, Premium = 3, Buy = 4,
    DialyBonus = 5, InstallGame = 6, GameStones = 7, Timer = 8, Nista = -1
  };
  struct Razlike {
    std::vector<std::string> dugmiciKategorija;  // category button names, by category index
    int upaljenoDugme;        // the button lit when the screen is shown
    int zvukKovcega;          // the sound of the chest case
    bool* shopIz;             // the flag that brings the player back here from the shop
    int misija;               // the mission counted on apply
    const char* soba;         // the screen-flow request that goes back to the room
    bool spavaca;
    int dugmeBezBoje = 3;     // the category button whose tap logs that its elements take no colour; -1: none
    bool javiBezStanja = true;  // logs when no state of the select button fits the shown element
    int zvukNaIzlazu = -1;    // the sound that stops when the player leaves; -1: none
    // The button that opens and closes the colour wheel for the element shown (the kitchen's
    // tablecloth); none elsewhere, and there the wheel stays hidden.
    const char* dugmeZaBoje = nullptr;
  };

  GameObject* logicScript = nullptr;
  std::vector<GameObject*> kategorije;  // the category buttons, by category index
  GameObject* btnLeft = nullptr;
  GameObject* btnRight = nullptr;
  GameObject* btnExit = nullptr;
  GameObject* btnSelect = nullptr;
  GameObject* btnCoins = nullptr;
  GameObject* btnDiamonds = nullptr;
  GameObject* coloringScript = nullptr;
  GameObject* forColoring = nullptr;
  GameObject* bezBoja = nullptr;  // hidden while the colour widget shows (the paging and select row)
  GameObject* ControlFlow = nullptr;
  std::vector<GameObject*> newItemBadges;
  GameObject* newItemDugme = nullptr;
  std::vector<GameObject*> activeButtons;
  int activeButtonIndex = 0;
  GameObject* ElementName = nullptr;
  GameObject* ElementNameFront = nullptr;
  Camera* HUDCamera = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ClickedSelectedButton", &DecorInterfejs::ClickedSelectedButton);
    t.Add("Exit", &DecorInterfejs::Exit);
    t.Add("CheckNewElements", &DecorInterfejs::CheckNewElements);
    t.Add("SetAppropriateSelectButton", &DecorInterfejs::SetAppropriateSelectButton);
    t.Add("DeactivateColoringButtons", &DecorInterfejs::DeactivateColoringButtons);
    t.Add("ColorStuff", &DecorInterfejs::ColorStuff);
    t.Add("KlikNa", &DecorInterfejs::KlikNa);
    t.Add("BuyItem", &DecorInterfejs::BuyItem);
    t.Add("IstekloVremeOtkljucajItem", &DecorInterfejs::IstekloVremeOtkljucajItem);
    t.Add("KupiItemSkuplje", &DecorInterfejs::KupiItemSkuplje);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ClickOnButton(int buttonIndex, int nextOrPrev);
  void ButtonSetActive(int buttonIndex);
  void CheckNewElements();
  void SetElementText(const std::string& texttt);
  void SetAppropriateSelectButton();
  void SetSelectButton(int selectButtType);
  void ClickedSelectedButton();
  void DeactivateColoringButtons();
  // The colour wheel for the shown element of category c, turned to its colour.
  void ActivateColoringButtons(int testCategoryIndex, int nextOrPrev);
  // The colour button for the shown element of category c; hidden for a palette of one colour.
  void ActivateColoringButtonsForCurrentElement(int testCategoryIndex);
  // A colour picked on the wheel or the colour button: the shown element takes it, and the other
  // widget turns to it.
  void ColorStuff(int colorIndex);
  void Exit();
  // Purchases completed elsewhere (the exchange dialog, the countdown, a buy-at-once control): the
  // catalogue runs the rule, the select button shows what follows.
  void BuyItem();
  void IstekloVremeOtkljucajItem();
  void KupiItemSkuplje();
  // A tap on the named object of the screen (what a touch that went down and up on it does).
  void KlikNa(std::string ime);

  // The select button's state for the shown element: the first rule that holds; Nista when none.
  static SelectButtonType OdrediStanje(const DecorKatalog& katalog);
  // The look of the select-button widget that shows a state of this screen.
  static int StanjeDugmeta(int selectButtType);
  int stanje() const { return stanje_; }
  // inspect shows the select button's state (`stanje`, a SelectButtonType).
  void InspectExtra(nlohmann::json& j) const override;

 protected:
  virtual const Razlike& razlike() const = 0;

 private:
  ViewElement* Logika() const;
  DecorKatalog* Katalog() const;
  std::string ImePrikazanog() const;
  void Zahtev(const char* operacija, MessageArg arg = {});
  void UShop(const char* zahtev);
  void VratiPrimenjen();
  // The colour button's tap: the wheel opens for the element shown, or closes.
  void PrekidacBoja();
  // What the select button shows after a purchase step of the catalogue.
  void PosleKupovine(int dugme);
  TapPattern taps_;
  Weak<GameObject> logika_;
  int stanje_ = Nista;
  static constexpr float kMarginaImena = 0.4f;  // room left on the name's card, world units
  float velicinaImena_ = 0;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
