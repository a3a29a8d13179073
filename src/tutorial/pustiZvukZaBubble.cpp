/*
 * Plays the pop from OnEnable, so showing the bubble's object is enough to sound it.
 */
#include "tutorial/pustiZvukZaBubble.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(pustiZvukZaBubble);

void pustiZvukZaBubble::OnEnable() { KontrolaZvuka::PustiInterfaceZa(*this, kZvukBubble); }

}  // namespace bamboo
