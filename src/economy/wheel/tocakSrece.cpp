/*
 * Runs one round of the wheel's screen, from drawing the prizes to leaving. ResetujSve clears the
 * last round, draws the fields and shows the wheel again; when the wheel has come to rest,
 * StaoJeTocak finds the field under the pointer and pays it. SakupiNagradu then sets mozeDaIzadje,
 * which unlocks both leaving and the repeated video check until the next reset. The button groups
 * follow these steps through PodesiDugmice, and posebanShop_ selects the sounds and the way out.
 */
#include "economy/wheel/tocakSrece.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/Konstante.h"
#include "economy/wheel/PodesavanjePoljaNaTocku.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(tocakSrece);
BAMBOO_REGISTER_COMPONENT(tocakSrecePosebanShop);

int tocakSrece::PoljeZaUgao(float stepeni) {
  // fmod keeps the sign, so -10 becomes 350 and gives field 7. A tiny negative angle can round to
  // exactly 360 when 360 is added, which would give 8; the last line holds that to 7.
  double ugao = std::fmod(static_cast<double>(stepeni), 360.0);
  if (ugao < 0) ugao += 360;
  int polje = static_cast<int>(ugao) / 45;  // whole degrees, as the pointer reads them
  return polje < kBrojPolja ? polje : kBrojPolja - 1;
}

void tocakSrece::Bind(FieldBinder& b) {
  b("kotrolaProtoka", kotrolaProtoka)("kontrolaNovcica", kontrolaNovcica)("polja", polja);
  b("holderNagrada", holderNagrada)("nagrade", nagrade)("nagradJackPot", nagradJackPot);
  b("redniBrojDobitneNagrade", redniBrojDobitneNagrade)("mozeDaIzadje", mozeDaIzadje)("sviDugmici", sviDugmici);
  b("pivotTocak", pivotTocak)("animReward", animReward)("poljePoRedu", poljePoRedu);
  if (posebanShop_) b("kontrolaZvuka", kontrolaZvuka)("zaGashenje", zaGashenje);
}

void tocakSrece::Zvuk(int n) {
  if (posebanShop_ && kontrolaZvuka)
    kontrolaZvuka->PustiZvuk(n);
  else
    ekrani::PustiZvuk(engine(), n);
}

void tocakSrece::InspectExtra(nlohmann::json& entry) const {
  entry["stanjeDugmica"] = stanje_;
  nlohmann::json p = nlohmann::json::array();
  // Missing fields are skipped, so an entry's position equals its field number only when every
  // field before it exists.
  for (int i = 0; i < static_cast<int>(polja.size()); ++i)
    if (PodesavanjePoljaNaTocku* f = Polje(i))
      p.push_back(std::string(f->VratiTipNagrade() == PodesavanjePoljaNaTocku::Koini ? "K" : "D") +
                  std::to_string(f->VratiKolicinuNagrade()));
  entry["poljaNagrade"] = p;
}

PodesavanjePoljaNaTocku* tocakSrece::Polje(int i) const {
  if (i < 0 || i >= static_cast<int>(polja.size()) || !polja[i]) return nullptr;
  return polja[i]->GetComponent<PodesavanjePoljaNaTocku>();
}

void tocakSrece::OnEnable() {
  if (posebanShop_) {
    for (GameObject* o : zaGashenje)
      if (o) o->SetActive(false);
    ResetujSve();
    return;
  }
  ResetujSve();
  InvokeRepeating("ProveraVidea", 1, 1);
}

void tocakSrece::OnDisable() {
  CancelInvoke("ProveraVidea");
  if (posebanShop_)
    for (GameObject* o : zaGashenje)
      if (o) o->SetActive(true);
}

void tocakSrece::ProveraVidea() {
  if (mozeDaIzadje) ProveriVideoReklame();
}

void tocakSrece::ResetujSve() {
  if (kotrolaProtoka && !posebanShop_) kotrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
  mozeDaIzadje = false;
  // The sounds are stopped before the wheel is shown again at the end, because the driver starts
  // its turning loop in OnEnable and a later stop would silence it.
  if (posebanShop_ && kontrolaZvuka)
    kontrolaZvuka->ZaustaviSveZvuke();
  else
    ekrani::ZaustaviSveZvuke(engine());
  if (pivotTocak) pivotTocak->SetActive(false);
  if (nagrade) nagrade->SetActive(false);
  if (nagradJackPot) nagradJackPot->SetActive(false);
  PodesiPolja();
  PodesiDugmice(0);
  // Showing the wheel again starts its driver's spin.
  if (pivotTocak) pivotTocak->SetActive(true);
}

int tocakSrece::VratiDobitakKoini() { return GameRandom(engine()).Range(100, 200); }

int tocakSrece::VratiDobitakDijamanti() {
  Random& r = GameRandom(engine());
  const int sansa = r.Range(0, 100);
  return sansa > 80 ? r.Range(3, 10) : r.Range(1, 8);
}

int tocakSrece::VratiKojeDeteUpaliti() const {
  // Indexes 2, 5 and everything from 7 up give 1, the diamond look; the rest give 0. Eight fields
  // therefore hold five coin prizes and three diamond prizes.
  return poljePoRedu == 2 || poljePoRedu == 5 || poljePoRedu > 6 ? 1 : 0;
}

void tocakSrece::PodesiPolja() {
  poljePoRedu = 0;
  // poljePoRedu must step together with i, since VratiKojeDeteUpaliti reads it instead of taking
  // an index.
  for (int i = 0; i < static_cast<int>(polja.size()); ++i, ++poljePoRedu) {
    const bool koini = VratiKojeDeteUpaliti() == 0;
    const int iznos = koini ? VratiDobitakKoini() : VratiDobitakDijamanti();
    if (PodesavanjePoljaNaTocku* f = Polje(i))
      f->PodesiStanjePolja(koini ? PodesavanjePoljaNaTocku::Koini : PodesavanjePoljaNaTocku::Dijamanti, iznos);
  }
}

// Shows the group whose index equals the state and hides the others: 0 for a new round, 1 while
// braking, 2 at rest, 3 after collecting with a video ready, 4 without one. A state outside the
// list hides them all.
void tocakSrece::PodesiDugmice(int stanje) {
  stanje_ = stanje;
  for (int i = 0; i < static_cast<int>(sviDugmici.size()); ++i)
    if (sviDugmici[i]) sviDugmici[i]->SetActive(i == stanje);
}

int tocakSrece::OdrediNagradu() {
  const float z = pivotTocak ? pivotTocak->transform().localEulerAngles().z : 0;
  const int polje = PoljeZaUgao(z);
  Log::Info(Log::Cat("polje na koje je stao je: ", polje));
  return polje;
}

// The prize is added to the balance here, not in SakupiNagradu. Each call pays again, so it must
// run once per spin. Both prize displays are hidden first, or the other kind could stay visible
// from an earlier spin.
void tocakSrece::StaoJeTocak() {
  Zvuk(kZvukStao);
  PodesiDugmice(2);
  for (GameObject* h : holderNagrada)
    if (h) h->SetActive(false);
  redniBrojDobitneNagrade = OdrediNagradu();
  if (PodesavanjePoljaNaTocku* f = Polje(redniBrojDobitneNagrade)) {
    const bool koini = f->VratiTipNagrade() == PodesavanjePoljaNaTocku::Koini;
    const int iznos = f->VratiKolicinuNagrade();
    const size_t h = koini ? 0 : 1;
    // A missing display skips just the picture; the payout below still happens.
    if (h < holderNagrada.size() && holderNagrada[h]) {
      GameObject* prikaz = holderNagrada[h];
      if (prikaz->children().size() > 1)
        if (TextMesh* t = prikaz->children()[1]->GetComponent<TextMesh>()) t->text = std::to_string(iznos);
      prikaz->SetActive(true);
    }
    if (kontrolaNovcica) {
      if (koini)
        kontrolaNovcica->PovecajBrojKoina(iznos);
      else
        kontrolaNovcica->PovecajBrojDijamanata(iznos);
    }
  }
  if (nagrade) nagrade->SetActive(true);
}

void tocakSrece::SakupiNagradu() {
  // Must be set before leaving: IzadjiIzEkrana returns at once while it is false.
  mozeDaIzadje = true;
  if (animReward) animReward->SetTrigger("SkloniReward");
  Zvuk(kZvukSakupio);
  ProveriVideoReklame();
}

void tocakSrece::ProveriVideoReklame() {
  if (GameObject* most = engine().Find("Komunikacija"))
    most->SendMessage("ProveriVideoReklame", std::string("sss"), SendMessageOptions::DontRequireReceiver);
  // The buttons are set at once from the flag as it stands; ProverioVideoReklame can set them
  // again when it is called with a result.
  PodesiDugmice(Konstante::imaVideoReklame ? 3 : 4);
}

void tocakSrece::IzadjiIzEkrana() {
  if (!mozeDaIzadje) return;
  if (!posebanShop_) {
    if (kotrolaProtoka) kotrolaProtoka->UpaliPrethodnuSobu();
    return;
  }
  // The stand-alone shop's own flow shows the shop again and hides the wheel.
  if (GameObject* tok = engine().Find("KontrolaZaShopProtoka"))
    tok->SendMessage("UpaliShop");
  else
    Log::Warning("tocakSrecePosebanShop: no KontrolaZaShopProtoka to go back to");
}

void tocakSrece::ZvukZaPokazivac() {
  if (posebanShop_ && kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(kZvukPokazivac);
  else
    ekrani::PustiZvukInterface(engine(), kZvukPokazivac);
}

}  // namespace bamboo
