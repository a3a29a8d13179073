#pragma once
// The second Android microphone prompt, opened by the host after a refusal: OK opens the app's
// system settings and goes on 0.6 s later; X goes on after 0.1 s.
#include "core/startup/MikrofonEkranOsnova.h"

namespace bamboo {

class MikrofonEkranPrvaScenaAndroid2 : public MikrofonEkranOsnova {
  BAMBOO_COMPONENT(MikrofonEkranPrvaScenaAndroid2)
 protected:
  void Pokreni(const std::string& button) override;

 private:
  Routine Podesavanja();
  Routine Zatvori();
};

}  // namespace bamboo
