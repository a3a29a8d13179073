#pragma once
// The generic microphone prompt: either button starts the microphone for a moment, so that the
// system asks for the permission, and then lets the game go on.
#include <memory>

#include "core/startup/MikrofonEkranOsnova.h"

namespace bamboo {

class AudioClip;

class MikrofonEkranPrvaScena : public MikrofonEkranOsnova {
  BAMBOO_COMPONENT(MikrofonEkranPrvaScena)
 public:
  static constexpr int kDuzinaSnimka = 10;  // seconds, looping
  static constexpr int kFrekvencija = 44100;
  // A microphone that has recorded nothing after this many game seconds counts as none.
  static constexpr double kNajduzeCekanje = 5;

 protected:
  void Pokreni(const std::string& button) override;

 private:
  Routine Sekvenca();
  Routine UpaliIUgasiMikrofon();
};

}  // namespace bamboo
