/*
 * Keeps each finger's ring as two key-store entries, a type number and a colour text, and turns a
 * drop point into a finger. Spusti picks the nearest marker and hands over to Postavi, which
 * checks everything before it writes. Procitaj checks again on reading, because a stored value can
 * be out of range.
 */
#include "minigames/creative/nailsalon/SetTheRings.h"

#include <cmath>
#include <string>

#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"
#include "minigames/creative/nailsalon/KontrolaStikera.h"

namespace bamboo {

namespace {

std::string KljucTipa(int prst) { return "PostavljenNaPrst" + std::to_string(prst); }
std::string KljucBoje(int prst) { return "PostavljenaBojaNaPrst" + std::to_string(prst); }

}  // namespace

std::optional<PrstenNaPrstu> SetTheRings::Procitaj(int prst) {
  if (prst < 0 || prst >= kPrstiju) return std::nullopt;
  const int tip = KeyStore::GetInt(KljucTipa(prst), kBezPrstena);
  if (tip == kBezPrstena) return std::nullopt;
  if (tip < 0 || tip > 2) {
    Log::Warning("ring type " + std::to_string(tip) + " on finger " + std::to_string(prst) + " names no ring");
    return std::nullopt;
  }
  PrstenNaPrstu p;
  p.tip = tip;
  const std::string tekst = KeyStore::GetString(KljucBoje(prst), "FFFFFFFF");
  if (auto b = MainMenuManikir::hexToColor(tekst)) {
    p.boja = *b;
  } else {
    // p.boja still holds its default white here, so the ring is returned rather than lost.
    Log::Warning("ring colour '" + tekst + "' on finger " + std::to_string(prst) + " does not read: white");
  }
  return p;
}

bool SetTheRings::Postavi(int prst, int tip, std::string_view bojaTekst) {
  const auto boja = MainMenuManikir::hexToColor(bojaTekst);
  if (prst < 0 || prst >= kPrstiju || tip < 0 || tip > 2 || !boja) {
    Log::Warning("ring not put on: finger " + std::to_string(prst) + ", type " + std::to_string(tip) +
                 ", colour '" + std::string(bojaTekst) + "'");
    return false;
  }
  KeyStore::SetInt(KljucTipa(prst), tip);
  // Writes the parsed colour back as text instead of the caller's string, which may carry "0x" or
  // "#".
  KeyStore::SetString(KljucBoje(prst), MainMenuManikir::colorToHex(*boja));
  return true;
}

void SetTheRings::Skloni(int prst) {
  if (prst >= 0 && prst < kPrstiju) KeyStore::SetInt(KljucTipa(prst), kBezPrstena);
}

void SetTheRings::SkloniSvoPrstenje() {
  for (int f = 0; f < kPrstiju; ++f) Skloni(f);
}

int SetTheRings::NajbliziPrst(Vec3 tacka, const std::array<Vec3, 4>& markeri) {
  int k = 0;
  float najbliza = INFINITY;
  for (int f = 0; f < kPrstiju; ++f) {
    const float dx = tacka.x - markeri[f].x, dy = tacka.y - markeri[f].y, dz = tacka.z - markeri[f].z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // With distances 2, 1, 1, 3 the strict comparison keeps finger 1.
    if (d < najbliza) {
      najbliza = d;
      k = f;
    }
  }
  return k;
}

std::optional<int> SetTheRings::Spusti(Vec3 tacka, float visina, const std::array<Vec3, 4>& markeri, int tip) {
  // The negated form also turns away a NaN height; a height equal to the limit stores nothing
  // either.
  if (!(visina > KontrolaStikera::kNajnizaVisina)) return std::nullopt;
  const int k = NajbliziPrst(tacka, markeri);
  if (!Postavi(k, tip, KeyStore::GetString("TrenutnoSelektovanaBojaPrstena", "E1396DFF"))) return std::nullopt;
  return k;
}

}  // namespace bamboo
