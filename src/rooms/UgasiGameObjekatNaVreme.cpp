#include "rooms/UgasiGameObjekatNaVreme.h"

#include "core/Konstante.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UgasiGameObjekatNaVreme);

void UgasiGameObjekatNaVreme::OnEnable() {
  Konstante::aktivanBubble = true;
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
