#pragma once
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// When enabled, material i gets render queue m_queues[i], for as many as both lists hold.
class SetRenderQueue : public Component {
  BAMBOO_COMPONENT(SetRenderQueue)
 public:
  std::vector<int> m_queues{3000};
  void Bind(FieldBinder& b) override { b("m_queues", m_queues); }
  void OnEnable() override;
};

}  // namespace bamboo
