#include "bridge/friends/FirebaseSve.h"

#include <charconv>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FirebaseSve);

FirebaseSve* FirebaseSve::firebaseSve = nullptr;

FirebaseSve::FirebaseSve() { firebaseSve = this; }

FirebaseSve::~FirebaseSve() {
  if (firebaseSve == this) firebaseSve = nullptr;
}

FirebaseSve::Sifra::Sifra(const std::map<std::string, std::string>& polja) {
  if (auto it = polja.find("sifra"); it != polja.end()) sifra = it->second;
  auto it = polja.find("utcCreatedUnix");
  if (it == polja.end()) return;
  const std::string& t = it->second;
  int64_t ms = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), ms);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return;
  // Outside the calendar's range the moment would not exist: such a value is not a time either.
  static const DateTime kEpoha = *DateTime::FromCivil({1970, 1, 1});
  constexpr int64_t kTicksPoMs = DateTime::kTicksPerSecond / 1000;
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
  checkCode = true;
  codeToBeChecked = std::move(code);
}

void FirebaseSve::Loguj(std::string greska) { Log::Info("Firebase: " + greska); }

}  // namespace bamboo
