/*
 * Both events make the same interface-sound call and differ only in the table number; without a
 * shared table each logs a warning.
 */
#include "core/sound/zvukZaNovcice.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zvukZaNovcice);

void zvukZaNovcice::ZvukZaNovcic() { KontrolaZvuka::PustiInterfaceZa(*this, kojiZvuk); }
void zvukZaNovcice::ZvukZaNovcicPokupljen() { KontrolaZvuka::PustiInterfaceZa(*this, kojiZvukPokupljen); }

}  // namespace bamboo
