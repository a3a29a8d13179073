/*
 * Drives the promo-code dialog through its states: typing, waiting, a notice, or a prize. Each
 * opening starts from the typing look with an empty field. OK filters the text and passes it to
 * the lookup, whose later answer comes back through PodesiStanjeDijaloga or PodesiDobitak. While
 * it is enabled, the dialog holds Konstante::dialogActive, which other screens read before they
 * act on the Back key.
 */
#include "economy/promo/vaucerDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/Konstante.h"
#include "economy/promo/PromoKodoviBaza.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(vaucerDijalog);

namespace {
void Prikazi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
GameObject* Most(Engine& engine) { return engine.Find("Komunikacija"); }
}  // namespace

bool vaucerDijalog::DozvoljenZnak(char32_t c) {
  // Compares whole code points, so an accented or Cyrillic letter is refused, and what passes fits
  // in one char.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

std::string vaucerDijalog::KodZaSlanje(std::string_view tekst) {
  std::string kod;
  for (char32_t c : DecodeUtf8(tekst)) {
    // The limit counts the characters kept, not those typed: 40 typed characters of which 10 are
    // spaces give a code of 30.
    if (kod.size() >= static_cast<size_t>(kNajduziKod)) break;
    if (DozvoljenZnak(c)) kod += static_cast<char>(c);
  }
  return kod;
}

void vaucerDijalog::Bind(FieldBinder& b) {
  b("inputField", inputField)("poljeZaUnos", poljeZaUnos)("okDugme", okDugme)("collectDugme", collectDugme);
  b("loaderFirebase", loaderFirebase)("greskaFirebase", greskaFirebase)("greskaPogresanKod", greskaPogresanKod);
  b("dobitnoPolje", dobitnoPolje)("ikonicaNovcic", ikonicaNovcic)("ikonicaDijamant", ikonicaDijamant);
  b("vrednostTxt", vrednostTxt)("kontrolaProtoka", kontrolaProtoka)("kontrolaNovcica", kontrolaNovcica);
  b("HudCamera", HudCamera);
}

void vaucerDijalog::Awake() {
  if (!inputField) return;
  // The field enforces the same length and characters as KodZaSlanje, so the child sees exactly
  // what will be sent.
  inputField->characterLimit = kNajduziKod;
  inputField->characterValidation = &DozvoljenZnak;
}

void vaucerDijalog::OnEnable() {
  // Remembered so that Update skips this frame, in which the tap or key that opened the dialog can
  // still be read.
  upaljenFrame_ = time().frameCount();
  if (GameObject* most = Most(engine())) most->SendMessage("ProveriNet", {}, SendMessageOptions::DontRequireReceiver);
  if (inputField) inputField->SetText("");
  ResetujIzgled();
  Konstante::dialogActive = true;
}

void vaucerDijalog::OnDisable() {
  Konstante::dialogActive = false;
  if (inputField) inputField->DeactivateInputField();
}

// Back to the typing look: the field and OK are shown, while the waiting indicator, both notices
// and the prize are hidden.
void vaucerDijalog::ResetujIzgled() {
  Prikazi(loaderFirebase, false);
  Prikazi(dobitnoPolje, false);
  Prikazi(collectDugme, false);
  Prikazi(greskaFirebase, false);
  Prikazi(greskaPogresanKod, false);
  Prikazi(poljeZaUnos, true);
  Prikazi(okDugme, true);
}

void vaucerDijalog::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyDown(Input::kBackKey)) {
    if (Konstante::Chartboost) {
      // The key is spent on this one call and the dialog stays open; the next press can close it.
      if (GameObject* most = Most(engine())) most->SendMessage("SkloniChartboost");
    } else if (kontrolaProtoka) {
      kontrolaProtoka->UgasiSveDijaloge();
    }
    // Back ends the frame's work, so a tap in the same frame cannot act on a dialog that is
    // closing.
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void vaucerDijalog::KlikNa2DObjekat(std::string name) {
  const bool polje = inputField && name == inputField->gameObject()->name();
  // Other names leave before the sound, so a tap beside the buttons is silent.
  if (!polje && name != "OkDugme" && name != "xDugme" && name != "CollectDugme") return;
  ekrani::PustiZvuk(engine(), kZvukDugme);
  if (polje) {
    KliknutoNaInputFiled();
  } else if (name == "OkDugme") {
    Potvrdi();
  } else if (kontrolaProtoka) {
    // The close and Collect buttons share this branch. Collect only closes, because PodesiDobitak
    // has already credited the prize.
    kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

void vaucerDijalog::KliknutoNaInputFiled() {
  Log::Info("KliknutoNaInputFiled ");
  ResetujIzgled();
  if (inputField) inputField->ActivateInputField();
}

void vaucerDijalog::Potvrdi() {
  // Checked before anything changes on the screen, so the typed code stays in the field for
  // another try.
  if (!Konstante::ImaNet) {
    if (GameObject* most = Most(engine())) most->SendMessage("RazneFunkcije", std::string("NemaNetToast"));
    return;
  }
  const std::string kod = KodZaSlanje(inputField ? inputField->text : "");
  if (kod.empty()) {
    Log::Info("Nista nije uneto");
    return;
  }
  if (inputField) inputField->DeactivateInputField();
  Prikazi(loaderFirebase, true);
  // With no lookup in the game the waiting indicator stays until the child closes the dialog.
  if (PromoKodoviBaza::instanca)
    PromoKodoviBaza::instanca->VratiSaFirebaseKodove(kod);
  else
    Log::Warning("vaucerDijalog: no code lookup to ask");
}

// An answer ends the waiting and shows one notice at a time. A state other than these two only
// hides the waiting indicator.
void vaucerDijalog::PodesiStanjeDijaloga(std::string stanje) {
  Prikazi(loaderFirebase, false);
  if (stanje == "greska") {
    Prikazi(greskaPogresanKod, false);
    Prikazi(greskaFirebase, true);
  } else if (stanje == "kodNijeUbazi") {
    Prikazi(greskaFirebase, false);
    Prikazi(greskaPogresanKod, true);
  }
}

// Credits the prize as soon as the answer arrives, not when Collect is tapped. Each call credits
// again, so the caller must make it once for a prize; the lookup does so by erasing the code
// first.
void vaucerDijalog::PodesiDobitak(bool koin, int vrednost) {
  Prikazi(loaderFirebase, false);
  Prikazi(poljeZaUnos, false);
  Prikazi(greskaFirebase, false);
  Prikazi(greskaPogresanKod, false);
  Prikazi(dobitnoPolje, true);
  Prikazi(okDugme, false);
  Prikazi(collectDugme, true);
  Prikazi(ikonicaNovcic, koin);
  Prikazi(ikonicaDijamant, !koin);
  if (inputField) inputField->DeactivateInputField();
  if (KontrolaZvuka* z = KontrolaZvuka::kontrolaZvuka) z->PustiLoop(kZvukDobitak);
  // The lookup passes amounts from 1 to 1,000,000; this guards against any other caller.
  if (vrednost <= 0) {
    Log::Warning(Log::Cat("vaucerDijalog: a prize of ", vrednost, " credits nothing"));
  } else if (!kontrolaNovcica) {
    Log::Warning("vaucerDijalog: no wallet to credit the prize");
  } else if (koin) {
    kontrolaNovcica->PovecajBrojKoina(vrednost);
  } else {
    kontrolaNovcica->PovecajBrojDijamanata(vrednost);
  }
  if (vrednostTxt) vrednostTxt->text = std::to_string(vrednost);
}

}  // namespace bamboo
