/*
 * Shows the uncollected missions as rows in a slider and pays out the finished ones. The mission
 * data lives in a shared catalogue, and without it the methods that need it do nothing.
 * PodesiSveMisije fills the list by stepping the cursor NovibrojMisije through the missions.
 * Collecting a reward marks the mission, pays, opens a notice for coins or diamonds and starts a
 * routine that removes the row, brings in the next mission and refreshes the active missions and
 * the markers.
 */
#include "economy/missions/KontrolaZadataka.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/text/xmlParserKojiVracaTekst.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "economy/dialogs/RewardDijalogController.h"
#include "economy/missions/PodesiDugmeZaMisije.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaZadataka);

namespace {
constexpr double kPreUklanjanja = 0.3;
constexpr double kJedanFrejm = 0.001;
constexpr const char* kPrikazan = "prikaziMisijeDugme";

MisijeGlavnaKontrola* Katalog() { return MisijeGlavnaKontrola::kontrolaMisija; }
}  // namespace

void KontrolaZadataka::Bind(FieldBinder& b) {
  b("kontrolaNovcica", kontrolaNovcica)("xmlParser", xmlParser)("sliderHolder", sliderHolder);
  b("brojNeSakupljenihMisija", brojNeSakupljenihMisija)("kontrolaProtoka", kontrolaProtoka);
  b("NovibrojMisije", NovibrojMisije)("YPoz", YPoz);
}

void KontrolaZadataka::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json redovi = nlohmann::json::array();
  if (sliderHolder)
    for (const GameObject* c : sliderHolder->children()) redovi.push_back(c->name());
  entry["redovi"] = redovi;
}

KontrolaZadataka::~KontrolaZadataka() {
  // A duplicate destroyed by Awake must not clear the pointer to the instance that stays.
  if (kontrolaMisija == this) kontrolaMisija = nullptr;
}

void KontrolaZadataka::Awake() {
  if (kontrolaMisija && kontrolaMisija != this) {
    engine().Destroy(gameObject());
    return;
  }
  kontrolaMisija = this;
}

bool KontrolaZadataka::DaLiJePokupioNagradu(int index) { return MisijeGlavnaKontrola::DaLiJePokupioNagradu(index); }

bool KontrolaZadataka::DaLiJeIspunjenaMisija(int index) { return MisijeGlavnaKontrola::DaLiJeIspunjenaMisija(index); }

bool KontrolaZadataka::SpremnaZaNagradu(int index) {
  MisijeGlavnaKontrola* m = Katalog();
  // The range is checked before the catalogue is read, so a bad index just counts as not ready.
  if (!m || index < 0 || index >= m->UkupanBrojMisija()) return false;
  const MisijeGlavnaKontrola::ElementiMisije e = m->VratiElementeMisije3(index);
  // The done flag alone is not enough: the progress count must also equal the target exactly, so 5
  // of 5 passes and 4 of 5 doesn't.
  return DaLiJeIspunjenaMisija(index) && !DaLiJePokupioNagradu(index) &&
         e.brojZavrsenihMisija == e.brojMisijaKojeTrebaIzvrsiti;
}

void KontrolaZadataka::PodesiAktivneMisije() {
  MisijeGlavnaKontrola* m = Katalog();
  if (!m) return;
  // All missions are reset first, then the first kBrojRedova uncollected ones in catalogue order
  // become active. Collected missions take up none of those places.
  m->ResetujSveMisije();
  int aktivnih = 0;
  for (int i = 0; i < m->UkupanBrojMisija() && aktivnih < kBrojRedova; ++i) {
    if (DaLiJePokupioNagradu(i)) continue;
    m->PodesiAktivnuMisiju(i);
    ++aktivnih;
  }
}

void KontrolaZadataka::ProveriZavrseneMisije() {
  MisijeGlavnaKontrola* m = Katalog();
  if (!m) return;
  int ceka = 0;
  // Each finished but uncollected mission adds 1. The markers need just one such mission to show.
  for (int i = 0; i < m->UkupanBrojMisija(); ++i) ceka += DaLiJeIspunjenaMisija(i) && !DaLiJePokupioNagradu(i);
  for (GameObject* o : brojNeSakupljenihMisija)
    if (o) o->SetActive(ceka > 0);
}

void KontrolaZadataka::PodesiMisije() {
  PodesiAktivneMisije();
  ProveriZavrseneMisije();
}

void KontrolaZadataka::PodesiSveMisije() {
  NovibrojMisije = 0;
  MisijeGlavnaKontrola* m = Katalog();
  if (!m) return;
  int nepokupljenih = 0;
  for (int i = 0; i < m->UkupanBrojMisija(); ++i) nepokupljenih += !DaLiJePokupioNagradu(i);
  // One call per row, limited by both the uncollected missions and the room in the list: with
  // three uncollected missions it runs at most three times.
  for (int k = 0; k < std::min(nepokupljenih, kBrojRedova); ++k) DodajJednoDugme();
  SortirajMisije();
}

GameObject* KontrolaZadataka::Red(int index) const {
  if (!sliderHolder) return nullptr;
  // Rows are found by name alone, so this must be built the same way as the name DodajDugme gives.
  const std::string ime = kRedPrefiks + std::to_string(index);
  for (GameObject* c : sliderHolder->children())
    if (c->name() == ime) return c;
  return nullptr;
}

void KontrolaZadataka::DodajJednoDugme() {
  MisijeGlavnaKontrola* m = Katalog();
  if (!m) return;
  // The cursor skips collected missions. With five missions, 0 and 2 collected, calls starting
  // from 0 add rows 1, 3 and 4, and then the cursor wraps to 0.
  const int n = m->UkupanBrojMisija();
  while (NovibrojMisije < n && DaLiJePokupioNagradu(NovibrojMisije)) ++NovibrojMisije;
  int preostalo = 0;
  for (int i = NovibrojMisije; i < n; ++i) preostalo += !DaLiJePokupioNagradu(i);
  // A mission that already has a row gets no second one, but the cursor still moves on. When
  // nothing uncollected is left from the cursor to the end, no row is added and the cursor returns
  // to 0.
  if (!Red(NovibrojMisije) && preostalo >= 1) DodajDugme(NovibrojMisije);
  ++NovibrojMisije;
  if (NovibrojMisije > n - 1) NovibrojMisije = 0;
}

void KontrolaZadataka::DodajDugme(int index) {
  MisijeGlavnaKontrola* m = Katalog();
  if (!m || !sliderHolder) return;
  GameObject* red = engine().scenes().Instantiate(kRedPrefab, sliderHolder);
  if (!red) return;
  red->SetName(kRedPrefiks + std::to_string(index));
  auto* d = red->GetComponent<PodesiDugmeZaMisije>();
  if (!d) {
    Log::Error(Log::Cat(kRedPrefab, " has no PodesiDugmeZaMisije"));
    return;
  }
  const MisijeGlavnaKontrola::ElementiMisije e = m->VratiElementeMisije3(index);
  if (xmlParser) {
    d->PodesiImeMisije(xmlParser->VratiMiTekstMisijeBezEntera(e.xmlBroj));
    d->LokalizujRewardICollect(xmlParser->VratiMiTekstInterfejs(kTekstNagrada), xmlParser->VratiMiTekstInterfejs(kTekstCollect));
  }
  d->PodesiNagradu(e.tipNagrade, e.brojNovcica);
  // The button's name carries the mission number, which ties a button to its mission.
  d->PodesiCollectDugme(kCollectPrefiks + std::to_string(index));
  d->PodesiGrafiku(SpremnaZaNagradu(index));
  d->PodesiLoaderOdnosTekst(std::to_string(e.brojZavrsenihMisija) + " / " + std::to_string(e.brojMisijaKojeTrebaIzvrsiti));
  // The cast keeps the fraction, so 3 of 4 fills 0.75 of the bar. A target of 0 gives an empty bar
  // instead of a division by zero.
  d->PodesiLoaderBar(e.brojMisijaKojeTrebaIzvrsiti > 0
                         ? static_cast<float>(e.brojZavrsenihMisija) / static_cast<float>(e.brojMisijaKojeTrebaIzvrsiti)
                         : 0.0f);
}

void KontrolaZadataka::SortirajMisije() {
  if (!sliderHolder) return;
  const auto& redovi = sliderHolder->children();
  for (size_t k = 0; k < redovi.size(); ++k) {
    // Position follows child order: the first row sits at YPoz and each later one kRazmakRedova
    // lower. Removing a row therefore closes the gap on the next call.
    redovi[k]->transform().setLocalPosition({kXReda, YPoz - kRazmakRedova * static_cast<float>(k), 0});
    redovi[k]->transform().setLocalScale({1, 1, 1});
  }
}

void KontrolaZadataka::PokupiNagraduZaMisiju(int index) {
  MisijeGlavnaKontrola* m = Katalog();
  if (!m) return;
  // Only a mission that is done pays, whatever reaches this with its number.
  if (!SpremnaZaNagradu(index)) {
    Log::Warning(Log::Cat("PokupiNagraduZaMisiju: misija ", index, " nije spremna"));
    return;
  }
  // The mark is stored before anything is paid, so no payout runs ahead of it.
  KeyStore::SetString(MisijeGlavnaKontrola::KljucPokupljen(index), "sss");
  GameObject* red = Red(index);
  // The row may be missing, for example when the list isn't built; the reward is still paid.
  if (red)
    if (auto* a = red->GetComponent<Animator>()) a->SetBool(kPrikazan, false);
  const MisijeGlavnaKontrola::ElementiMisije e = m->VratiElementeMisije3(index);
  // brojNovcica holds the amount for all three kinds, so here it can also mean diamonds or sticker
  // bags.
  switch (e.tipNagrade) {
    case MisijeGlavnaKontrola::Novcici:
      if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(e.brojNovcica);
      break;
    case MisijeGlavnaKontrola::Dijamanti:
      if (kontrolaNovcica) kontrolaNovcica->PovecajBrojDijamanata(e.brojNovcica);
      break;
    case MisijeGlavnaKontrola::Kesice:
      if (kontrolaProtoka) kontrolaProtoka->DodajKesicuStikera(e.brojNovcica);
      break;
  }
  Log::Info(Log::Cat("PokupioNagraduZaMisiju ", index, " ", static_cast<int>(e.tipNagrade), " ", e.brojNovcica));
  if (e.tipNagrade != MisijeGlavnaKontrola::Kesice && kontrolaProtoka) {
    using V = RewardDijalogController::Valuta;
    // The currency must be set before the notice opens, because the notice picks its icon when it
    // is enabled. Sticker bags skip this notice.
    RewardDijalogController::IsplacenoU(e.tipNagrade == MisijeGlavnaKontrola::Dijamanti ? V::Dijamanti : V::Koini);
    kontrolaProtoka->PodesiRewardDijalog(e.brojNovcica);
  }
  StartRoutine("Uklanjanje", Uklanjanje(red));
}

Routine KontrolaZadataka::Uklanjanje(GameObject* red) {
  // The row stays for 0.3 seconds after its show flag is cleared, which leaves time for it to
  // animate out.
  co_await Wait(kPreUklanjanja);
  if (red && sliderHolder && red->parent() == sliderHolder) {
    red->SetActive(false);
    // Detached before it is destroyed, so that Red and SortirajMisije, which walk the slider's
    // children, no longer meet it.
    red->SetParent(nullptr);
    engine().Destroy(red);
  }
  co_await Wait(kJedanFrejm);
  // The replacement is added before sorting because a new row gets its place in the list only from
  // SortirajMisije.
  DodajJednoDugme();
  SortirajMisije();
  PodesiAktivneMisije();
  ProveriZavrseneMisije();
}

void KontrolaZadataka::UnistiSveElemente() {
  // A removal still waiting would otherwise add a row to the list after it was emptied.
  StopRoutine("Uklanjanje");
  ProveriZavrseneMisije();
  if (!sliderHolder) return;
  // The loop walks a copy, since detaching a row changes the slider's own child list.
  const std::vector<GameObject*> redovi = sliderHolder->children();
  for (GameObject* r : redovi) {
    r->SetActive(false);
    r->SetParent(nullptr);
    engine().Destroy(r);
  }
}

}  // namespace bamboo
