/*
 * Shows an offer to unlock a look early for diamonds and passes the answer on. The offer lives in
 * two statics, Konstante::brojDijamanataZaUnlockNow and kojiLevel, which must be filled before the
 * dialog is enabled, because OnEnable writes the texts from them at once. Update turns the back
 * key or a tap into an action. No diamonds are deducted here: the buy button only messages the
 * dress-up screen or asks for the shop.
 */
#include "customisation/unlock/UnlockNowDijalog.h"

#include <charconv>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UnlockNowDijalog);

void UnlockNowDijalog::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("tradeText", tradeText)("diamondsText", diamondsText);
  b("lockedText", lockedText)("dressUpSoba", dressUpSoba);
}

void UnlockNowDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
  PrikaziPonudu();
}

void UnlockNowDijalog::PrikaziPonudu() {
  const int cena = Konstante::brojDijamanataZaUnlockNow;
  Log::Info(Log::Cat("Cena otkljucavanja u dijamantima: ", cena));
  if (lockedText)
    lockedText->text = ekrani::ZameniOznaku(ekrani::TekstInterfejs(engine(), kTekstZakljucano), kOznakaNivoa,
                                            std::to_string(kojiLevel), lokalizacija::TrenutniJezik());
  if (diamondsText) diamondsText->text = std::to_string(cena);
}

void UnlockNowDijalog::PonudiOtkljucavanje(std::string ponuda) {
  int cena = -1, nivo = -1;
  const char* kraj = ponuda.data() + ponuda.size();
  const auto [p, e] = std::from_chars(ponuda.data(), kraj, cena);
  // The level must use up the whole rest of the text: "40:7" passes, while "40", "40:" and "40:7x"
  // are refused.
  const bool dobro = e == std::errc() && p != kraj && *p == ':' &&
                     std::from_chars(p + 1, kraj, nivo) == std::from_chars_result{kraj, std::errc()};
  // from_chars accepts a minus sign, so negative numbers get this far and are refused before
  // either static changes.
  if (!dobro || cena < 0 || nivo < 0) {
    Log::Warning(Log::Cat("UnlockNowDijalog: '", Log::Printable(ponuda), "' is not PRICE:LEVEL"));
    return;
  }
  Konstante::brojDijamanataZaUnlockNow = cena;
  kojiLevel = nivo;
  PrikaziPonudu();
}

void UnlockNowDijalog::OnDisable() { Konstante::dialogActive = false; }

void UnlockNowDijalog::Update() {
  // The tap or key that opened the dialog is not one made on it.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyUp(Input::kBackKey)) {
    if (!Konstante::Chartboost) Konstante::shopIzFrizidera = false;
    ekrani::NazadNaDijalogu(engine(), kontrolaProtoka);
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void UnlockNowDijalog::KlikNa2DObjekat(std::string name) {
  if (name != "xDugmeMenjacnica" && name != "BuyDugme") return;
  ekrani::PustiZvuk(engine(), kZvukDugme);
  if (name == "BuyDugme") {
    // A price equal to the balance is affordable: with 40 diamonds, 40 goes to the dress-up screen
    // and 41 to the shop.
    if (Konstante::brojDijamanataZaUnlockNow > Konstante::brojDijamanata) {
      Konstante::shopIzDressUp = true;
      if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
    } else if (dressUpSoba && dressUpSoba->activeInHierarchy()) {
      dressUpSoba->SendMessage("UnlockNowItem");
    } else {
      Log::Warning("UnlockNowDijalog: the dress-up screen is not open, nothing is unlocked");
    }
  }
  // Reached by both buttons and after each outcome above, even when nothing could be unlocked.
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

}  // namespace bamboo
