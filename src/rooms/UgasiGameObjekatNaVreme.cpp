/*
 * Showing the object notes the time, raises the shared bubble flag and starts a routine that
 * lowers the flag and switches the object off once `vreme` seconds have passed.
 */
#include "rooms/UgasiGameObjekatNaVreme.h"

#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UgasiGameObjekatNaVreme);

void UgasiGameObjekatNaVreme::OnEnable() {
  Konstante::aktivanBubble = true;
  // Set before the routine starts, which measures its wait from here; each showing counts afresh.
  pocetak_ = time().time();
  StartRoutine("Ugasi", Ugasi());
}

void UgasiGameObjekatNaVreme::OnDisable() { Konstante::aktivanBubble = false; }

Routine UgasiGameObjekatNaVreme::Ugasi() {
  co_await Until([this] { return time().time() - pocetak_ >= vreme; });
  Konstante::aktivanBubble = false;
  gameObject()->SetActive(false);
}

}  // namespace bamboo
