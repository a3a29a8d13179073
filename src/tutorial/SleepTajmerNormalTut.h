#pragma once
// The tutorial's sleep dialog, over the sleeping bedroom: a real countdown from one hour
// ("01:00:00", then "59:59") and the diamond button, which in the tutorial costs nothing. Its tap
// runs the skip: for 3 s the card gives way to a fast countdown from 5 minutes at 100 s a second
// among sparkles, then the sleep meter fills and the pet wakes, which closes the dialog. A tap
// anywhere else makes the button flash for 5 s. While the dialog is up, Back does nothing.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaZvuka;
class TextMesh;

class SleepTajmerNormalTut : public Component {
  BAMBOO_COMPONENT(SleepTajmerNormalTut)
 public:
  static constexpr float kPravoVreme = 3600;
  static constexpr float kLaznoVreme = 300, kKorakSkipa = 100;
  static constexpr double kTrajanjeSkipa = 3, kTrajanjeBljeska = 5;
  static constexpr int kZvukSkip = 183;

  float vremePravo = kPravoVreme;
  float vremePunjenjaSec = 0;
  float korak = 300;
  bool upaliTajmer = false;
  GameObject* ceoEkran = nullptr;
  GameObject* skipEfekat = nullptr;
  GameObject* pravoVremeDoKraja = nullptr;
  GameObject* laznoVremeDoKraja = nullptr;
  TextMesh* pravoVremeText = nullptr;
  TextMesh* laznoVremeText = nullptr;
  GameObject* dugmeEfektKruzni = nullptr;
  GameObject* dugmeEfektBljesak = nullptr;
  Camera* HudCamera = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  KontrolaEnergijaTut* energije = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  std::string rez2dKamera, pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string imeObjekta);
  void SkipovaoSpavanje();

  // A countdown as the dialog shows it: rounded up to whole seconds, "mm:ss" below an hour and
  // "hh:mm:ss" from an hour on; nothing below 0 ("00:00").
  static std::string Vreme(float sekunde);

 private:
  Routine Skip();
  Routine Bljesak();
  bool pritisnuto_ = false;
};

void SleepTajmerNormalTut::RegisterMethods(auto& t) {
  t.Add("KlikNa2DObjekat", &SleepTajmerNormalTut::KlikNa2DObjekat);
  t.Add("SkipovaoSpavanje", &SleepTajmerNormalTut::SkipovaoSpavanje);
}

}  // namespace bamboo
