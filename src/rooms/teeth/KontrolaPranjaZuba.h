#pragma once
// The teeth game of room 12: a close-up of the pet's open mouth with a toothbrush in a cup on the
// left and a suction tool in a cup on the right. A visit with dirty teeth (the teeth meter below 20
// at entry) starts with food bits between the teeth and a dirt tint over them: the suction tool
// pulls the bits into its tip, then the brush scrubs (foam, a speed-gated scrubbing sound, tilts
// by where it is) and every fifth contact frame on a mouth zone cleans a little, until the teeth
// shine. The last bit pays 10 coins once per house scene, the finished brushing 10 coins once per
// visit; progress goes into the pet's teeth meter as it happens.
//
// It sits on the object "KontrolaPranja" in the room's 3D part (the food bits report there by that
// name). The tools and the mouth live around world x 100, seen by the room's own camera, which is
// the camera given here: the drag boxes and tilt bands below are in that world.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Quaternion.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class Komunikacija;
class KontrolaAnimacija;
class KontrolaZvuka;

class KontrolaPranjaZuba : public Component {
  BAMBOO_COMPONENT(KontrolaPranjaZuba)
 public:
  static constexpr const char* kObjectName = "KontrolaPranja";
  static constexpr const char* kKljucZubi = "trenutnaVrednostCistoceZuba";
  static constexpr int kPunaCistoca = 35;
  static constexpr int kPragPrljavih = 20;  // a meter below this at entry makes a dirty visit
  static constexpr int kKorakCistoce = 2;
  static constexpr int kNagrada = 10;
  static constexpr int kZvukCetkanje = 185, kZvukSisaljka = 186, kZvukNaznaka = 184, kZvukIzlaz = 0;
  static constexpr float kDubinaAlata = -8;    // world depth of a held tool
  static constexpr float kDubinaPrsta = 17;    // depth of the finger's conversion to the world
  static constexpr double kPauzaZvuka = 0.25;  // the scrubbing sound is stopped at most this often
  static constexpr double kCekanjeNaznake = 3;

  // The drag boxes of the two tools (world x and y, open intervals).
  struct Okvir {
    float xMin, xMax, yMin, yMax;
    bool Sadrzi(Vec3 p) const { return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax; }
  };
  static constexpr Okvir kOkvirCetkice{99, 102, -2.6f, -0.5f};
  static constexpr Okvir kOkvirSisaljke{98, 102, -4.6f, -0.5f};

  // The brush's tilt (raw, unnormalised quaternion components) for its world x and local height.
  static Quaternion NagibCetkice(float svetX, float lokalY);

  // A mouth zone: the foam blob's scale range and where it moves.
  struct Zona {
    const char* ime;
    float skalaMin, skalaMax;
    bool veciZaVelikiModel;
    Vec3 pomak;  // y and depth change
  };
  // The six scoring zones; null for any other name.
  static const Zona* NadjiZonu(const std::string& ime);

  // --- scene references ---
  KontrolaAnimacija* animacijePranjeZuba = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  KontrolaZvuka* kojiZvuk = nullptr;
  Camera* HudCamera = nullptr;
  GameObject* CetkicaCelaTransform = nullptr;
  GameObject* SisaljkaCelaTransform = nullptr;  // its first child is the movable head
  GameObject* vrhCetkice = nullptr;
  GameObject* vrhSisaljke = nullptr;
  GameObject* pozicijaUsta = nullptr;
  GameObject* okoLevoOriginal = nullptr;
  GameObject* okoDesnoOriginal = nullptr;
  GameObject* okoLevo = nullptr;  // the eyes that follow a held tool (their first child is the pupil)
  GameObject* okoDesno = nullptr;
  std::vector<GameObject*> komadiciHrane;
  GameObject* strokaMaterijal = nullptr;  // every shape under it carries the dirt in its alpha
  GameObject* penaPasta = nullptr;        // one foam blob (kept switched off)
  GameObject* drzacPene = nullptr;
  GameObject* Hand = nullptr;
  GameObject* HandSisaljka = nullptr;
  Animator* sisaljkaAnimator = nullptr;
  GameObject* efekatSisaljke = nullptr;
  GameObject* efekatKadOpereZube = nullptr;
  GameObject* novcicEfekat = nullptr;
  float blizinaLookAt = 1;
  bool velikiModel = false;
  float polumerZenice = 0.09f;  // how far a following pupil moves from the eye's centre

  // --- state ---
  bool UzeoCetkicu = false, UzeoSisaljku = false;
  int cistoca = kPunaCistoca;
  // The teeth meter when the visit began: the room never writes a lower one.
  int zubiNaUlazu = kPunaCistoca;
  bool prljaviSuMuZubi = false;
  int brojac = 0;
  float brzinaKretanja = 0;
  float granica = 0.5f;
  bool prekoGranice = false;
  double vremePoslednjegZvukaCetkice = -0.1;
  bool prviPutSisaljka = true;
  bool dodajNovcicPoslePranja = false;
  Vec3 pocetRot, pocetRotSisaljka;  // Euler angles
  Vec3 pocPozCetkice{-0.07559907f, 0.100782f, 0.5042727f};
  Vec3 pocPozSisaljke{0.01692927f, 0.06528527f, 0.5081598f};
  Color pomocnaBoja{1, 1, 1, 1};
  double timeStep = 5;
  Komunikacija* kom = nullptr;
  std::string rez2dKamera;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    using K = KontrolaPranjaZuba;
    t.Add("PrikaziDaSuCistiZubiIPustiZvuk", &K::PrikaziDaSuCistiZubiIPustiZvuk);
    t.Add("ProveriKomadice", &K::ProveriKomadice);
    t.Add("ProveriKomadiceOpet", &K::ProveriKomadiceOpet);
  }
  void InspectExtra(nlohmann::json& out) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool DaLiJeZavrsioPranjeZuba() const;
  bool DaLiSisaljka() const;
  void PrikaziDaSuCistiZubiIPustiZvuk();
  void ProveriKomadice();
  void ProveriKomadiceOpet();

  // One frame of the finger, as Update runs it (tests call them directly).
  void Pritisak(Vec2 ekran);
  void VuciCetkicu(Vec2 ekran);
  void VuciSisaljku(Vec2 ekran);
  void Pusti();
  // One contact frame of a tool tip on the named collider.
  void DodirCetkice(const std::string& imeKolidera);
  void DodirSisaljke(GameObject* pogodjen);
  // A scoring contact of the brush on a mouth zone.
  void PogodjeniZubi();

  int brojPena() const;

 private:
  void DodajNovcice();
  void PodesiTint(float alfa);
  // The dirt's colour as it is drawn now (its alpha is replaced by the tint).
  Color BojaPrljavstine() const;
  void PrikaziOci(bool prate);
  void GledajU(Vec3 cilj);
  void ZaustaviNaznakuAlata();
  void VratiAlateKuci();
  void UnistiPenu();
  void Zvuk(int n);
  void ZaustaviZvuk(int n);
  void Usta(GameObject* vrh);
  void PokreniRutinu(const char* ime, Routine r);
  Routine RasporedRuke();
  Routine AnimirajCetkicuEnum(double sekundi);

  int64_t upaljenFrame_ = -1;
  Quaternion nagib_;
};

}  // namespace bamboo
