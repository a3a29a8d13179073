#pragma once
// The rings on the pet's fingers as stored: one ring type and one colour text per finger (0 index,
// 1 middle, 2 ring, 3 little finger; the thumb takes none). The salon writes them when a ring is
// put on or taken off; every paw that shows the rings reads them back through Procitaj.
#include <array>
#include <optional>
#include <string_view>

#include "engine/kernel/Math.h"
#include "minigames/creative/nailsalon/MainMenuManikir.h"

namespace bamboo {

struct PrstenNaPrstu {
  int tip = -1;  // 0 heart, 1 diamond, 2 gold
  BojaManikir boja{1, 1, 1, 1};
};

class SetTheRings {
 public:
  static constexpr int kPrstiju = 4;
  static constexpr int kBezPrstena = -1;

  // The ring on finger f, nothing when it has none. A stored type that names no ring reads as
  // none and a colour text that is not eight hexadecimal digits as opaque white, each logged.
  static std::optional<PrstenNaPrstu> Procitaj(int prst);
  // Puts ring `tip` in colour `bojaTekst` on finger f; false (nothing written, logged) for a
  // finger or type out of range or a colour text that does not read.
  static bool Postavi(int prst, int tip, std::string_view bojaTekst);
  // Takes the ring off finger f (its colour stays stored, unread while no ring is on).
  static void Skloni(int prst);
  static void SkloniSvoPrstenje();

  // The finger whose marker is nearest to `tacka`, a tie going to the lower finger.
  static int NajbliziPrst(Vec3 tacka, const std::array<Vec3, 4>& markeri);
  // A dragged ring of type `tip` let go at `tacka`, the holder at world height `visina`: above
  // the lowest height it goes on the nearest finger (replacing what is there) in the chosen ring
  // colour, and the finger is returned; lower down nothing is stored.
  static std::optional<int> Spusti(Vec3 tacka, float visina, const std::array<Vec3, 4>& markeri, int tip);
};

}  // namespace bamboo
