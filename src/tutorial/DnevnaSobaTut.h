#pragma once
// The tutorial's living room, on its HUD object: the first step. Touching the pet's belly or head
// tickles it and starts the petting refill, which moves the tutorial on 3 s later however quickly
// the finger lifts; once the meter is full a touch does nothing. The kitchen button (shown from
// step 2) opens the kitchen, the skip button and the Back key skip. The easel's canvas shows the
// last picture the coloring pages saved, read only from a PNG file inside the data folder.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class KontrolaZvuka;
class PodesavanjeModela;

class DnevnaSobaTut : public Component {
  BAMBOO_COMPONENT(DnevnaSobaTut)
 public:
  static constexpr const char* kKljucSlike = "PutanjaSlikeZaKonzolu";
  static constexpr const char* kPodrazumevanaSlika = "ResourcesColoring/Default/0";
  static constexpr const char* kTeksturaPlatna = "TutorijalPlatno";
  static constexpr int kVelicinaPrazne = 512;

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  KontrolaProtokaKrozEkraneTut* kontrolaProtokaKrozEkrane = nullptr;
  KontrolaAnimacijaTut* animacije = nullptr;
  KontrolaEnergijaTut* energije = nullptr;
  PodesavanjeModela* podModela = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  GameObject* AktivnoDugmeZaSobu = nullptr;
  GameObject* BubbleMazenja = nullptr;
  GameObject* platno = nullptr;  // carries a MeshRenderer

  // --- touch state ---
  std::string rez2dKamera, rez3dKamera, pom;
  bool OnemoguciKlik = false;
  bool PoceoStomak = false;
  Vec2 PozicijaMisPocetna, PozicijaMisKrajnja;
  float Sirina = 0;
  bool pritisnuto = false;  // the press of this touch was seen here

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PoceoStomakGolicanje();
  void ZavrsiStomakGolicanje();
  void PodesiSlikuNaPlatnu();
  void KlikNa2DObjekat(std::string imeObjekta);
  void KlikNa3DObjekat(std::string) {}

  // The file a stored canvas path names, relative to the data folder, when the path is a file
  // inside that folder (`koren`); empty otherwise. Links are followed before the test.
  static std::string PutanjaUFolderu(const std::string& putanja, const std::string& koren);

 private:
  void Pritisak();
  void Otpustanje();
  // The canvas shows this picture; false when nothing could be shown.
  bool PostaviSliku(const std::string& tekstura);
  void PraznaSlika();
};

void DnevnaSobaTut::RegisterMethods(auto& t) {
  t.Add("PoceoStomakGolicanje", &DnevnaSobaTut::PoceoStomakGolicanje);
  t.Add("ZavrsiStomakGolicanje", &DnevnaSobaTut::ZavrsiStomakGolicanje);
  t.Add("PodesiSlikuNaPlatnu", &DnevnaSobaTut::PodesiSlikuNaPlatnu);
  t.Add("KlikNa2DObjekat", &DnevnaSobaTut::KlikNa2DObjekat);
  t.Add("KlikNa3DObjekat", &DnevnaSobaTut::KlikNa3DObjekat);
}

}  // namespace bamboo
