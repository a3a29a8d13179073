#include "TestComponents.h"

#include "engine/ComponentRegistry.h"

namespace bamboo::test {
BAMBOO_REGISTER_COMPONENT(Recorder);
BAMBOO_REGISTER_COMPONENT(Fields);
}  // namespace bamboo::test
