#pragma once
// The kitchen's own part: the child drags a food or a potion from the plates to the pet's mouth.
// The pet opens its mouth when it will take it, shows it is full or unwilling otherwise, and
// refuses food outright while it needs the toilet. Dropped close enough to the mouth the item is
// eaten: the food meter rises by the food's energy and the other meters fall a little, or the
// potion acts; the plates take one unit off the stock. The room also turns the plates, lets the
// pet's eyes follow them, and reacts to taps and swipes on the pet's head.
//
// The shared room bar handles the room's buttons and calls PomeriLevo and PomeriDesno for the
// plate arrows; the pet's reactions are reached by name on "AnimationKontroler".
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaEnergija;
class KontrolaHraneNova;
class KontrolaZvuka;
class PodesavanjeModela;

class KuhinjaSoba : public Component {
  BAMBOO_COMPONENT(KuhinjaSoba)
 public:
  static constexpr float kDoUsta = 0.95f;  // a drop nearer than this to the mouth is eaten
  static constexpr int kUstaOtvorena = 500, kNeZeli = 400, kTanjiriUmoran = 300, kTanjiri = 200;
  static constexpr int kZvukNeZeli = 88;
  static constexpr float kKasnjenjeNeZeli = 0.2f;
  static constexpr float kPogledTanjiri = 7, kKrajPogleda = 0.12f, kKorakPogleda = 0.2f;

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  PodesavanjeModela* podModela = nullptr;
  GameObject* animacije = nullptr;  // "AnimationKontroler"
  Animator* avatarAnim = nullptr;
  KontrolaEnergija* energije = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  KontrolaHraneNova* kontrolaHrane = nullptr;
  std::vector<Animator*> tanjiriAnim;
  GameObject* efekatHrana = nullptr;
  GameObject* rukaZaHranu = nullptr;
  GameObject* pozicijaUsta = nullptr;
  std::vector<float> vrednostiPozicijeUsta;  // the mouth's local height by model size 1 to 5

  // --- drag state ---
  bool poceoHrana = false;
  GameObject* hranaJedna = nullptr;
  Vec3 pocetnaPozHrana;
  float razdaljinaOdUsta = 0;
  // --- head gesture ---
  bool PoceoGlava = false, PoceoSwipePrazno = false;
  Vec2 PozicijaMisPocetna, PozicijaMisKrajnja;
  float Sirina = 0;
  // --- look ---
  float PozicijaPogledaHranaTanjir = 0;
  bool lerpujPogled = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiModel();
  void PodesiPozicijuUsta();
  void PaliGasiTutorijal(bool pali);
  bool ProveriDaLiHoceiMozeDaJede() const;
  void PoceoJeHranu();
  void ZavrshioJeHranu();
  void PojeoHranuSaImenom(std::string ime);
  void SmanjiModelNaBaby();
  void PovecajModelnaAdult();
  void PomeriLevo() { Pomeri(true); }
  void PomeriDesno() { Pomeri(false); }
  void Glava();
  void KlikNa3DObjekat(std::string imeObjekta);

  // Moves the dragged item to the finger and turns the head after it.
  void Vuci(Vec2 ekran);

 private:
  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);
  void Pomeri(bool levo);
  void VratiHranu();
  void ZameniModel(int velicina);
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  void BrojAnimacije(int n);
  void Pogled(float vodoravno, float uspravno);

  std::string scenaIme_;
  bool pritisnuto_ = false;
  int64_t upaljenFrame_ = -1;
};

void KuhinjaSoba::RegisterMethods(auto& t) {
  using K = KuhinjaSoba;
  t.Add("PodesiModel", &K::PodesiModel);
  t.Add("PodesiPozicijuUsta", &K::PodesiPozicijuUsta);
  t.Add("PaliGasiTutorijal", &K::PaliGasiTutorijal);
  t.Add("PojeoHranuSaImenom", &K::PojeoHranuSaImenom);
  t.Add("SmanjiModelNaBaby", &K::SmanjiModelNaBaby);
  t.Add("PovecajModelnaAdult", &K::PovecajModelnaAdult);
  t.Add("PomeriLevo", &K::PomeriLevo);
  t.Add("PomeriDesno", &K::PomeriDesno);
  t.Add("Glava", &K::Glava);
  t.Add("KlikNa3DObjekat", &K::KlikNa3DObjekat);
}

}  // namespace bamboo
