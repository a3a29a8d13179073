#include "economy/WatchVideoAwesome.h"

#include "engine/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(WatchVideoAwesome);
}
