#pragma once
// The tutorial's toilet, on its HUD object: a timed visit that needs no input. The pet sits down
// with a newspaper and pees while its toilet meter fills, gets up relieved 6.9 s later and, 3.3 s
// after that, goes back to the bathroom tired (step 7). The door starts shut; meanwhile the child
// may swing it open on its hinge by dragging it (271 to 359 degrees); released, it stays where it
// is until the toilet is shown again. The toilet does not read the Back key.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;
class PodesavanjeModela;

class klonjaSobaTut : public Component {
  BAMBOO_COMPONENT(klonjaSobaTut)
 public:
  static constexpr double kPisanje = 6.9, kPosle = 3.3;
  // The hinge's angle with the door shut, one degree below the range a drag swings it through.
  static constexpr float kVrataZatvorena = 270, kVrataMin = 271, kVrataMax = 359;
  static constexpr float kVrataPoPikselu = 0.5f;

  // --- scene references ---
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkraneTut* kontrolaProtoka = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  KontrolaEnergijaTut* energije = nullptr;
  PodesavanjeModela* podModela = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* senkaModela = nullptr;
  GameObject* vrataPivot = nullptr;
  Animator* vrataWCAnimator = nullptr;  // optional: only the door animation hook uses it

  // --- door state ---
  float pocRotVrata = 0;
  bool uhvatioVrata = false;
  bool blokirajOtvaranjeVrata = false;
  Vec2 PozicijaMisPocetna, PozicijaMisKrajnja, PozicijaMisTrenutna;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiModel(bool malaNuzda);
  void ResetujPozicjuVrata();
  // Not part of the visit: a hook for the scene (the door's own animation, shut and open again).
  void VrataWcAnimacija();

  // The hinge angle for a drag: from the angle at the press, half a degree per pixel of distance
  // from the press point, down when the finger is to the right of it and up otherwise.
  static float UgaoVrata(float pocetni, Vec2 pritisak, Vec2 prst);

 private:
  Routine Sekvenca();
  Routine AnimacijaVrata();
};

void klonjaSobaTut::RegisterMethods(auto& t) {
  t.Add("PodesiModel", &klonjaSobaTut::PodesiModel);
  t.Add("ResetujPozicjuVrata", &klonjaSobaTut::ResetujPozicjuVrata);
  t.Add("VrataWcAnimacija", &klonjaSobaTut::VrataWcAnimacija);
}

}  // namespace bamboo
