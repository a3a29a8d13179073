#pragma once
// The options drop-down of a room's HUD, on the object "OptionsDugme": a button whose drop-down
// slides a short column of buttons out below it and back. The drop-down is a legacy clip player
// (`padajuci`) with three clips: "optionsDugme" (the drop-down with the recording button),
// "optionsDugmeKrace" (the shorter one without it, where recording is not supported) and
// "optionsDugmeIdle" (shut).
#include "engine/anim/Animation.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class OptionsButton : public Component {
  BAMBOO_COMPONENT(OptionsButton)
 public:
  GameObject* OptionsDugme = nullptr;  // the button with its drop-down (this object when not given)
  GameObject* dugmeSnimanje = nullptr;  // the recording button of the drop-down
  Animation* padajuci = nullptr;
  bool spusteneOptions = false;

  void Bind(FieldBinder& b) override {
    b("OptionsDugme", OptionsDugme)("dugmeSnimanje", dugmeSnimanje)("padajuci", padajuci)("spusteneOptions",
                                                                                           spusteneOptions);
  }
  static void RegisterMethods(auto& t) {
    t.Add("OtvoriZatvoriOptionsDugme", &OptionsButton::OtvoriZatvoriOptionsDugme);
    t.Add("PodesiDugmeSnimanje", &OptionsButton::PodesiDugmeSnimanje);
  }

  void OnEnable() override { PodesiDugmeSnimanje(); }
  // Another screen took the room's place: the card is shut when the room comes back.
  void OnDisable() override;

  // False: shut at once. True: open when shut, close (the same clip backwards) when open.
  void OtvoriZatvoriOptionsDugme(bool arg);
  void PodesiDugmeSnimanje();
  bool getOptionsButtonState() const { return spusteneOptions; }
};

}  // namespace bamboo
