#pragma once
// One cell of the tic-tac-toe board ("Polje0" to "Polje8"): its number, for the scene's reader.
// The controllers find the cells by name; the cell itself does nothing.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Polje : public Component {
  BAMBOO_COMPONENT(Polje)
 public:
  int BrojPolja = 0;
  void Bind(FieldBinder& b) override { b("BrojPolja", BrojPolja); }
};

}  // namespace bamboo
