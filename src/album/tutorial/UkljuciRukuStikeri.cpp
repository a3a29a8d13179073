/*
 * Works out the hand's visibility afresh from two stored keys at each call, keeping no state of
 * its own.
 */
#include "album/tutorial/UkljuciRukuStikeri.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UkljuciRukuStikeri);

void UkljuciRukuStikeri::RefreshujZaJaje() {
  if (!ruka) return;
  ruka->SetActive(KeyStore::GetInt("NeotvoreniStikeri", 0) > 0 && !KeyStore::HasKey("StickersTutorialCompleted"));
}

}  // namespace bamboo
