/*
 * Lists the open offers, sends a tapped one to the host app and pays it when the game returns or
 * the host reports. A tap sets a flag in ceka_; OnApplicationPause or Izvestaj clears it and calls
 * Isplati, which stores the offer's done key, credits the value and shows the reward notice. That
 * stored key is what Placena tests, so a paid offer drops out of the rows, the count and the
 * totals. ProveriInstaliraneApp has to run before any of these, since they read the app flags it
 * leaves in sorter.
 */
#include "economy/offers/PonudeDijalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/dialogs/PodesiVelicinuDijaloga.h"
#include "economy/dialogs/RewardDijalogController.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

namespace {
// Only the presence of a key is tested here, through HasKey, so this text has no meaning of its
// own to the dialog.
constexpr const char* kOznaka = "sss";
constexpr float kVisinaReda = 0.61f;
}  // namespace

void PonudeDijalog::Sorter::Bind(FieldBinder& b) {
  b("ime_Elementa", ime_Elementa)("RedniBroj", RedniBroj)("vrednostNovcici", vrednostNovcici);
  b("vrednostDijmanti", vrednostDijmanti)("vrednostTXT", vrednostTXT)("icoCoin", icoCoin);
  b("icoDiamonds", icoDiamonds)("kljucZaApp", kljucZaApp)("imaAppInstaliranu", imaAppInstaliranu);
}

// ceka_ is sized from the member ponude_, not from the parameter, which has been moved from by
// then. This relies on ponude_ being declared before ceka_. osvezavanjeShopa is kept as a bare
// pointer, so its text must outlive the dialog.
PonudeDijalog::PonudeDijalog(std::vector<Ponuda> ponude, std::string kljuc, int najviseRedova, bool samoNaTabovima,
                             bool bojeNaDijamantu, std::vector<std::string> stalniKljucevi,
                             const char* osvezavanjeShopa)
    : ponude_(std::move(ponude)),
      kljuc_(std::move(kljuc)),
      najviseRedova_(najviseRedova),
      samoNaTabovima_(samoNaTabovima),
      bojeNaDijamantu_(bojeNaDijamantu),
      stalniKljucevi_(std::move(stalniKljucevi)),
      osvezavanjeShopa_(osvezavanjeShopa),
      ceka_(ponude_.size(), false) {}

// From three rows on, one row's height is left out, so two and three rows both give 1.22. With a
// cap of 4, six rows count as four and give 3 x 0.61 = 1.83.
float PonudeDijalog::Visina(int m, int najvise) {
  const int c = najvise > 0 ? std::min(m, najvise) : m;
  if (c <= 0) return 0;
  return (c <= 2 ? c : c - 1) * kVisinaReda;
}

void PonudeDijalog::Bind(FieldBinder& b) {
  b("kontrolaZvuka", kontrolaZvuka)("coinsKontroler", coinsKontroler)("HudCamera", HudCamera);
  b("kontrolaProtoka", kontrolaProtoka)("shopZaCoins", shopZaCoins)("sveponude", sveponude)("sorter", sorter);
  // The constructor's flag decides which fields exist, so only a dialog that colours its diamond
  // label takes colours from the scene data.
  if (bojeNaDijamantu_) b("textColorForNumbers", textColorForNumbers)("outlineColorForNumbers", outlineColorForNumbers);
  b("razmakRedova", razmakRedova);
}

bool PonudeDijalog::Placena(int n) const { return KeyStore::HasKey(Kljuc(n)); }

// The standing keys are created first so that offers relying on them already count as available in
// the loop below. An offer with an empty app key never does.
void PonudeDijalog::ProveriInstaliraneApp() {
  for (const std::string& k : stalniKljucevi_)
    if (!KeyStore::HasKey(k)) KeyStore::SetString(k, kOznaka);
  for (Sorter& s : sorter) s.imaAppInstaliranu = !s.kljucZaApp.empty() && KeyStore::HasKey(s.kljucZaApp);
}

int PonudeDijalog::PrebrojAktivnePonude() {
  int n = 0;
  for (const Sorter& s : sorter) n += !Placena(s.RedniBroj) && s.imaAppInstaliranu;
  return n;
}

int PonudeDijalog::VratiVrednostSvihDostupnihPonuda(bool koini) {
  int zbir = 0;
  for (const Sorter& s : sorter)
    if (!Placena(s.RedniBroj) && s.imaAppInstaliranu) zbir += koini ? s.vrednostNovcici : s.vrednostDijmanti;
  return zbir;
}

// The first record with the name wins. Any tab other than coins gives the diamond value, which
// matches the currency Isplati credits.
int PonudeDijalog::NadjiIndkesDugmetaIVratiVrednost(std::string ime) {
  for (const Sorter& s : sorter)
    if (s.ime_Elementa == ime) return Konstante::coinsShop ? s.vrednostNovcici : s.vrednostDijmanti;
  Log::Warning("offers: no offer named '" + Log::Printable(ime) + "'; it is worth nothing");
  return 0;
}

void PonudeDijalog::PodesiKoineIliDijamantPonudu() {
  // Off both tabs (the chests tab) the share labels keep what they show; the follow labels show
  // diamonds, as payments then go to diamonds.
  const bool dijamanti = !Konstante::coinsShop && (Konstante::diamondsShop || !samoNaTabovima_);
  // On the coins tab the rest runs with coins, on the diamonds tab with diamonds. On neither,
  // samoNaTabovima_ decides between leaving the labels alone and showing diamonds.
  if (!Konstante::coinsShop && !dijamanti) return;
  for (Sorter& s : sorter) {
    if (s.vrednostTXT) s.vrednostTXT->text = std::to_string(dijamanti ? s.vrednostDijmanti : s.vrednostNovcici);
    if (s.icoCoin) s.icoCoin->SetActive(!dijamanti);
    if (!s.icoDiamonds) continue;
    s.icoDiamonds->SetActive(dijamanti);
    const auto& deca = s.icoDiamonds->children();
    // The number beside the diamond is the icon's second child, so an icon with fewer children
    // keeps its colours.
    if (dijamanti && bojeNaDijamantu_ && deca.size() > 1)
      if (auto* t = deca[1]->GetComponent<TextMesh>()) t->color = textColorForNumbers;
  }
}

void PonudeDijalog::PodesiPonude() {
  const int n = PrebrojAktivnePonude();
  Log::Info("brojAktPon: " + std::to_string(n));
  // With nothing to list, the rows and the frame stay as they are while the dialog closes.
  if (n == 0) {
    ZapocniZatvaranje();
    return;
  }
  std::vector<GameObject*> prikazani;
  for (size_t i = 0; i < sveponude.size(); ++i) {
    // Row i, record i and done key i must all belong to the same offer, because the index alone
    // joins them here.
    const bool prikazi = !Placena(static_cast<int>(i)) && i < sorter.size() && sorter[i].imaAppInstaliranu;
    if (!sveponude[i]) continue;
    sveponude[i]->SetActive(prikazi);
    if (prikazi) prikazani.push_back(sveponude[i]);
  }
  // The shown rows stand one under another, without gaps, centred in the frame.
  const int m = static_cast<int>(prikazani.size());
  for (int k = 0; k < m; ++k) {
    Vec3 p = prikazani[k]->transform().localPosition();
    // With the spacing at 0.78, three rows stand at 0.78, 0 and -0.78, and two at 0.39 and -0.39.
    // Dividing by 2.0f keeps the half step that an even number of rows needs.
    p.y = ((m - 1) / 2.0f - k) * razmakRedova;
    prikazani[k]->transform().setLocalPosition(p);
  }
  poslednjaVisina_ = Visina(m, najviseRedova_);
  if (auto* okvir = gameObject()->GetComponent<PodesiVelicinuDijaloga>()) okvir->PodesiVisinu(poslednjaVisina_);
}

// The app flags are refreshed before PodesiPonude, which counts by them and may start closing the
// dialog at once.
void PonudeDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  pauza = true;
  ProveriInstaliraneApp();
  PodesiKoineIliDijamantPonudu();
  Konstante::dialogActive = true;
  PodesiPonude();
}

void PonudeDijalog::OnDisable() {
  Konstante::dialogActive = false;
  taps_.ClearPressed(engine());
  // A payment may have changed what the shop shows about its offers, so a visible shop is told to
  // refresh; one without such a method is tolerated.
  if (shopZaCoins && shopZaCoins->activeInHierarchy())
    shopZaCoins->SendMessage(osvezavanjeShopa_, {}, SendMessageOptions::DontRequireReceiver);
}

void PonudeDijalog::ZapocniZatvaranje() {
  // A hidden dialog has nothing to close (the reward notice has taken its place).
  if (!gameObject()->activeInHierarchy()) return;
  // Several requests can come before the dialog closes, for example Back after the close button;
  // restarting leaves a single routine.
  StopRoutine("zatvoriDijalog");
  StartRoutine("zatvoriDijalog", zatvoriDijalog());
}

Routine PonudeDijalog::zatvoriDijalog() {
  // OnEnable can lead here through PodesiPonude, so the frame's wait lets the dialog finish being
  // shown before it is hidden.
  co_await NextFrame();
  Protok("UgasiSveDijalogeBezPustanjeAnimcije");
}

void PonudeDijalog::Protok(const char* metoda, int vrednost) {
  if (!kontrolaProtoka) {
    Log::Warning(std::string("offers: no screen flow for ") + metoda);
    return;
  }
  // A negative value means a call without an argument. Zero is still passed on, as for an offer
  // whose name was not found.
  if (vrednost >= 0)
    kontrolaProtoka->SendMessage(metoda, vrednost);
  else
    kontrolaProtoka->SendMessage(metoda);
}

void PonudeDijalog::Posalji(const std::string& metoda, const std::string& arg) {
  GameObject* most = engine().Find("Komunikacija");
  if (!most) return;
  if (arg.empty())
    most->SendMessage(metoda);
  else
    most->SendMessage(metoda, arg);
}

void PonudeDijalog::Update() {
  // The press that opened the dialog could still be seen in this frame and would hit a row or
  // close the dialog.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyDown(Input::kBackKey)) {
    if (Konstante::Chartboost)
      Posalji("SkloniChartboost");
    else
      ZapocniZatvaranje();
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void PonudeDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta.empty()) return;
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(0);
  else
    ekrani::PustiZvukInterface(engine(), 0);
  if (imeObjekta == "xDugmeSharePonude") {
    ZapocniZatvaranje();
    return;
  }
  for (size_t i = 0; i < ponude_.size(); ++i) {
    const Ponuda& p = ponude_[i];
    if (imeObjekta != p.polje) continue;
    if (p.log) Log::Info(p.log);
    // Offline the tap ends before the offer becomes pending, so coming back to the game later pays
    // nothing for it.
    if (!Konstante::ImaNet) {
      Posalji("RazneFunkcije", "NemaNetToast");
      return;
    }
    // Set before the message goes out, because the host may send the game to the background in
    // answer to it.
    if (p.cekaPovratak) ceka_[i] = true;
    if (p.poruka)
      Posalji(p.komanda);
    else
      Posalji("RazneFunkcije", p.komanda);
    return;
  }
}

void PonudeDijalog::OnApplicationPause(bool paused) {
  // Only the first pending offer is paid at one return; the others wait for the next.
  if (paused || !pauza || !gameObject()->activeInHierarchy()) return;
  for (size_t i = 0; i < ceka_.size(); ++i) {
    if (!ceka_[i]) continue;
    // Cleared before paying, so the next return moves on to another pending offer. Isplati
    // refreshes the rows itself, which is why the call at the end is only for a return with
    // nothing to pay.
    ceka_[i] = false;
    Isplati(static_cast<int>(i));
    return;
  }
  PodesiPonude();
}

void PonudeDijalog::Izvestaj(int n) {
  if (!gameObject()->activeInHierarchy()) {
    Log::Info("offers: a report for offer " + std::to_string(n) + " while the dialog is hidden pays nothing");
    return;
  }
  // The report settles the offer: a later return to the game does not pay it again.
  if (n >= 0 && n < static_cast<int>(ceka_.size())) ceka_[n] = false;
  Isplati(n);
}

void PonudeDijalog::Isplati(int n) {
  if (n < 0 || n >= static_cast<int>(ponude_.size())) return;
  if (Placena(n)) {
    Log::Info("offers: " + Kljuc(n) + " is paid already");
    return;
  }
  // The mark is set before the value is looked up, so an offer with an unknown name is also
  // settled, with a credit of 0.
  KeyStore::SetString(Kljuc(n), kOznaka);
  const int vrednost = NadjiIndkesDugmetaIVratiVrednost(ponude_[n].ime);
  // The currency follows the tab open at payment, not at the tap. The lookup above reads the same
  // flag, so the amount and its currency agree.
  const bool koini = Konstante::coinsShop;
  if (coinsKontroler) {
    if (koini)
      coinsKontroler->PovecajBrojKoina(vrednost);
    else
      coinsKontroler->PovecajBrojDijamanata(vrednost);
  } else {
    // No wallet in this scene: straight into the stored balance, capped like the wallet.
    int& stanje = koini ? Konstante::brojKoina : Konstante::brojDijamanata;
    stanje = CoinsKontroler::Credit(stanje, vrednost);
    KeyStore::SetInt(koini ? "brojKoina" : "brojDijamanata", stanje);
  }
  // Saved once, after both the mark and the credit, so that neither is written out without the
  // other.
  KeyStore::Save();
  // If this was the last offer, closing starts here, but its one-frame wait lets the calls below
  // run first.
  PodesiPonude();
  // The notice gets its currency and its amount before it is shown.
  RewardDijalogController::IsplacenoU(koini ? RewardDijalogController::Valuta::Koini
                                            : RewardDijalogController::Valuta::Dijamanti);
  Protok("PodesiRewardDijalog", vrednost);
  Protok("UpaliRewardDijalog");
}

void PonudeDijalog::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json c = nlohmann::json::array();
  // The elements of a vector<bool> are proxies, so the cast makes each a plain bool for the JSON
  // array.
  for (size_t i = 0; i < ceka_.size(); ++i) c.push_back(static_cast<bool>(ceka_[i]));
  entry["ceka"] = c;
  entry["visina"] = poslednjaVisina_;
}

}  // namespace bamboo
