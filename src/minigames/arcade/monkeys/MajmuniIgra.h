#pragma once
// The rules of the monkeys game without drawing: the launcher's turn rate and its ramp, which shot
// is loaded next, what a landing pays and whether it ends the game, the missions a game reports,
// and the launcher winding down after the end. Score is the number of shots fired.
#include <functional>
#include <utility>
#include <vector>

namespace bamboo {

class MajmuniIgra {
 public:
  enum class Metak { Kolac, Bomba, Smanjivanje };
  enum Majmun { kGore = 0, kDole = 1 };

  static constexpr float kPocetnaBrzinaOkretanja = 130;
  static constexpr float kBrzinaTrcanja = 1.8f;
  static constexpr int kPocetnaBomba = 10, kPocetnoSmanjivanje = 15;
  // Missions: every monkey hit (a bomb too), the 30th hit of a game, the coins at the end.
  static constexpr int kMisijePogotka[] = {17, 50, 61};
  static constexpr int kMisija30Pogodaka = 7;
  static constexpr int kMisijeNovcica[] = {12, 55};
  static constexpr int kMisijeIgranja[] = {25, 42};

  // A uniform whole number from 0 to n - 1.
  using Kocka = std::function<int(int n)>;
  // (mission id, amount) pairs to report.
  using Misije = std::vector<std::pair<int, int>>;

  int brojMetkova = 0, scoreBroj = 0, coinsBroj = 0, brojPogodjenih = 0;
  // The number drawn at the last shot, 0 to 99: it decides whether the next shot is a bomb.
  int rand = 0;
  float brzinaOkretanja = kPocetnaBrzinaOkretanja;
  float brzinaMajmuna = 1;
  int verovatnocaBombe = kPocetnaBomba, verovatnocaSmanjivanja = kPocetnoSmanjivanje;
  bool aktivnaBomba = false, aktivnoSmanjivanje = false, blokirajPucanje = false;
  bool KretanjeMajmuna = false, krajIgre = false;
  // Stop-and-go of the monkeys, drawn after every shot from the 13th on.
  bool StartStopNivo = false;
  bool smanjen[2] = {false, false};
  // The music's pitch, raised at every tenth shot and back to 1 at the end.
  float visinaMuzike = 1;

  // The loaded shot: a bomb wins over a shrink shot.
  Metak Napunjen() const;
  // Fires the loaded shot (taps are blocked until it lands) and runs the ramp of that shot.
  struct Pucanj {
    Metak metak = Metak::Kolac;
    bool poceloTrcanje = false;  // the 10th shot: the monkeys start running
  };
  Pucanj Pucaj(const Kocka& kocka);
  // After a landing that goes on: taps free again and the next shot loaded.
  void Sledeci(const Kocka& kocka);

  struct Ishod {
    int novcici = 0;
    bool kraj = false;
    bool porastao = false, smanjio = false;
    Misije misije;
  };
  // The flying shot met the monkey.
  Ishod Pogodak(Majmun majmun, Metak metak);
  // The flying shot reached the border: a bomb pays 2, anything else ends the game.
  Ishod Granica(Metak metak);
  // The end sequence, once a game: false when it has already run. Reports the coins' missions.
  bool Zavrsi(Misije& misije);
  // After the end the launcher slows down to a stop.
  void Uspori(float dt);
};

}  // namespace bamboo
