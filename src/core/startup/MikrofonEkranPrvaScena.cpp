#include "core/startup/MikrofonEkranPrvaScena.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MikrofonEkranPrvaScena);

void MikrofonEkranPrvaScena::Pokreni(const std::string&) { StartRoutine("Sekvenca", Sekvenca()); }

Routine MikrofonEkranPrvaScena::Sekvenca() {
  co_await Wait(kPrviKorak);
  co_await UpaliIUgasiMikrofon();
  if (dugme) dugme->Play();
  co_await Wait(kDrugiKorak);
  Zavrsi();
}

Routine MikrofonEkranPrvaScena::UpaliIUgasiMikrofon() {
  Microphone& mic = AudioSystem::Of(engine()).microphone();
  AudioSource* izvor = GetComponent<AudioSource>();
  std::vector<std::string> uredjaji = mic.devices();
  std::string ime = uredjaji.empty() ? std::string() : uredjaji.front();
  std::shared_ptr<AudioClip> snimak;
  if (!uredjaji.empty()) snimak = mic.Start(ime, true, kDuzinaSnimka, kFrekvencija);
  if (!snimak) {
    Log::Info("mic problem");
  } else {
    if (izvor) izvor->setClip(snimak);
    // Waits for the first recorded sample, but not for ever: a microphone that never delivers
    // counts as none, so the child is not left on this screen.
    double kraj = time().time() + kNajduzeCekanje;
    bool snima = true;
    while (mic.GetPosition(ime) <= 0) {
      if (time().time() >= kraj) {
        Log::Info("mic problem");
        snima = false;
        break;
      }
      co_await NextFrame();
    }
    if (snima && izvor) izvor->Play();
  }
  if (izvor) izvor->Stop();
  if (!ime.empty()) mic.End(ime);
}

}  // namespace bamboo
