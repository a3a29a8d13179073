/*
 * Keeps the list's scroll offset and the chosen index in step. Awake builds the table of offsets
 * and places the content; drags and arrows then only choose indexNajblizeg and raise
 * pomerajSeKaPoziciji, and Update does the gliding. A drag or a coasting list must first cancel
 * the earlier glide and the PustioSlider routine, or two movers would pull at the same content.
 */
#include "core/startup/SnapujSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/ui/ScrollRect.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SnapujSlider);

void SnapujSlider::Bind(FieldBinder& b) {
  b("brojPozicija", brojPozicija)("velicinaJednog", velicinaJednog)("scrollRect", scrollRect);
  b("indexNajblizeg", indexNajblizeg);
}

void SnapujSlider::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  pozicijeSlidera.clear();
  for (int i = 0; i < brojPozicija; ++i) pozicijeSlidera.push_back(static_cast<float>(i) * velicinaJednog);
  if (scrollRect && scrollRect->content) scrollRect->content->transform().setLocalPosition({0, Pozicija(indexNajblizeg), 0});
}

float SnapujSlider::Pozicija(int i) const {
  // Scene data may make the list shorter than the default position; never index past it.
  if (pozicijeSlidera.empty()) return 0;
  return pozicijeSlidera[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(pozicijeSlidera.size()) - 1))];
}

float SnapujSlider::SadrzajY() const {
  return scrollRect && scrollRect->content ? scrollRect->content->transform().localPosition().y : 0;
}

int SnapujSlider::NajblizaPozicija() const {
  float y = SadrzajY();
  // Starting at one full step means only a closer position can win. With steps of 75, an offset of
  // 1600 is 25 from position 21 and 50 from position 22, so 21 is chosen; on a tie the lower index
  // stays.
  float najbolje = velicinaJednog;
  int najblizi = 0;
  for (int i = 1; i <= brojPozicija - 2; ++i) {
    float d = std::fabs(Pozicija(i) - y);
    if (d < najbolje) {
      najbolje = d;
      najblizi = i;
    }
  }
  return najblizi;
}

void SnapujSlider::Update() {
  if (!pomerajSeKaPoziciji || !scrollRect || !scrollRect->content) return;
  Transform& t = scrollRect->content->transform();
  Vec3 p = t.localPosition();
  Vec3 cilj{0, Pozicija(indexNajblizeg), 0};
  // Each frame covers a fifth of the remaining way, so the glide slows down and its length depends
  // on the frame rate: 25 units take about 36 frames to come within kStigao.
  Vec3 novi = p + (cilj - p) * kKorakKlizanja;
  t.setLocalPosition(novi);
  if (std::fabs(novi.y - cilj.y) < kStigao) pomerajSeKaPoziciji = false;
}

void SnapujSlider::PoceoDrag() {
  pomerajSeKaPoziciji = false;
  StopRoutine("PustioSlider");
}

void SnapujSlider::ZavrsioDrag() { StartRoutine("PustioSlider", PustioSlider()); }

Routine SnapujSlider::PustioSlider() {
  while (scrollRect && std::fabs(scrollRect->velocity().y) > kBrzinaSmirivanja) {
    co_await NextFrame();
    co_await NextFrame();
  }
  // The leftover speed is removed before the glide begins, so that coasting does not work against
  // it.
  if (scrollRect) scrollRect->setVelocity({0, 0});
  indexNajblizeg = NajblizaPozicija();
  Log::Info("krece se ka: " + std::to_string(indexNajblizeg));
  pomerajSeKaPoziciji = true;
}

void SnapujSlider::ZaustaviListu() {
  // A list without vertical speed keeps its index even in mid-glide, so quick arrow presses add
  // up: 21, 22, 23.
  if (!scrollRect || scrollRect->velocity().y == 0) return;
  pomerajSeKaPoziciji = false;
  StopRoutine("PustioSlider");
  // The coasting stops here too, or it would carry the list past the position the arrow picks.
  scrollRect->setVelocity({0, 0});
  indexNajblizeg = brojPozicija < 3 ? 1 : NajblizaPozicija();
}

void SnapujSlider::KlikStrelicaGore() {
  ZaustaviListu();
  if (indexNajblizeg > 0) {
    --indexNajblizeg;
    pomerajSeKaPoziciji = true;
  }
}

void SnapujSlider::KlikStrelicaDole() {
  ZaustaviListu();
  // The arrows stop four positions before the end (77 of 0 .. 80); the list itself reaches 79.
  if (indexNajblizeg <= brojPozicija - 5) {
    ++indexNajblizeg;
    pomerajSeKaPoziciji = true;
  }
}

int SnapujSlider::ReferentnaGodina(const DateTime& now) {
  const int godina = now.Civil().year;
  const int sigurna = std::clamp(godina, kPrvaGodina, kPoslednjaGodina);
  if (sigurna != godina)
    Log::Warning(Log::Cat("godine: the device clock's year ", godina, " is outside ", kPrvaGodina, " .. ",
                          kPoslednjaGodina, "; ages are counted from ", sigurna));
  return sigurna;
}

// Uses the chosen index, not the live scroll offset, so while the list coasts the previous choice
// still counts. In 2020, index 21 gives 1999.
int SnapujSlider::VratiTrenutnoGodishte() const { return ReferentnaGodina(time().Now()) - indexNajblizeg; }

}  // namespace bamboo
