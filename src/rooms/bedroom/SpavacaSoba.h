#pragma once
// The bedroom's own part: the bedside lamp, putting the pet to bed and waking it, and finding it
// asleep (or rested) when the room is shown again, in this run or after a restart.
//
// Switching the lamp off puts a tired pet to sleep: the room goes dark, the stored marker
// "OstavljenDaSpava" becomes "da", the room's buttons lock, the sleep timer opens its dialog and,
// 3 s later, stars float over the bed. A pet that is rested or needs the toilet does not sleep:
// the room only goes dark and an advert break is asked for. Switching the lamp on wakes it, too
// early below 10 sleep points. The needs controller wakes it when the meter is full, and the sleep
// dialogs after a skip.
//
// It sits on the bedroom's HUD part ("3SobaSpavaca2d"), before the room's button bar, so that its
// entry runs first; the bar handles the buttons, the room marker, the decoration badge and the
// wheel check, and hears of the lock through `PodesiOnemoguciKlik`. The bedroom's decorating screen
// shows the drawn room without this part. The pet's reactions go by name to
// "AnimationKontroler"; a missing receiver is logged.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Camera;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaTajmeraSpavanje;
class KontrolaZvuka;
class PodesavanjeModela;
class SobaBar;

class SpavacaSoba : public Component {
  BAMBOO_COMPONENT(SpavacaSoba)
 public:
  static constexpr int kZvukGasi = 11, kZvukPali = 12;
  static constexpr int kBubbleReklama = 4;
  static constexpr float kDoZvezdica = 3;
  static constexpr float kPunSan = 100, kUmoran = 10;
  static constexpr const char* kKljuc = "OstavljenDaSpava";
  static constexpr const char* kLampa = "Lampe";
  // The little timer that brings the sleep dialog back once it was closed over a sleeping pet.
  static constexpr const char* kTajmerDugme = "SleepTajmerDugme";

  // --- scene references ---
  PodesavanjeModela* podModel = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  KontrolaEnergija* energije = nullptr;
  KontrolaTajmeraSpavanje* kontrolaTajmeraSpavanje = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* zvuci = nullptr;
  SobaBar* sobaBar = nullptr;
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  GameObject* zvezdiceSpavanje = nullptr;
  GameObject* spinDugme = nullptr;
  GameObject* svetloOci1 = nullptr;
  GameObject* svetloOci2 = nullptr;
  GameObject* rukaZaLampu = nullptr;
  GameObject* tajmerDugme = nullptr;
  GameObject* sjajLampe = nullptr;  // the lamp's glow, shown while the light is on
  // Every shape under it takes the face paint's colour of the light.
  GameObject* facePaintMat = nullptr;
  Color regularFacePaint{1, 1, 1, 1};
  Color darkFacePaint{0.55f, 0.55f, 0.75f, 1};
  // The scene's ambient light with the lamp on and off: dark and blue, never black.
  Color svetlo{1, 1, 1, 1};
  Color mrak{0.42f, 0.46f, 0.72f, 1};

  // --- state ---
  bool UgasenoSvetlo = false;
  bool OnemoguciKlik = false;
  bool proveravajNativeInterstitial = false;
  double t = 0;
  std::string rez2dKamera, rez3dKamera, pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // --- operations ---
  void ProbudiAvataraKadJeEnergijaPuna();
  void ProbudiAvataraKadPopijePotion();
  void Probudjen();
  void UgasiBubble();
  void PodesiModel();
  void ProveriSpavanje();
  void Lampa();
  void UpaliBubble();
  void KlikNa3DObjekat(std::string imeObjekta);
  void OtvoriExternuIgru(std::string paket);

  // The package of a 3D app sign of the room, "" for another name.
  static std::string_view PaketZa(std::string_view ime);

 private:
  Routine Zaspi();
  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);
  void Svetlo();
  void Mrak();
  void FacePaint(Color c);
  void Zvezdice(bool pali);
  void Tajmer(bool pali);
  void Zakljucaj(bool da);
  void Spin(bool pali);
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  void Zvuk(int n);
  float San() const;

  bool pritisnuto_ = false;
  int64_t upaljenFrame_ = -1;
};

void SpavacaSoba::RegisterMethods(auto& t) {
  using S = SpavacaSoba;
  t.Add("ProbudiAvataraKadJeEnergijaPuna", &S::ProbudiAvataraKadJeEnergijaPuna);
  t.Add("ProbudiAvataraKadPopijePotion", &S::ProbudiAvataraKadPopijePotion);
  t.Add("UgasiBubble", &S::UgasiBubble);
  t.Add("PodesiModel", &S::PodesiModel);
  t.Add("ProveriSpavanje", &S::ProveriSpavanje);
  t.Add("Lampa", &S::Lampa);
  t.Add("UpaliBubble", &S::UpaliBubble);
  t.Add("KlikNa3DObjekat", &S::KlikNa3DObjekat);
  t.Add("OtvoriExternuIgru", &S::OtvoriExternuIgru);
}

}  // namespace bamboo
