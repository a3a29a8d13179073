#pragma once
// The notice that a decoration bought with coins has arrived. While a delivery runs, the room's
// decoration asks for a notice at the delivery's end (`RoomWillFinish`); at that moment the card
// slides into view ("spustiAnim" on its animator), and a tap on it opens the decoration screen of
// that room, where the new piece waits. One notice per room and part is scheduled in a run: the
// markers "upgrade<room>part<part>" say which are, and every marker of rooms 0 to 3 is cleared when
// the house loads, so that a notice lost with an earlier run is scheduled again.
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;

class RoomFinished : public Component {
  BAMBOO_COMPONENT(RoomFinished)
 public:
  static constexpr const char* kObjectName = "RoomFinished";
  static constexpr const char* kImeNotifikacije = "SobaNotifikacija";
  static constexpr int kBrojSoba = 4;

  Camera* HudCamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  int roomToVisit = 0;
  bool mozeKlik = true;
  std::string rez2dKamera;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void Awake() override;
  void Update() override;

  void RoomWillFinish(int room, float time, int part);
  void DeleteKeys();
  // For scripts and tests: "room:time:part", as RoomWillFinish takes them.
  void ZakaziNotifikaciju(std::string zahtev);

  static std::string Kljuc(int room, int part);
  // Whether a stored key is the marker of a notice for one of rooms 0 to 3 (any part).
  static bool JeMarker(std::string_view kljuc);

 private:
  Routine RoomDidFinish(int room, float time);
  void Klik(const std::string& ime);
};

void RoomFinished::RegisterMethods(auto& t) {
  t.Add("DeleteKeys", &RoomFinished::DeleteKeys);
  t.Add("ZakaziNotifikaciju", &RoomFinished::ZakaziNotifikaciju);
}

}  // namespace bamboo
