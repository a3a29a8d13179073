#pragma once
// The microphone side of talk-back, on the listening object "SlushanjeObjekat": it opens the
// microphone, measures how loud the child is, keeps the listening window (3 s after a 0.5-s wait)
// and the recording windows (one-second checks while the child keeps talking, at most 7 s), and
// plays the recording back from its start. The recording plays live through the mixer group
// exposed as "PricanjeVolume", held at -80 dB while listening, so the loudness can be measured
// without the child hearing itself; the playback opens the group to 0 dB.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioMixer;
class AudioSource;
class slusanjeIsmaranje;

class MicControlC : public Component {
  BAMBOO_COMPONENT(MicControlC)
 public:
  static constexpr const char* kParametarMiksera = "PricanjeVolume";
  static constexpr float kTiho = -80.0f, kGlasno = 0.0f;
  static constexpr double kPrePaljenja = 0.5, kProzorSlusanja = 3, kProzorProvere = 1, kNajduzeSnimanje = 7;
  // A microphone that delivers nothing for this long counts as no microphone.
  static constexpr double kCekanjeUzoraka = 5;
  static constexpr int kNajviseProvera = 9, kDuzinaSnimka = 10, kPodrazumevanaFrekvencija = 44100;

  // --- scene data and state ---
  std::string selectedDevice;
  float sensitivity = 100, sourceVolume = 80;
  int amountSamples = 256;
  float loudness = 0;
  float PragCula = 50;
  int minFreq = 0, maxFreq = 0;
  bool slusha = false, snima = false, Provera = false, cuo = false, prestaoSnimanje = false, microphoneStarted = false;
  int brojacProvere = 0;
  float Vreme = 0;
  slusanjeIsmaranje* SlushanjeSkripta = nullptr;
  AudioMixer* mixer = nullptr;

  static void RegisterMethods(auto& t) {
    t.Add("ProveriSlushanje", &MicControlC::ProveriSlushanje);
    t.Add("Snimaj", &MicControlC::Snimaj);
    t.Add("StartMicrophone", &MicControlC::StartMicrophone);
    t.Add("StopMicrophone", &MicControlC::StopMicrophone);
  }
  void Bind(FieldBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ProveriSlushanje();
  void Snimaj();
  void StartMicrophone();
  void StopMicrophone();

  // The loudness of a stretch of output whose mean absolute sample is `a`.
  static float Glasnoca(float a, float sensitivity, float sourceVolume) { return a * sensitivity * sourceVolume / 10; }

 private:
  Routine Slushanje();
  Routine OgranicenjeSnimanja();
  Routine Proveravanje();
  Routine CekajPrveUzorke();
  void PozoviOpetProveru();
  void ZaustaviIPusti();
  void PodesiMikser(float dB);
  void Prekini();

  AudioSource* izvor_ = nullptr;
  std::vector<float> uzorci_;
};

}  // namespace bamboo
