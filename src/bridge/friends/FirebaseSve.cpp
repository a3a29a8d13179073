/*
 * Stands in for the online database: it reads code entries from text fields, remembers a code to
 * check and logs some calls. The newest instance is reachable through firebaseSve.
 */
#include "bridge/friends/FirebaseSve.h"

#include "bridge/friends/CeoBroj.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FirebaseSve);

FirebaseSve* FirebaseSve::firebaseSve = nullptr;

FirebaseSve::FirebaseSve() { firebaseSve = this; }

FirebaseSve::~FirebaseSve() {
  // An older instance that goes away must not clear a newer one's pointer.
  if (firebaseSve == this) firebaseSve = nullptr;
}

FirebaseSve::Sifra::Sifra(const std::map<std::string, std::string>& polja) {
  if (auto it = polja.find("sifra"); it != polja.end()) sifra = it->second;
  auto it = polja.find("utcCreatedUnix");
  if (it == polja.end()) return;
  std::optional<int64_t> procitano = CeoBroj::Procitaj<int64_t>(it->second);
  if (!procitano) return;
  int64_t ms = *procitano;
  // Outside the calendar's range the moment would not exist: such a value is not a time either.
  static const DateTime kEpoha = *DateTime::FromCivil({1970, 1, 1});
  constexpr int64_t kTicksPoMs = DateTime::kTicksPerSecond / 1000;
  // The limits are divided down to milliseconds, so the range is checked before the multiplication
  // below could overflow. A refused value leaves both time members at their defaults.
  if (ms > (DateTime::kMaxTicks - kEpoha.Ticks()) / kTicksPoMs || ms < -kEpoha.Ticks() / kTicksPoMs) return;
  utcCreatedTimestamp = ms;
  utcCreated = DateTime(kEpoha.Ticks() + ms * kTicksPoMs);
}

void FirebaseSve::PosaljiLajkoveNaFirebase(const std::string& id, const std::string& likes,
                                           const std::string& dislikes) {
  Log::Info("PosaljiLajkoveNaFirebase: " + id + " " + likes + " " + dislikes);
}

void FirebaseSve::PosaljiLevelNaFirebase(std::string id) { Log::Info("PosaljiLevelNaFirebase: " + id); }

void FirebaseSve::CheckCode(std::string code) {
  // Only the latest code is kept; a second call replaces the first.
  checkCode = true;
  codeToBeChecked = std::move(code);
}

void FirebaseSve::Loguj(std::string greska) { Log::Info("Firebase: " + greska); }

}  // namespace bamboo
