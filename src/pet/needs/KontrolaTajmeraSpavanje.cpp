/*
 * Estimates the seconds until the sleeper's energy reaches 100, counts them down on two texts and
 * keeps the price of waking in Konstante, from where it is copied to two more. UkljuciTajmer takes
 * a fresh estimate from energije, picks a dialog by comparing price and diamonds, and lets Update
 * run. From then on the time falls by the frame time, while the price is worked out anew from the
 * energy each frame.
 */
#include "pet/needs/KontrolaTajmeraSpavanje.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/flow/KontrolaDijaloga.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Text.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaTajmeraSpavanje);

namespace {
constexpr int kSekundiPoDijamantu = 300;
constexpr int kNajvecaCena = 10'000'000;
}  // namespace

void KontrolaTajmeraSpavanje::Bind(FieldBinder& b) {
  b("energije", energije)("kontrolProtoka", kontrolProtoka)("tajmer", tajmer)("tajmer2", tajmer2);
  b("brojDijamanataTextUI", brojDijamanataTextUI)("brojDijamanataText2UI", brojDijamanataText2UI);
  b("sleepDijalogImasDijamante", sleepDijalogImasDijamante);
}

std::string KontrolaTajmeraSpavanje::Prikaz(float sekunde) {
  // Rounding up comes first, so zero shows only when no time is left: 3599.2 becomes 3600 and
  // shows 01:00:00, and 59.5 shows 01:00.
  int s = static_cast<int>(std::ceil(sekunde));
  int h = s / 3600, m = s / 60 - h * 60, ss = s % 60;
  char buf[32];
  if (s >= 3600)
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, ss);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, ss);
  return buf;
}

void KontrolaTajmeraSpavanje::PrikaziVreme() {
  int s = static_cast<int>(std::ceil(vremePunjenjaSec));
  hour = static_cast<float>(s / 3600);
  min = static_cast<float>(s / 60 - s / 3600 * 60);
  sec = static_cast<float>(s % 60);
  std::string t = Prikaz(vremePunjenjaSec);
  for (TextMesh* m : {tajmer, tajmer2})
    if (m) m->text = t;
}

void KontrolaTajmeraSpavanje::UpisiCenu(int cena) {
  // The range holds only while spavaAvatar is set: a result of 0 or less then still costs 1
  // diamond. Otherwise the price is stored as it comes.
  if (Konstante::spavaAvatar) cena = std::clamp(cena, 1, kNajvecaCena);
  Konstante::brojDijamanataZaBudjenje = cena;
  PodesiBrojDijamanataUI();
}

void KontrolaTajmeraSpavanje::PodesiBrojDijamanataUI() {
  std::string t = std::to_string(Konstante::brojDijamanataZaBudjenje);
  for (TextMesh* m : {brojDijamanataTextUI, brojDijamanataText2UI})
    if (m) m->text = t;
}

void KontrolaTajmeraSpavanje::PodesiTajmerZaSpavacu() {
  if (!energije) return;
  // Missing energy times the time per point, less the counter already run: energy 40, 10 s a point
  // and a counter of 30 give 570 s, and 570 / 300 rounds up to 2 diamonds.
  float r = (100 - energije->VratiEnergijuSpavaca()) * Konstante::konacnoVremePovecanjaSpavanja -
            static_cast<float>(energije->VratiVrednostBrojacaDokSpava());
  vremePunjenjaSec = r;
  UpisiCenu(static_cast<int>(std::ceil(r / kSekundiPoDijamantu)));
  // Negative when the counter has run past the time the missing energy needs; the display then
  // stops at 0 and energije is told.
  if (vremePunjenjaSec < 0) {
    vremePunjenjaSec = 0;
    energije->PodesiBrojacSpavaca();
  }
  PrikaziVreme();
}

void KontrolaTajmeraSpavanje::PodesavajBrojDijamanta() {
  if (!energije) return;
  UpisiCenu(static_cast<int>(std::ceil((100 - energije->VratiEnergijuSpavaca()) *
                                       Konstante::konacnoVremePovecanjaSpavanja / kSekundiPoDijamantu)));
}

void KontrolaTajmeraSpavanje::TajmerSpavacaSoba() {
  PodesavajBrojDijamanta();
  vremePunjenjaSec = std::max(vremePunjenjaSec - static_cast<float>(time().deltaTime()), 0.0f);
  PrikaziVreme();
}

void KontrolaTajmeraSpavanje::Update() {
  if (ukljuciTajmer) TajmerSpavacaSoba();
}

void KontrolaTajmeraSpavanje::UkljuciTajmer(bool ukljuci) {
  if (ukljuci) {
    // The counter has to be reset before PodesiTajmerZaSpavacu, which subtracts it from the time.
    // The price is read only after that call, which renews it when energije is set.
    if (sleepDijalogImasDijamante && sleepDijalogImasDijamante->activeInHierarchy() && energije)
      energije->ResetujBrojacZaSpavanje();
    PodesiTajmerZaSpavacu();
    int cena = Konstante::brojDijamanataZaBudjenje;
    bool malo = Konstante::brojDijamanata < cena;
    Log::Info(Log::Cat(malo ? "nema dovoljno dijamanata za skip " : "ima dovoljno dijamanata za skip ",
                       Konstante::brojDijamanata, " ++++ ", cena));
    if (kontrolProtoka) {
      if (malo)
        kontrolProtoka->UpaliSleepTajmerDijalogBezDijamanta();
      else
        kontrolProtoka->UpaliSleepTajmerDijalogNormal();
    }
  } else if (kontrolProtoka) {
    if (kontrolProtoka->dijalozi) kontrolProtoka->dijalozi->UgasiDijalogeIzKrpelja();
    kontrolProtoka->UpaliZajednickoZaSobeZbogSpavanja();
  }
  ukljuciTajmer = ukljuci;
}

}  // namespace bamboo
