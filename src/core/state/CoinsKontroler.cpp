#include "core/state/CoinsKontroler.h"

#include <cstdint>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CoinsKontroler);

// Sums in 64 bits, so a large credit caps instead of wrapping into a negative balance.
int CoinsKontroler::Credit(int balance, int amount) {
  const int64_t sum = int64_t(balance) + amount;
  return sum > kMaksimum ? kMaksimum : int(sum);
}

void CoinsKontroler::UcitajIzMemorije() {
  Konstante::brojKoina = KeyStore::GetInt("brojKoina", kPocetniKoini);
  Konstante::brojDijamanata = KeyStore::GetInt("brojDijamanata", kPocetniDijamanti);
}

void CoinsKontroler::PrikaziOdmah() {
  trenutnoPrikazanBrojKoina = Konstante::brojKoina;
  trenutnoPrikazanBrojDijamanta = Konstante::brojDijamanata;
}

void CoinsKontroler::Awake() { UcitajIzMemorije(); }

void CoinsKontroler::Start() {
  PrikaziOdmah();
  pauza = true;
}

int CoinsKontroler::KorakPrikaza(int prikazan, int stvaran) {
  if (prikazan < stvaran) {
    const int64_t razlika = int64_t(stvaran) - prikazan;
    return prikazan + (razlika > 500 ? 400 : razlika > 100 ? 10 : razlika > 10 ? 5 : 1);
  }
  if (stvaran < prikazan) {
    const int64_t razlika = int64_t(prikazan) - stvaran;
    return prikazan - (razlika > 500 ? 50 : razlika > 100 ? 10 : razlika > 10 ? 5 : 1);
  }
  return prikazan;
}

void CoinsKontroler::Update() {
  const float sada = float(time().time());
  if (trenutnoPrikazanBrojKoina != Konstante::brojKoina && sada - korakKoini > kKorak) {
    korakKoini = sada;
    trenutnoPrikazanBrojKoina = KorakPrikaza(trenutnoPrikazanBrojKoina, Konstante::brojKoina);
  }
  if (trenutnoPrikazanBrojDijamanta != Konstante::brojDijamanata && sada - korakDijamanti > kKorak) {
    korakDijamanti = sada;
    trenutnoPrikazanBrojDijamanta = KorakPrikaza(trenutnoPrikazanBrojDijamanta, Konstante::brojDijamanata);
  }
}

void CoinsKontroler::OnDisable() {
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
}

void CoinsKontroler::OnApplicationPause(bool paused) {
  if (paused || !pauza) return;
  // A mini-game or the host may have changed the stored amounts meanwhile.
  UcitajIzMemorije();
  PrikaziOdmah();
}

void CoinsKontroler::PovecajBrojKoina(int noCoins) {
  Konstante::brojKoina = Credit(Konstante::brojKoina, noCoins);
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  KeyStore::Save();
}

void CoinsKontroler::PovecajBrojDijamanata(int noDiamants) {
  Konstante::brojDijamanata = Credit(Konstante::brojDijamanata, noDiamants);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
  KeyStore::Save();
}

bool CoinsKontroler::ProveriDaLiImaDovoljnoKoinaIKupi(int broj) {
  if (Konstante::brojKoina < broj) return false;
  SmanjiBrojKoina(broj);
  return true;
}

bool CoinsKontroler::ProveriDaLiImaDovoljnoDijamanataIKupi(int broj) {
  if (Konstante::brojDijamanata < broj) return false;
  SmanjiBrojDijamanata(broj);
  return true;
}

void CoinsKontroler::SmanjiBrojKoina(int broj) {
  Konstante::brojKoina -= broj;
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
}

void CoinsKontroler::SmanjiBrojDijamanata(int broj) {
  Konstante::brojDijamanata -= broj;
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
}

}  // namespace bamboo
