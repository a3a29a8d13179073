/*
 * Registers the shared test components, so that scene data can name them.
 */
#include "engine/TestComponents.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo::test {
BAMBOO_REGISTER_COMPONENT(Recorder);
BAMBOO_REGISTER_COMPONENT(Fields);
BAMBOO_REGISTER_COMPONENT(RawReader);
}  // namespace bamboo::test
