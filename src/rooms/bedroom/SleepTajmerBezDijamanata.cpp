/*
 * Fills in the base dialog's hooks: showing the dialog moves the video box, hiding it moves the
 * box back, and button names lead to the shop or the video.
 */
#include "rooms/bedroom/SleepTajmerBezDijamanata.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SleepTajmerBezDijamanata);

void SleepTajmerBezDijamanata::Bind(FieldBinder& b) {
  SleepTajmerDijalog::Bind(b);
  b("kutijaVideo", kutijaVideo);
}

void SleepTajmerBezDijamanata::Prikazan() {
  if (ceoEkran) ceoEkran->SetActive(true);
  PodesiDugmad();
  if (kutijaVideo) {
    // Saved before the move, because Sakriven restores this value.
    pocetnaKutija = kutijaVideo->transform().localPosition();
    kutijaVideo->transform().setLocalPosition(kMestoKutije);
  }
}

void SleepTajmerBezDijamanata::Sakriven() {
  if (kutijaVideo) kutijaVideo->transform().setLocalPosition(pocetnaKutija);
}

void SleepTajmerBezDijamanata::OnApplicationPause(bool paused) {
  // On resume the buttons are set at once, without waiting for the base dialog's next
  // once-a-second check.
  if (!paused && gameObject()->activeInHierarchy()) PodesiDugmad();
}

void SleepTajmerBezDijamanata::Dugme(std::string_view ime) {
  if (ime == "ShopDugme" || ime == "DijamantDugmeNeaktivno") {
    if (ime == "ShopDugme" && kojiZvuk) {
      kojiZvuk->ZaustaviJedanZvuk(kZvukA);
      kojiZvuk->ZaustaviJedanZvuk(kZvukB);
    }
    UShop();
  } else if (ime == "WatchVideoToSkipSleepDugme") {
    Video();
  }
}

}  // namespace bamboo
