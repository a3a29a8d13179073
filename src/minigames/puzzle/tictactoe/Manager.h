#pragma once
// Tic-tac-toe against the bot, on the object "Singleplayer". The player always places the 0 mark
// and taps the cells "Polje0" to "Polje8"; half a second later the bot answers. A line or a full
// board ends the game in the result message ("Poruka") with its OK button ("OKDugme"), which starts
// the next game at the same difficulty and asks for an interstitial. A win pays 2, 3 or 5 coins at
// Easy, Medium and Expert straight into "brojKoina" (never past the wallet's cap); every result
// counts in the fifteen single-player keys. The bot opens the game after one it won, and
// otherwise 30 % of the games.
//
// Buttons: the difficulty tabs "Easy", "Medium", "Expert" (a new game at once, dropping the game in
// progress and the bot's pending move), "2PL" (the two-player controller), "ExitDugme" (the exit
// loader), "PauseDugme" (the pause panel 0.05 s later) and the panel's "ResumeDugme" /
// "ResumeDugme1", "RestartDugme" (the scene again) and "SoundOnOffDugme" (the shared sound switch).
#include <array>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/tictactoe/IksOksTabla.h"

namespace bamboo {

class AudioSource;
class Camera;
class TextMesh;

class Manager : public Component {
  BAMBOO_COMPONENT(Manager)
 public:
  // How long the bot thinks before its mark, and how long the bot's win sounds before its message.
  static constexpr double kBotMisli = 0.5;
  static constexpr double kPauzaPreBotPoruke = 1.0;
  static constexpr double kKasnjenjePauze = 0.05;

  bool mozeDaIgra = true;
  int Tezina = IksOksTabla::kEasy;
  int brojPoteza = 0;
  bool BotPobedio = false;
  std::string rez, pom;
  // The counts: [group][result], group 0 all, 1 to 4 the difficulties (IksOksStatistika).
  std::array<std::array<int, 3>, 5> statistika{};
  // Wins at Easy and at Medium in this visit (never stored).
  int brojPobeda = 0;
  int brojPobedaMediumMod = 0;

  AudioSource *zvukPotez = nullptr, *zvukPobedioSi = nullptr, *zvukIzgubioSi = nullptr, *DugmeZvuk = nullptr;
  AudioSource *ZvukEasy = nullptr, *ZvukMedium = nullptr, *ZvukHard = nullptr;
  GameObject *Poruka = nullptr, *PobedioText = nullptr, *NereshenoText = nullptr, *PorukaX = nullptr, *PorukaY = nullptr;
  GameObject* WonCoins = nullptr;
  TextMesh *porukaCoins = nullptr, *ukupnoCoins = nullptr;
  std::vector<GameObject*> tabovi;
  GameObject *GornjiSingle = nullptr, *GornjiMulti = nullptr, *Multiplayer = nullptr;
  GameObject *pauzaDialog = nullptr, *loader = nullptr;
  Camera* mainCamera = nullptr;
  std::vector<GameObject*> Linije, PoljaXPolja, PoljaYPolja;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Resetuj", &Manager::Resetuj);
    t.Add("UcitajStatistiku", &Manager::UcitajStatistiku);
    t.Add("SacuvajStatistiku", &Manager::SacuvajStatistiku);
    t.Add("ResetujStatistiku", &Manager::ResetujStatistiku);
    t.Add("NastaviIgru", &Manager::NastaviIgru);
    t.Add("PostaviTezinu", &Manager::PostaviTezinu);
    t.Add("KlikNa2DObjekat", &Manager::KlikNa2DObjekat);
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  void Unesi(int polje, int igrac);
  void BotIgra();
  bool ProveriKrajIgre(int vrednost);
  void PromeniPolja();
  void SacekajIResetuj(float t, int rez);
  void NastaviIgru();
  void Resetuj(int tez);
  void UcitajStatistiku();
  void SacuvajStatistiku();
  void ResetujStatistiku();
  void PostaviTezinu(int pom);

  const IksOksTabla& tabla() const { return tabla_; }
  IksOksTabla& tabla() { return tabla_; }
  // A bot move is waiting for its half second.
  bool botNaPotezu() const { return IsRoutineRunning("BotPotez"); }

 private:
  Routine BotPotez();
  Routine Rezultat(float t, int rez);
  Routine Pauza();
  void Klik(AudioSource* zvuk);
  // Drops the bot's pending move (a tab, a mode button): the board is the player's again.
  void OtkaziBotPotez();
  void PrikaziPoruku(bool pobedio, bool nereseno, bool x, bool y);
  void PrijaviMisiju(int id, int kolicina);
  IksOksTabla::Kocka Kocka();

  IksOksTabla tabla_;
  TapPattern taps_;
};

}  // namespace bamboo
