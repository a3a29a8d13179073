#pragma once
// The tutorial's last step: the naming dialog over the bedroom. It opens with the stored name
// ("Pimbel" until the pet has one) in a focused field, selected as a phone selects it, so the first
// letter typed replaces it and Backspace clears it. The tick and the X both keep what is in the
// field ("Pimbel" when it is empty or only blanks), mark the tutorial bonus for the house and leave;
// the Back key leaves at once with nothing stored. The typed name is never written to the log.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class InputField;
class KontrolaZvuka;

class NameYourPat : public Component {
  BAMBOO_COMPONENT(NameYourPat)
 public:
  static constexpr const char* kKljucImena = "imeAvatara";
  static constexpr const char* kPodrazumevanoIme = "Pimbel";
  static constexpr double kCekanjeZvuka = 0.1;
  static constexpr float kRubOznake = 0.3f;  // the highlight's width beyond the name

  Camera* HudCamera = nullptr;
  InputField* inputField = nullptr;
  GameObject* loader = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* oznaka = nullptr;  // optional: the highlight behind a selected name
  std::string rez2dKamera;
  std::string imeAvatara = kPodrazumevanoIme;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpaliTastaturu();
  void KlikNa2DObjekat(std::string imeObjekta);
  void SacekajZbogZvukaDugmeta(std::string imeObjekta);

  // The name a field's text gives: without blanks at either end, "Pimbel" when nothing is left.
  static std::string ImeIzPolja(const std::string& tekst);

 private:
  Routine Sacekaj(std::string imeObjekta);
  void Oznaci(bool da);
  bool oznaceno_ = false;
  bool pritisnuto_ = false;
};

void NameYourPat::RegisterMethods(auto& t) {
  t.Add("UpaliTastaturu", &NameYourPat::UpaliTastaturu);
  t.Add("KlikNa2DObjekat", &NameYourPat::KlikNa2DObjekat);
  t.Add("SacekajZbogZvukaDugmeta", &NameYourPat::SacekajZbogZvukaDugmeta);
}

}  // namespace bamboo
