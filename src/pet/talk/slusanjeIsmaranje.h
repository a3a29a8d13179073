#pragma once
// The pet's side of talk-back, beside MicControlC on the listening object: the listening pose when
// the child is heard, the talking record for as long as the recording plays, the mouth opening with
// the low bands of what the listener hears ("OtvorenaUsta" on the pet's animator), and the end of
// the talk-back, after which the idle machine takes over again. Switching the object off ends
// everything at once.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;
class KontrolaAnimacija;
class KontrolaZvuka;
class MicControlC;

class slusanjeIsmaranje : public Component {
  BAMBOO_COMPONENT(slusanjeIsmaranje)
 public:
  static constexpr int kAnimSlusanje = 56, kAnimPricanje = 57;
  static constexpr int kBrojUzoraka = 1024, kBrojPojaseva = 8;
  static constexpr const char* kParametarUsta = "OtvorenaUsta";

  // --- scene data and state ---
  Animator* AvatarAnimator = nullptr;
  KontrolaZvuka* zvuk = nullptr;             // "KontrolaZvuka"
  KontrolaAnimacija* animacije = nullptr;    // "KontrolaAnimacija"
  MicControlC* MikrofonSkripta = nullptr;
  bool Prica = false;
  std::vector<float> samples = std::vector<float>(kBrojUzoraka);
  std::vector<float> curValues = std::vector<float>(kBrojPojaseva);
  float OtvaranjeUsta = 15;
  float drugipom = 0;

  static void RegisterMethods(auto& t) {
    t.Add("ProverioSlushanje", &slusanjeIsmaranje::ProverioSlushanje);
    t.Add("Pushtam", &slusanjeIsmaranje::Pushtam);
    t.Add("PrekiniSlushanje", &slusanjeIsmaranje::PrekiniSlushanje);
  }
  void Bind(FieldBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;

  void ProverioSlushanje(bool cuo);
  void Pushtam(float sekunde);
  void PrekiniSlushanje();

  // Band b holds the 2^(b+1) spectrum values after band b-1: v_b = 10 x sum(samples[k] x (k+1)) / n,
  // n one past its last index.
  static void Pojasevi(const float* spectrum, float* bands, int count);
  // The mouth target of the three lowest bands.
  static float CiljUsta(const float* bands, float gain) { return gain * (bands[0] + bands[1] + bands[2]); }
  // One frame of the mouth following its target m from the opening p: quick to open, smooth to
  // close, never past 0..1.
  static float PratiUsta(float p, float m);

 private:
  Routine CekajGovor(float sekunde);
  bool ImaMikrofon() const;
  void PosaljiAnimaciji(const char* metoda);
  void ZatvoriUsta();
  void Ugasi();

  bool idleVecPusten_ = false;  // the talk-back's own end restarted the idle machine already
  bool rekaoZaUsta_ = false;    // the missing mouth parameter was logged
};

}  // namespace bamboo
