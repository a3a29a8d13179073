#pragma once
// Tic-tac-toe for two players on one device, on the object "Multiplayer": X and O tap the cells
// in turn; a line or a full board shows the result message, and its OK button ("OKDugme") starts
// the next game, opened by the player who did not place the last mark. X's wins, O's wins and the
// draws are shown in the top bar and kept in "brojPobedaXMulti", "brojPobedaOMulti" and
// "brojNeresenoMulti". No coins. "1PL" goes back to the bot at Easy; "ExitDugme" leaves.
//
// The pause panel, which only the Back key opens in this mode, answers here too: its continue,
// play-again and sound buttons work as they do against the bot.
#include <array>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/tictactoe/IksOksTabla.h"

namespace bamboo {

class AudioSource;
class TextMesh;

class Manager2P : public Component {
  BAMBOO_COMPONENT(Manager2P)
 public:
  int brojPoteza = 0;
  // X is to move.
  bool Igrac1 = false;
  // A result is shown: the cells take no taps until the next game is set up.
  bool zakljucano = false;
  std::string rez, pom;
  int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;

  AudioSource *zvukPotez = nullptr, *DugmeZvuk = nullptr;
  GameObject *Poruka = nullptr, *PobedioText = nullptr, *NereshenoText = nullptr, *PorukaX = nullptr, *PorukaY = nullptr;
  std::vector<GameObject*> Linije, PoljaXPolja, PoljaYPolja;
  GameObject *TurnZnakX = nullptr, *TurnZnakY = nullptr;
  std::vector<TextMesh*> Rezultati;
  GameObject *GornjiMulti = nullptr, *SingleGornji = nullptr, *Singleplayer = nullptr, *loader = nullptr;
  GameObject* pauzaDialog = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Resetuj", &Manager2P::Resetuj);
    t.Add("UcitajStatistiku", &Manager2P::UcitajStatistiku);
    t.Add("SacuvajStatistiku", &Manager2P::SacuvajStatistiku);
    t.Add("NastaviIgru", &Manager2P::NastaviIgru);
    t.Add("KlikNa2DObjekat", &Manager2P::KlikNa2DObjekat);
  }

  void Start() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);
  void Unesi(int polje, int igrac);
  bool ProveriKrajIgre(int vrednost);
  void PromeniPolja();
  void SacekajIResetuj(float t, int rez);
  void NastaviIgru();
  void Resetuj(int tez);
  void UcitajStatistiku();
  void SacuvajStatistiku();

  const IksOksTabla& tabla() const { return tabla_; }

 private:
  void PrikaziRezultate();
  void PrikaziRed();

  IksOksTabla tabla_;
  TapPattern taps_;
};

}  // namespace bamboo
