/*
 * Holds delivery notices as waiting routines, with one stored marker per room and part to refuse
 * repeats. When a wait ends, the card drops, the room is remembered and taps are allowed; Update
 * then matches press and release on the card and Klik opens that room's decoration screen. Awake
 * clears routines and markers together, so neither outlasts the other.
 */
#include "rooms/upgrade/RoomFinished.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <vector>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/screen/ClickGate.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RoomFinished);

namespace {

constexpr std::string_view kPrefiks = "upgrade", kDeo = "part";

// Empty text is refused, so "upgrade2part" without a number is not a marker.
bool SveCifre(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void RoomFinished::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("roomToVisit", roomToVisit)("mozeKlik", mozeKlik);
}

void RoomFinished::InspectExtra(nlohmann::json& e) const { e["rez2dKamera"] = rez2dKamera; }

std::string RoomFinished::Kljuc(int room, int part) {
  return std::string(kPrefiks) + std::to_string(room) + std::string(kDeo) + std::to_string(part);
}

// The room is exactly one digit below kBrojSoba, while the part may have several: "upgrade2part11"
// passes, but "upgrade4part1" and "upgrade12part0" fail.
bool RoomFinished::JeMarker(std::string_view k) {
  if (k.substr(0, kPrefiks.size()) != kPrefiks) return false;
  k.remove_prefix(kPrefiks.size());
  if (k.empty() || k[0] < '0' || k[0] >= '0' + kBrojSoba) return false;
  k.remove_prefix(1);
  if (k.substr(0, kDeo.size()) != kDeo) return false;
  return SveCifre(k.substr(kDeo.size()));
}

void RoomFinished::Awake() {
  StopAllRoutines();
  DeleteKeys();
}

void RoomFinished::DeleteKeys() {
  // Every part, not only the first four: the decoration passes element indices as parts, and a
  // marker left from an earlier run would hold back that element's notice for good.
  std::vector<std::string> markeri;
  // Keys are collected first and deleted after the loop, so the list is not changed while it is
  // being walked.
  for (const auto& p : KeyStore::listaItemaPrefs())
    if (JeMarker(p.key) && KeyStore::HasKey(p.key)) markeri.push_back(p.key);
  // The first four parts are also looked up by name, which finds them even if the list lacks them.
  // A key found both ways is simply in the vector twice.
  for (int room = 0; room < kBrojSoba; ++room)
    for (int part = 0; part < 4; ++part)
      if (KeyStore::HasKey(Kljuc(room, part))) markeri.push_back(Kljuc(room, part));
  for (const std::string& k : markeri) KeyStore::DeleteKey(k);
}

void RoomFinished::RoomWillFinish(int room, float time, int part) {
  const std::string kljuc = Kljuc(room, part);
  if (KeyStore::HasKey(kljuc)) {
    Log::Info("VEC JE ZAKAZAO NOTIFIKACIJU ZA TU SOBU!!!!!!!!!!");
    return;
  }
  // Only the key's existence is checked, not its value. It stays after the notice has shown, so
  // the same room and part are refused until DeleteKeys runs.
  KeyStore::SetString(kljuc, "aaa");
  StartRoutine("RoomDidFinish", RoomDidFinish(room, time));
}

void RoomFinished::ZakaziNotifikaciju(std::string zahtev) {
  int room = 0, part = 0;
  float time = 0;
  const char* p = zahtev.data();
  const char* end = p + zahtev.size();
  // Reads one number at p and moves p past it; on failure p stays put and the request is refused.
  auto broj = [&](auto& v) {
    auto [q, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) return false;
    p = q;
    return true;
  };
  auto dvotacka = [&] { return p < end && *p++ == ':'; };
  // "2:3.5:1" gives room 2, 3.5 seconds and part 1, while "2:3.5:1x" fails because p stops short
  // of the end. from_chars also accepts "inf" and "nan" for a float, hence the isfinite test
  // before the value can reach Wait.
  if (!(broj(room) && dvotacka() && broj(time) && dvotacka() && broj(part) && p == end) || !std::isfinite(time) || time < 0) {
    Log::Warning("RoomFinished: '" + zahtev + "' is not room:time:part");
    return;
  }
  RoomWillFinish(room, time, part);
}

Routine RoomFinished::RoomDidFinish(int room, float time) {
  Log::Info(Log::Cat("ceka: ", time));
  co_await Wait(time);
  mozeKlik = true;
  // There is one roomToVisit for all notices, so if two arrive before a tap, the card opens the
  // later one's room.
  roomToVisit = room;
  if (Animator* a = GetComponent<Animator>()) a->SetTrigger("spustiAnim");
}

void RoomFinished::Update() {
  if (!HudCamera) return;
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  // The name under the press is kept and must be hit again on release, so sliding off the card
  // cancels the tap.
  if (in.GetMouseButtonDown() && mozeKlik) rez2dKamera = ClickGate::ImeObjektaKamere(*HudCamera, ekran);
  if (in.GetMouseButtonUp() && mozeKlik && !rez2dKamera.empty() &&
      ClickGate::ImeObjektaKamere(*HudCamera, ekran) == rez2dKamera)
    Klik(rez2dKamera);
}

void RoomFinished::Klik(const std::string& ime) {
  if (ime != kImeNotifikacije) return;
  // Taps stay off until the next notice lands, so a second tap on the rising card does nothing.
  mozeKlik = false;
  // The card goes back up out of the way of the decoration screen.
  if (Animator* a = GetComponent<Animator>()) a->SetTrigger("podigniAnim");
  if (!kontrolaProtoka) return;
  switch (roomToVisit) {
    case 0: kontrolaProtoka->UpaliDecorSobuDnevnu(); break;
    case 1: kontrolaProtoka->UpaliDecorSobuKuhinju(); break;
    case 2: kontrolaProtoka->UpaliDecorSobuKupatilo(); break;
    case 3: kontrolaProtoka->UpaliDecorSobuSpavacu(); break;
    default: Log::Info(Log::Cat("RoomFinished: no decoration screen for room ", roomToVisit)); break;
  }
}

}  // namespace bamboo
