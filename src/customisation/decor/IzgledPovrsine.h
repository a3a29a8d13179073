#pragma once
// Which look a room surface wears now and with what tiling: kept on the holder of the look's
// pattern shapes, so that `inspect` shows it (the surface itself stays a plain shape).
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class IzgledPovrsine : public Component {
  BAMBOO_COMPONENT(IzgledPovrsine)
 public:
  std::string izgled;  // e.g. "MenjanjeSoba/ZidoviDnevna/3"; empty when the look was missing
  Vec2 tiling{1, 1};
  void Bind(FieldBinder& b) override { b("izgled", izgled)("tiling", tiling); }
};

}  // namespace bamboo
