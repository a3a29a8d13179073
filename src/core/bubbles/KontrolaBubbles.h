#pragma once
// The pet's thought bubbles in the house: one bubble at a time, with sound 6, never while
// something else has the player's attention; the bubbles that point to another room make that
// room's button pulse while they are shown (see pozicijaBubles).
//
// Room bubbles by number: 0 general, 2 dirty teeth, 3 dirty, 4 hungry ("KuhinjaBubble"), 5 tired,
// 6 toilet ("KupatiloAvatar"), 11 the advert bubble. The bedroom has its own set, which the sleep
// dialogs show without the blocking test; its entries may be empty.
#include <vector>

#include "core/sound/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaBubbles : public Component {
  BAMBOO_COMPONENT(KontrolaBubbles)
 public:
  // Animator flag of a room button while it pulses.
  static constexpr const char* kTreperi = "treperiDugme";
  static constexpr int kZvukBubble = 6;

  std::vector<GameObject*> bubbles;            // by bubble number
  std::vector<GameObject*> bubblesZaSpavacu;   // entries may be empty
  // The pet's animation controller, named by its object until its component is part of the game;
  // it is reached by message.
  GameObject* animacije = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* slushanjeObjekat = nullptr;      // shown while the pet listens for talk-back
  std::vector<Animator*> dugmiciSobe;          // room buttons 0 to 3

  static void RegisterMethods(auto& t) {
    t.Add("UpaliBubble", &KontrolaBubbles::UpaliBubble);
    t.Add("UpaliBubbleZaSpavacu", &KontrolaBubbles::UpaliBubbleZaSpavacu);
    t.Add("UgasiSveBubbles", &KontrolaBubbles::UgasiSveBubbles);
    t.Add("UgasiSveBubblesZaSpavacu", &KontrolaBubbles::UgasiSveBubblesZaSpavacu);
    t.Add("ProveriZaBubble", &KontrolaBubbles::ProveriZaBubble);
    t.Add("PulsirajSobu", &KontrolaBubbles::PulsirajSobu);
    t.Add("ZavrshiPulsiranje", &KontrolaBubbles::ZavrshiPulsiranje);
  }
  void Bind(FieldBinder& b) override {
    b("bubbles", bubbles)("bubblesZaSpavacu", bubblesZaSpavacu)("animacije", animacije);
    b("kontrolaZvuka", kontrolaZvuka)("slushanjeObjekat", slushanjeObjekat)("dugmiciSobe", dugmiciSobe);
  }

  // Shows room bubble n unless blocked; a blocked request still hides whatever bubble was shown.
  void UpaliBubble(int n);
  // Shows bedroom bubble n (none for an empty entry); the sound plays either way.
  void UpaliBubbleZaSpavacu(int n);
  void UgasiSveBubbles();
  void UgasiSveBubblesZaSpavacu();
  // True when no bubble may be shown now: the potions screen, talk-back listening, a dialog other
  // than a sleep dialog, or the watch-video dialog.
  bool ProveriZaBubble();
  void PulsirajSobu(int room);
  void ZavrshiPulsiranje();

 private:
  // The pet stops listening for talk-back and its side routines.
  void UgasiSlushanje();
  void PustiZvukBubble();
};

}  // namespace bamboo
