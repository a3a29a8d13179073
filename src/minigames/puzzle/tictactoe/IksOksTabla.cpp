/*
 * Chooses the bot's move on the board held in Stanje and reads lines and field names. BotIgra
 * tries its steps from strongest to weakest; each returns the field it took or -1, and the first
 * success ends the turn. Chance decides whether a step is attempted, and all moves are written
 * through Stavi.
 */
#include "minigames/puzzle/tictactoe/IksOksTabla.h"

#include <charconv>
#include <vector>

namespace bamboo {

namespace {

// Below these draws (0 to 99) a step gives up: attack, defence, centre, corner or edge; a
// negative threshold never gives up, and 101 means the step is not tried at that difficulty.
struct Pragovi {
  int napad, odbrana, centar, ugao;
};
constexpr int kNikad = -1, kNePokusava = 101;

// A threshold equals the percentage of draws that give up: 40 drops the step for 0 to 39.
Pragovi PragoviZa(int tezina) {
  switch (tezina) {
    case IksOksTabla::kEasy: return {40, 40, kNePokusava, kNePokusava};
    case IksOksTabla::kMedium: return {20, 20, 30, kNePokusava};
    case IksOksTabla::kHard: return {10, 10, 10, 10};
    default: return {kNikad, kNikad, 10, kNikad};
  }
}

// Draws r and answers whether the step gives up.
bool Odustaje(int prag, const IksOksTabla::Kocka& kocka, int* r = nullptr) {
  const int v = kocka(100);
  if (r) *r = v;
  return v < prag;
}

}  // namespace

// Returns the line's index in kLinije; asked for kPrazno, it would report an empty line.
int IksOksTabla::PunaLinija(int vrednost) const {
  for (size_t i = 0; i < kLinije.size(); ++i) {
    const auto& l = kLinije[i];
    if (Stanje[l[0]] == vrednost && Stanje[l[1]] == vrednost && Stanje[l[2]] == vrednost) return static_cast<int>(i);
  }
  return -1;
}

int IksOksTabla::DvaU(int ko) const {
  for (int i : kRedPregleda) {
    int zbir = 0, prazno = -1;
    for (int p : kLinije[i]) {
      if (Stanje[p] == ko)
        ++zbir;
      else if (Stanje[p] == kPrazno)
        prazno = p;
      else
        --zbir;
    }
    // Own marks add 1, the other side's take 1 away: two own and an empty field make 2, two own
    // and one foreign make 1.
    if (zbir == 2 && prazno >= 0) return prazno;
  }
  return -1;
}

int IksOksTabla::Stavi(int polje) {
  // PlayAttack and PlayDefence pass on DvaU's -1 directly, so Prazno has to refuse numbers off the
  // board.
  if (!Prazno(polje)) return -1;
  Stanje[polje] = kBot;
  return polje;
}

int IksOksTabla::PlayAttack(int tezina, const Kocka& kocka) {
  if (Odustaje(PragoviZa(tezina).napad, kocka)) return -1;
  return Stavi(DvaU(kBot));
}

int IksOksTabla::PlayDefence(int tezina, const Kocka& kocka) {
  if (Odustaje(PragoviZa(tezina).odbrana, kocka)) return -1;
  return Stavi(DvaU(kIgrac));
}

int IksOksTabla::PlayCenter(int tezina, const Kocka& kocka) {
  if (Odustaje(PragoviZa(tezina).centar, kocka)) return -1;
  return Stavi(4);
}

int IksOksTabla::PlayDiagonal(int tezina, const Kocka& kocka) {
  int r = 0;
  if (Odustaje(PragoviZa(tezina).ugao, kocka, &r)) return -1;
  const bool dijagonala = (Stanje[0] == kIgrac && Stanje[8] == kIgrac) || (Stanje[2] == kIgrac && Stanje[6] == kIgrac);
  // The same draw decides twice: on Hard 0 to 9 give up, 10 to 30 still take a corner and 31 to 99
  // an edge.
  if (dijagonala && r >= 31) {
    // Against two opposite corners a corner loses: an edge forces the player to answer.
    for (int p : {1, 3, 5, 7})
      if (Prazno(p)) return Stavi(p);
    return -1;
  }
  for (int p : {8, 2, 6, 0}) {
    // Corner 8 is passed over when the player holds the neighbouring edge 5.
    if (p == 8 && Stanje[5] == kIgrac) continue;
    if (Prazno(p)) return Stavi(p);
  }
  return -1;
}

int IksOksTabla::PlayRandom(const Kocka& kocka) {
  std::vector<int> prazna;
  for (int p = 0; p < 9; ++p)
    if (Stanje[p] == kPrazno) prazna.push_back(p);
  // A full board ends here, before a draw from zero fields.
  if (prazna.empty()) return -1;
  return Stavi(prazna[kocka(static_cast<int>(prazna.size()))]);
}

int IksOksTabla::BotIgra(int tezina, const Kocka& kocka) {
  int polje = PlayAttack(tezina, kocka);
  if (polje < 0) polje = PlayDefence(tezina, kocka);
  if (polje < 0 && tezina >= kMedium) polje = PlayCenter(tezina, kocka);
  if (polje < 0 && tezina >= kHard) polje = PlayDiagonal(tezina, kocka);
  if (polje < 0) polje = PlayRandom(kocka);
  return polje;
}

int IksOksTabla::BrojPolja(std::string_view ime) {
  constexpr std::string_view kPolje = "Polje";
  if (ime.size() <= kPolje.size() || ime.substr(0, kPolje.size()) != kPolje) return -1;
  int n = -1;
  const char* kraj = ime.data() + ime.size();
  auto [p, ec] = std::from_chars(ime.data() + kPolje.size(), kraj, n);
  // "Polje4" gives 4; "Polje12" and "Polje4x" give -1.
  if (ec != std::errc() || p != kraj || n < 0 || n > 8) return -1;
  return n;
}

int IksOksTabla::Novcici(int tezina) {
  switch (tezina) {
    case kEasy: return 2;
    case kMedium: return 3;
    case kHard: return 4;
    case kExpert: return 5;
    default: return 0;
  }
}

}  // namespace bamboo
