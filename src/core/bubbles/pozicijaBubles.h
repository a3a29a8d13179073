#pragma once
// A thought bubble that places itself over the pet when shown: by the room it is shown in and the
// pet's model size. The hunger bubble ("KuhinjaBubble") and the toilet bubble ("KupatiloAvatar")
// make the kitchen's or the bathroom's room button pulse while they are shown in another room.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Transform;

// The bubble's local positions in one room, one per model-size step 0, 1, 2.
struct PodesavanjaBubbles {
  std::vector<Vec3> position;

  void Bind(FieldBinder& b) { b("position", position); }
  // Position i; the origin (logged) when the table has no entry i.
  Vec3 GetPosition(int i) const;
  bool HasPosition(int i) const { return i >= 0 && static_cast<size_t>(i) < position.size(); }
  // Records the transform's local position as position i (a design tool); an empty table first
  // gets its three entries.
  void SetPositionData(const Transform& t, int i);
};

class pozicijaBubles : public Component {
  BAMBOO_COMPONENT(pozicijaBubles)
 public:
  static constexpr const char* kKuhinjaBubble = "KuhinjaBubble";
  static constexpr const char* kKupatiloAvatar = "KupatiloAvatar";

  PodesavanjaBubbles podesavanjaDnevna;
  PodesavanjaBubbles podesavanjaKuhinja;
  PodesavanjaBubbles podesavanjaKupatilo;
  PodesavanjaBubbles podesavanjaSpavaca;

  void Bind(FieldBinder& b) override {
    b("podesavanjaDnevna", podesavanjaDnevna)("podesavanjaKuhinja", podesavanjaKuhinja);
    b("podesavanjaKupatilo", podesavanjaKupatilo)("podesavanjaSpavaca", podesavanjaSpavaca);
  }
  void OnEnable() override;
  void OnDisable() override;

  // The position step of a model size: 1, 2, 3 and 4, 5 give 0, 1, 2 and 0, 1; a size outside
  // 1 to 5 takes step 0 (logged).
  static int Korak(int velicinaModela);
};

}  // namespace bamboo
