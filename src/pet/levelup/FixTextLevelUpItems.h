#pragma once
// Breaks a long item name of the level-up screen into two lines when its object is shown: at the
// last space within the first 19 characters (20 in Spanish), or, without one, after 19 characters
// with a hyphen.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class FixTextLevelUpItems : public Component {
  BAMBOO_COMPONENT(FixTextLevelUpItems)
 public:
  int MaxCharNoInOneRow = 19;

  void Bind(FieldBinder& b) override { b("MaxCharNoInOneRow", MaxCharNoInOneRow); }
  void OnEnable() override;

  static std::string Prelomi(const std::string& tekst, int granica);
};

}  // namespace bamboo
