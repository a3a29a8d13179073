/*
 * Works out how many diamonds replace missing coins, shows that offer and hands an accepted one to
 * the open customisation screen. PonudiRazmenu stores the shortfall and the diamonds in Konstante
 * before it opens the dialog, because OnEnable reads them from there for the texts. On the buy
 * button KlikNa2DObjekat finds the screen through AktivniEkran and sends it BuyItem. The coin and
 * diamond balances are only read here, never changed.
 */
#include "customisation/widgets/MenjacnicaDijalog.h"

#include <array>
#include <utility>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MenjacnicaDijalog);

namespace {
// The screens in the order they are asked, by the component each carries.
constexpr std::array<const char*, 5> kEkrani = {"DressUpSoba", "DecorDnevnaInterfejs", "DecorKuhinjaInterfejs",
                                                "DecorKupatiloInterfejs", "DecorSpavacaInterfejs"};

// Depth-first search that tests an object before its children. An inactive object ends its whole
// branch, so a screen under a hidden parent is not found.
GameObject* AktivniSaKomponentom(GameObject* o, std::string_view tip) {
  if (!o->activeSelf()) return nullptr;
  for (const auto& c : o->components())
    if (c->TypeName() == tip) return o;
  for (GameObject* dete : o->children())
    if (GameObject* n = AktivniSaKomponentom(dete, tip)) return n;
  return nullptr;
}
}  // namespace

MenjacnicaDijalog::Razmena MenjacnicaDijalog::IzracunajRazmenu(int cena, int koini) {
  const int m = cena - koini;
  if (m <= 0) return {};
  // Keeps the minimum at one diamond: 10 missing coins would otherwise round to 0.
  if (m <= kKoinaPoDijamantu) return {m, 1};
  int d = m / kKoinaPoDijamantu;
  // The doubled remainder is compared with the rate, which finds the half without fractions. 75
  // gives d 1 and remainder 50, a tie on an odd d, so 2; 125 ties on an even d and stays 2; 130
  // gives 60 and rounds up to 3.
  const int ostatak = (m % kKoinaPoDijamantu) * 2;
  if (ostatak > kKoinaPoDijamantu || (ostatak == kKoinaPoDijamantu && d % 2 == 1)) ++d;
  return {m, d};
}

bool MenjacnicaDijalog::PonudiRazmenu(KontrolaProtokaKrozEkrane* kontrolaProtoka, int cena) {
  const Razmena r = IzracunajRazmenu(cena, Konstante::brojKoina);
  if (r.koiniKojiFale <= 0) {
    Log::Warning(Log::Cat("MenjacnicaDijalog: ", cena, " coins are paid without an exchange"));
    return false;
  }
  // Strictly fewer: needing 3 diamonds while owning 3 leads to the not-enough-coins dialog and
  // leaves the stored offer untouched.
  const bool moze = r.dijamanti < Konstante::brojDijamanata;
  if (moze) {
    Konstante::brojKoinaKojiFaleDoCene = r.koiniKojiFale;
    Konstante::brojDijamantaZaTrade = r.dijamanti;
  }
  if (!kontrolaProtoka) {
    Log::Warning("MenjacnicaDijalog: no screen flow to open a dialog");
  } else if (moze) {
    kontrolaProtoka->UpaliMenjacnicuDijalog();
  } else {
    kontrolaProtoka->UpaliNotEnoughCoinsDijalog();
  }
  return moze;
}

void MenjacnicaDijalog::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("tradeText", tradeText)("diamondsText", diamondsText);
  b("dressUpSoba", dressUpSoba)("dnevnaSoba", dnevnaSoba)("kuhinjaSoba", kuhinjaSoba)("kupatiloSoba", kupatiloSoba);
  b("spavacaSoba", spavacaSoba);
}

GameObject* MenjacnicaDijalog::AktivniEkran() const {
  // Must keep the order of kEkrani, because index i picks both the bound object and the component
  // name searched for in its place.
  const std::array<GameObject*, 5> zadati = {dressUpSoba, dnevnaSoba, kuhinjaSoba, kupatiloSoba, spavacaSoba};
  for (size_t i = 0; i < kEkrani.size(); ++i) {
    // A bound screen that is hidden counts as closed; the search by component runs only for an
    // unbound one.
    if (zadati[i]) {
      if (zadati[i]->activeInHierarchy()) return zadati[i];
      continue;
    }
    for (GameObject* koren : engine().roots())
      if (GameObject* o = AktivniSaKomponentom(koren, kEkrani[i])) return o;
  }
  return nullptr;
}

void MenjacnicaDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
  const int m = Konstante::brojKoinaKojiFaleDoCene;
  Log::Info(Log::Cat("Broj koina koji fale do cene: ", m));
  if (tradeText)
    tradeText->text = ekrani::ZameniOznaku(ekrani::TekstInterfejs(engine(), kTekstRazmene), kOznakaBroja,
                                           std::to_string(m), lokalizacija::TrenutniJezik());
  if (diamondsText) diamondsText->text = std::to_string(Konstante::brojDijamantaZaTrade);
}

void MenjacnicaDijalog::OnDisable() { Konstante::dialogActive = false; }

void MenjacnicaDijalog::Update() {
  // Skips the frame in which the dialog was enabled, so the input that opened it does not act on
  // it too.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyDown(Input::kBackKey)) {
    if (!Konstante::Chartboost) Konstante::shopIzFrizidera = false;
    ekrani::NazadNaDijalogu(engine(), kontrolaProtoka);
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void MenjacnicaDijalog::KlikNa2DObjekat(std::string name) {
  if (name != "xDugmeMenjacnica" && name != "BuyDugme") return;
  ekrani::PustiZvuk(engine(), kZvukDugme);
  // Only the buy button looks for a screen. With none found the dialogs still close, but no
  // purchase is sent.
  GameObject* ekran = name == "BuyDugme" ? AktivniEkran() : nullptr;
  if (name == "BuyDugme" && !ekran) Log::Warning("MenjacnicaDijalog: no customisation screen is open to complete the purchase");
  // The dialogs close before the purchase runs, so that a purchase the balances no longer cover
  // can show the not-enough-coins dialog in this one's place.
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
  if (ekran) ekran->SendMessage("BuyItem");
}

}  // namespace bamboo
