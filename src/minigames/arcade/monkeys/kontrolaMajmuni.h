#pragma once
// The monkeys game on the object "GamePlay" (the play screen): a launcher in the middle turns
// clockwise at a rising rate and a tap anywhere but the pause button throws the loaded shot the
// way it points. A cake must hit a monkey (+1, +2 on a small one, which grows back), a shrink shot
// makes the monkey it hits small (+1), a bomb must miss both and reach the border (+2). A cake or
// shrink shot at the border, or a bomb on a monkey, ends the game. Score is the shots thrown.
//
// The scene's shared state lives in the class (the screens and the movers read it); the screen
// switcher puts it back at every scene start. `restart` survives the reload it asks for, so a
// restarted game skips the how-to card, and `StartStopNivo` keeps its last draw.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/arcade/monkeys/MajmuniIgra.h"

namespace bamboo {

class Camera;
class KretanjeBanana;
class TextMesh;
class kontrolaEkrana;
class kontrolaZvukaMajmuni;

class kontrolaMajmuni : public Component {
  BAMBOO_COMPONENT(kontrolaMajmuni)
 public:
  inline static MajmuniIgra igra;
  inline static bool tutorijal = false, pauza = false, restart = false, gamePlay = false;
  inline static bool prviUdario = false, zastaniStartStop = false, animacijaZaKrajIgre = false;
  // The frame the how-to card went away: its key or tap is not taken again by the game.
  inline static int64_t frejmTutorijala = -1;

  Camera* HudCamera = nullptr;
  GameObject *grafikaKuglaObicna = nullptr, *grafikaKuglaBomba = nullptr;
  KretanjeBanana* metak = nullptr;
  GameObject *MajmunGore = nullptr, *MajmunDole = nullptr, *sfera = nullptr, *pozNisana = nullptr;
  GameObject *efekatGore = nullptr, *efekatDole = nullptr, *dimGoreEfekat = nullptr, *dimDoleEfekat = nullptr;
  GameObject *shakeCamera = nullptr, *Hud = nullptr;
  TextMesh *HudScoreTXT = nullptr, *HudCoinsTXT = nullptr;
  kontrolaEkrana* upaliEkran = nullptr;
  kontrolaZvukaMajmuni* pustiZvuk = nullptr;
  // The launcher halts for a moment after a shot.
  bool stani = false;
  float ugao = 0;
  int smer = -1;
  std::string rez2dKamera, pom;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  static void RegisterMethods(auto& t) {
    t.Add("Pucaj", &kontrolaMajmuni::Pucaj);
    t.Add("UpaliPauzu", &kontrolaMajmuni::UpaliPauzu);
    t.Add("Nastavi", &kontrolaMajmuni::Nastavi);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void PodesiNaPocetku();
  void Pucaj();
  void Nastavi();
  // The flying shot entered the trigger of that object and lands there: a border or a monkey
  // count, any other trigger is a miss that only loads the next shot. True: put the shot away.
  bool Sleteo(const std::string& ime, MajmuniIgra::Metak vrsta);
  void ProveriKojiJeSledeciMetak();
  void Promasen();
  void KretanjeMajmunaAnim(bool on);
  void KrajIgreAnimacija();
  void UpaliPauzu();
  void OsveziTekstove();
  // The loaded ball's look and, for a bomb, the shake and its waiting sound.
  void PrikaziNapunjen();

 private:
  Routine OdskokMajmuna(GameObject* majmun);
  Routine AnimKrajIgre();
  bool PauzaPrikazana() const;
  void Prijavi(const MajmuniIgra::Misije& misije);
  void Zvuk(int n);

  TapPattern taps_;
};

}  // namespace bamboo
