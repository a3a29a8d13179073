#pragma once
// The first Android microphone prompt, opened by the host: either button asks the host to
// request the permission, and the game goes on 0.6 s later whatever the answer.
#include "core/startup/MikrofonEkranOsnova.h"

namespace bamboo {

class MikrofonEkranPrvaScenaAndroid : public MikrofonEkranOsnova {
  BAMBOO_COMPONENT(MikrofonEkranPrvaScenaAndroid)
 protected:
  void Pokreni(const std::string& button) override;

 private:
  Routine Sekvenca();
};

}  // namespace bamboo
