/*
 * Listens for the player through the microphone, records, and then plays the recording back
 * through the same audio source. Update measures the loudness of what the source puts out and
 * raises flags; the routines wait out timed windows and read those flags to decide what comes
 * next. Results go to SlushanjeSkripta: ProverioSlushanje tells whether a voice was heard, Pushtam
 * that playback has begun. OnDisable stops the routines, closes the device and clears the flags,
 * and OnEnable resets the check counter, so each round starts clean when the object is switched
 * off and on.
 */
#include "pet/talk/MicControlC.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "pet/talk/slusanjeIsmaranje.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MicControlC);

void MicControlC::Bind(FieldBinder& b) {
  b("selectedDevice", selectedDevice)("sensitivity", sensitivity)("sourceVolume", sourceVolume);
  b("amountSamples", amountSamples)("loudness", loudness)("PragCula", PragCula)("minFreq", minFreq)("maxFreq", maxFreq);
  b("slusha", slusha)("snima", snima)("Provera", Provera)("cuo", cuo)("prestaoSnimanje", prestaoSnimanje);
  b("microphoneStarted", microphoneStarted)("brojacProvere", brojacProvere)("Vreme", Vreme);
  b("SlushanjeSkripta", SlushanjeSkripta)("mixer", mixer);
}

void MicControlC::Awake() {
  izvor_ = GetComponent<AudioSource>();
  if (!SlushanjeSkripta) SlushanjeSkripta = GetComponent<slusanjeIsmaranje>();
  if (!izvor_) Log::Error("MicControlC: no audio source on " + name());
}

void MicControlC::OnEnable() {
  brojacProvere = 0;
  if (izvor_) {
    izvor_->setPitch(1);
    izvor_->setLoop(true);
    izvor_->setMute(false);
  }
  PodesiMikser(kTiho);
  Microphone& mic = AudioSystem::Of(engine()).microphone();
  std::vector<std::string> uredjaji = mic.devices();
  selectedDevice = uredjaji.empty() ? std::string() : uredjaji.front();
  // selectedDevice is empty in this case, which StartMicrophone treats as a microphone problem.
  if (uredjaji.empty()) return;  // the pet's side switches the object off
  mic.GetDeviceCaps(selectedDevice, minFreq, maxFreq);
  // A device that reports 0 for both limits names no rate of its own, so a default is filled in;
  // StartMicrophone records at maxFreq.
  if (minFreq == 0 && maxFreq == 0) maxFreq = kPodrazumevanaFrekvencija;
}

void MicControlC::OnDisable() {
  StopMicrophone();
  StopRoutine("Slushanje");
  StopRoutine("Proveravanje");
  StopRoutine("OgranicenjeSnimanja");
  slusha = snima = Provera = cuo = prestaoSnimanje = false;
  // This has to come after StopMicrophone, which sets the mixer to kGlasno as its last step.
  PodesiMikser(kTiho);
}

void MicControlC::PodesiMikser(float dB) {
  if (mixer && AudioMixer::IsAlive(mixer)) mixer->SetFloat(kParametarMiksera, dB);
}

void MicControlC::Update() {
  sourceVolume = std::clamp(sourceVolume, 0.0f, 100.0f);
  if (izvor_) izvor_->setVolume(sourceVolume / 100);
  float a = 0;
  if (izvor_ && amountSamples > 0 && amountSamples <= AudioSource::kHistoryFrames) {
    uzorci_.resize(size_t(amountSamples));
    izvor_->GetOutputData(uzorci_.data(), amountSamples, 0);
    // Samples swing around zero, so the plain mean would cancel out. With 0.5, -0.5, 0.25 and
    // -0.25 it is 0, while the mean of the absolute values is 0.375.
    for (float v : uzorci_) a += std::fabs(v);
    a /= float(amountSamples);
  }
  loudness = Glasnoca(a, sensitivity, sourceVolume);
  if (slusha && loudness > PragCula) {
    // Cleared before the call so that one loud stretch is reported once, and so that Slushanje
    // finds it false and does not report silence at the end of its window.
    slusha = false;
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(true);
  }
  if (snima && Provera && loudness > PragCula) {
    Provera = false;
    cuo = true;
  }
}

// ---------------------------------------------------------------- listening

void MicControlC::ProveriSlushanje() { StartRoutine("Slushanje", Slushanje()); }

Routine MicControlC::Slushanje() {
  if (auto* r = engine().Service<Resources>()) r->UnloadUnused();
  co_await Wait(kPrePaljenja);
  StartMicrophone();
  // From here Update watches the loudness. If it hears something, the microphone is left running,
  // ready for Snimaj.
  slusha = true;
  co_await Wait(kProzorSlusanja);
  if (slusha) {
    // Nothing loud enough in the whole window.
    slusha = false;
    StopMicrophone();
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
  }
}

void MicControlC::StartMicrophone() {
  if (microphoneStarted) {
    Log::Error("already recording");
    StopMicrophone();
  } else {
    Microphone& mic = AudioSystem::Of(engine()).microphone();
    std::shared_ptr<AudioClip> snimak =
        selectedDevice.empty() ? nullptr : mic.Start(selectedDevice, true, kDuzinaSnimka, maxFreq);
    if (!snimak || !izvor_) {
      Log::Error("mic problem");
      // The device did start but there is no source to play it, so it is closed again here.
      if (snimak) mic.End(selectedDevice);
    } else {
      izvor_->setClip(std::move(snimak));
      StartRoutine("CekajPrveUzorke", CekajPrveUzorke());
    }
  }
  PodesiMikser(kTiho);
}

// The recording plays live once the device has delivered its first samples. A device that stays
// silent for 5 s is taken for no microphone: it is closed, the group is opened again and the
// talk-back ends, so the pet never waits for ever.
Routine MicControlC::CekajPrveUzorke() {
  const double pocetak = time().time();
  Microphone& mic = AudioSystem::Of(engine()).microphone();
  co_await Until([this, &mic, pocetak] {
    return mic.GetPosition(selectedDevice) > 0 || time().time() - pocetak >= kCekanjeUzoraka;
  });
  // The wait ends on samples or on the time limit, so the position is read again to tell which it
  // was.
  if (mic.GetPosition(selectedDevice) > 0) {
    izvor_->Play();
    microphoneStarted = true;
    co_return;
  }
  Log::Error(Log::Cat("mic problem: no samples from '", selectedDevice, "' in ", kCekanjeUzoraka, " s"));
  mic.End(selectedDevice);
  PodesiMikser(kGlasno);
  Prekini();
}

void MicControlC::StopMicrophone() {
  // Stopped first, otherwise the waiting routine could go on to start playback for a device that
  // has just been closed.
  StopRoutine("CekajPrveUzorke");
  Microphone& mic = AudioSystem::Of(engine()).microphone();
  // A device still waiting for its first samples is closed too.
  if (microphoneStarted || mic.IsRecording(selectedDevice)) {
    if (izvor_) izvor_->Stop();
    if (!selectedDevice.empty()) mic.End(selectedDevice);
    microphoneStarted = false;
  }
  PodesiMikser(kGlasno);
}

void MicControlC::Prekini() {
  if (SlushanjeSkripta)
    SlushanjeSkripta->PrekiniSlushanje();
  else
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- recording

void MicControlC::Snimaj() {
  // prestaoSnimanje must be false at this point. It is cleared in OnDisable, and if it were still
  // set, neither the time limit nor a silent window would stop the recording.
  snima = true;
  Vreme = float(time().time());
  StartRoutine("OgranicenjeSnimanja", OgranicenjeSnimanja());
  PozoviOpetProveru();
}

Routine MicControlC::OgranicenjeSnimanja() {
  co_await Wait(kNajduzeSnimanje);
  // Does nothing when silence has already ended the recording, so playback is not started twice.
  if (!prestaoSnimanje) ZaustaviIPusti();
}

void MicControlC::PozoviOpetProveru() {
  ++brojacProvere;
  // Snimaj makes the first call and each window with sound makes another. Once kNajviseProvera
  // windows in a row have all had sound, the next call gives up: the recording is dropped without
  // playback and reported as nothing heard.
  if (brojacProvere <= kNajviseProvera) {
    StartRoutine("Proveravanje", Proveravanje());
    return;
  }
  slusha = snima = false;
  StopMicrophone();
  if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
}

Routine MicControlC::Proveravanje() {
  // Update can set cuo only while Provera is true, so a sound counts for the window it falls in. A
  // window with sound leads to another one, and the first silent window ends the recording.
  Provera = true;
  cuo = false;
  co_await Wait(kProzorProvere);
  Provera = false;
  if (cuo)
    PozoviOpetProveru();
  else if (!prestaoSnimanje)
    ZaustaviIPusti();
}

void MicControlC::ZaustaviIPusti() {
  prestaoSnimanje = true;
  snima = false;
  // StopMicrophone also stops the source, so it has to come before Play below, which starts the
  // recorded clip.
  StopMicrophone();
  PodesiMikser(kGlasno);
  if (izvor_) {
    izvor_->setMute(false);
    izvor_->Play();
  }
  // Passes the seconds since Snimaj: started at 12.0 and stopped at 15.5 gives 3.5.
  if (SlushanjeSkripta) SlushanjeSkripta->Pushtam(float(time().time()) - Vreme);
}

}  // namespace bamboo
