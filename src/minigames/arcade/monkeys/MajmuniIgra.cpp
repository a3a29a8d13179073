/*
 * Holds one game's state and applies its rules. Pucaj fires, Pogodak or Granica settles the
 * landing, then Sledeci loads the next shot or Zavrsi ends the game. Random draws come from the
 * caller's Kocka, so given draws give a repeatable game.
 */
#include "minigames/arcade/monkeys/MajmuniIgra.h"

namespace bamboo {

MajmuniIgra::Metak MajmuniIgra::Napunjen() const {
  if (aktivnaBomba) return Metak::Bomba;
  return aktivnoSmanjivanje ? Metak::Smanjivanje : Metak::Kolac;
}

MajmuniIgra::Pucanj MajmuniIgra::Pucaj(const Kocka& kocka) {
  Pucanj p{Napunjen(), false};
  ++brojMetkova;
  ++scoreBroj;
  // Sledeci compares this draw with verovatnocaBombe: at 10, the numbers 0 to 9 load a bomb.
  rand = kocka(100);
  blokirajPucanje = true;
  const int n = brojMetkova;
  if (n % 10 == 0) visinaMuzike += 0.01f;
  // The growth compounds: 130 becomes 145.6 at shot 5 and about 163 at shot 10.
  if (n % 5 == 0) brzinaOkretanja *= 1.12f;
  if (n == 10) {
    brzinaMajmuna = kBrzinaTrcanja;
    KretanjeMajmuna = true;
    p.poceloTrcanje = true;
  }
  // First true at shot 25, where 1.8 becomes 1.98.
  if (n > 20 && n % 5 == 0) brzinaMajmuna *= 1.1f;
  return p;
}

void MajmuniIgra::Sledeci(const Kocka& kocka) {
  aktivnaBomba = aktivnoSmanjivanje = blokirajPucanje = false;
  if (rand < verovatnocaBombe) aktivnaBomba = true;
  if (brojMetkova > 12) {
    aktivnoSmanjivanje = kocka(100) < verovatnocaSmanjivanja;
    StartStopNivo = kocka(100) < verovatnocaSmanjivanja;
  }
}

MajmuniIgra::Ishod MajmuniIgra::Pogodak(Majmun majmun, Metak metak) {
  Ishod i;
  for (int id : kMisijePogotka) i.misije.emplace_back(id, 1);
  if (++brojPogodjenih == 30) i.misije.emplace_back(kMisija30Pogodaka, 1);
  // A reference, so the cases below change the stored size: a Kolac on a shrunken monkey pays 2
  // and restores it, and the next pays 1.
  bool& mali = smanjen[majmun];
  switch (metak) {
    case Metak::Bomba:
      i.kraj = true;
      break;
    case Metak::Smanjivanje:
      i.novcici = 1;
      i.smanjio = !mali;
      mali = true;
      break;
    case Metak::Kolac:
      i.novcici = mali ? 2 : 1;
      i.porastao = mali;
      mali = false;
      break;
  }
  coinsBroj += i.novcici;
  return i;
}

MajmuniIgra::Ishod MajmuniIgra::Granica(Metak metak) {
  Ishod i;
  if (metak == Metak::Bomba) {
    i.novcici = 2;
    coinsBroj += 2;
  } else {
    i.kraj = true;
  }
  return i;
}

bool MajmuniIgra::Zavrsi(Misije& misije) {
  if (krajIgre) return false;
  krajIgre = true;
  KretanjeMajmuna = false;
  visinaMuzike = 1;
  for (int id : kMisijeNovcica) misije.emplace_back(id, coinsBroj);
  return true;
}

void MajmuniIgra::Uspori(float dt) {
  if (!krajIgre || brzinaOkretanja <= 0) return;
  brzinaOkretanja += dt * brzinaOkretanja * -5;
  // A long frame overshoots: 0.3 s takes 195 from 130, so the result is clamped to 0.
  if (brzinaOkretanja < 0) brzinaOkretanja = 0;
}

}  // namespace bamboo
