#pragma once
// One entry of the draw-lines level table: the level it names (ID), its stars and its lock. The
// entry whose level is played is the static selectedLevel.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class TableLevel : public Component {
  BAMBOO_COMPONENT(TableLevel)
 public:
  enum StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

  int ID = -1;
  int starsNumber = ZERO;
  bool isLocked = true;

  void Bind(FieldBinder& b) override { b("ID", ID)("starsNumber", starsNumber)("isLocked", isLocked); }
  void Start() override;

  static TableLevel* selectedLevel() { return selected_.get(); }
  static void SetSelectedLevel(TableLevel* level) { selected_ = level; }

 private:
  static inline Weak<TableLevel> selected_;
};

}  // namespace bamboo
