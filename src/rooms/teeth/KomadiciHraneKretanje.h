#pragma once
// One food bit stuck between the pet's teeth. The suction tool tells it to fly into its tip: it
// plays its pop, leaves its parent and flies straight to the tip, then reports to the teeth game
// ("ProveriKomadice" on "KontrolaPranja") and switches itself off. Switched on again for the next
// dirty visit it sits where it first was.
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {


class KomadiciHraneKretanje : public Component {
  BAMBOO_COMPONENT(KomadiciHraneKretanje)
 public:
  static constexpr float kBrzina = 70;  // units a second
  static constexpr float kStigao = 0.01f;

  AudioSource* zvukEfekat = nullptr;
  GameObject* targetTrans = nullptr;
  GameObject* parentTrans = nullptr;
  Vec3 startPosition, startRotation, startScale{1, 1, 1};
  bool unisten = false;
  bool kreciSe = false;

  void Bind(FieldBinder& b) override { b("zvukEfekat", zvukEfekat); }
  static void RegisterMethods(auto& t) { t.Add("UsisajSe", &KomadiciHraneKretanje::UsisajSe); }
  void InspectExtra(nlohmann::json& out) const override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UsisajSe();

 private:
  void Zapamti();
  bool zapamtio_ = false;
};

}  // namespace bamboo
