#include "economy/WatchVideoAwesome.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(WatchVideoAwesome);
}
