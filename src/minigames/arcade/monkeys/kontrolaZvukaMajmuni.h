#pragma once
// The monkeys scene's sound bank: its audio sources by number (0 the looped music, 1 click,
// 2 cake thrown, 3 hit, 4 game over, 5 shrink, 6 bomb thrown, 7 bomb waiting, 8 growing back).
// A source starts only when it is not already playing; an unfilled number is no sound. At the
// start the stored music switch ("MuzikaOn", 1 = on) mutes the listener when it is off.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;

class kontrolaZvukaMajmuni : public Component {
  BAMBOO_COMPONENT(kontrolaZvukaMajmuni)
 public:
  enum Zvuk { kMuzika = 0, kKlik, kKolac, kPogodak, kKraj, kSmanjivanje, kBomba, kBombaCeka, kPovecanje };

  std::vector<AudioSource*> Zvuci;

  void Bind(FieldBinder& b) override;
  void Start() override;

  void PustiZvuk(int n);
  void PustiLoop(int n) { PustiZvuk(n); }
  void ZaustaviZvuk(int n);
  void ZaustaviLoop(int n) { ZaustaviZvuk(n); }
  void PuzirajLoop(int n);
  AudioSource* Izvor(int n) const;
};

}  // namespace bamboo
