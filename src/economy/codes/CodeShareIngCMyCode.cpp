/*
 * Shows a friend code and counts down its remaining time. OnEnable uses the stored code while it
 * lives; otherwise GetCode blanks the panel and asks the bridge, and the answer arrives later in
 * CodeFromFirebase, which stores the code with a new end. Osvezi then rewrites the time about once
 * a second and returns to GetCode when none is left.
 */
#include "economy/codes/CodeShareIngCMyCode.h"

#include <cmath>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/codes/CodeShareIng.h"
#include "economy/codes/SifraFigure.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CodeShareIngCMyCode);

void CodeShareIngCMyCode::Bind(FieldBinder& b) {
  KodPodpanel::Bind(b);
  b("sifraText", sifraText)("expiresInText", expiresInText)("enabledButton", enabledButton);
  b("disabledButton", disabledButton)("timerActive", timerActive)("t", t);
}

double CodeShareIngCMyCode::Preostalo() const {
  const DateTime sada = time().Now();
  // An end that cannot be parsed is taken as now, which leaves 0 seconds and so counts as no
  // living code.
  auto kraj = DateTime::ParseBinaryString(KeyStore::GetString(kKljucIsteka, ""));
  return ((kraj ? *kraj : sada) - sada).TotalSeconds();
}

void CodeShareIngCMyCode::OnEnable() {
  KodPodpanel::OnEnable();
  const double preostalo = Preostalo();
  if (!KeyStore::HasKey(kKljucKoda) || preostalo <= 0) return GetCode();
  if (!PrikaziKod(KeyStore::GetString(kKljucKoda))) return;
  NapisiPreostalo(preostalo);
  ShareDugme(true);
  // A living code counts down from its stored end, also after a restart.
  timerActive = true;
  // The time was written just above, so the next refresh is due a second later.
  t = float(time().time() + 1);
}

void CodeShareIngCMyCode::GetCode() {
  // Stopped first, so Osvezi does not send a new request every second while the answer is awaited.
  timerActive = false;
  if (sifraText) sifraText->text.clear();
  if (expiresInText) expiresInText->text.clear();
  ShareDugme(false);
  if (GameObject* most = Most()) {
    Log::Info("GetMyCode");
    most->SendMessage("GetMyCode");
  }
}

bool CodeShareIngCMyCode::PrikaziKod(const std::string& code) {
  if (code.size() != SifraFigure::kDuzina) {
    GetCode();
    return false;
  }
  std::optional<std::string> figure = SifraFigure::UFigure(code, Konstante::numpadFigures);
  if (!figure) {
    Log::Info("error");
    return false;
  }
  if (sifraText) sifraText->text = *figure;
  return true;
}

void CodeShareIngCMyCode::CodeFromFirebase(std::string code) {
  Log::Info("OVDE SET MY CODE FROM FIREBASE");
  KeyStore::SetString(kKljucKoda, code);
  const bool prikazan = PrikaziKod(code);
  // A code arriving at 12:00:00 is stored as ending at 13:00:00.
  KeyStore::SetString(kKljucIsteka, time().Now().AddSeconds(kTrajanjeKoda).ToBinaryString());
  timerActive = true;
  // Due at once, unlike in OnEnable, because the remaining time has not been written yet.
  t = float(time().time());
  ShareDugme(prikazan);
}

void CodeShareIngCMyCode::ShareDugme(bool upotrebljivo) {
  Prikazi(enabledButton, upotrebljivo);
  Prikazi(disabledButton, !upotrebljivo);
}

void CodeShareIngCMyCode::NapisiPreostalo(double sekundi) {
  // Rounded down, so 59.9 seconds is passed on as 59.
  if (expiresInText) expiresInText->text = SifraFigure::PreostaloVreme(int64_t(std::floor(sekundi)));
}

void CodeShareIngCMyCode::Osvezi() {
  if (!timerActive || time().time() < t) return;
  t = float(time().time() + 1);
  const double preostalo = Preostalo();
  if (preostalo <= 0) return GetCode();
  NapisiPreostalo(preostalo);
}

void CodeShareIngCMyCode::Klik(const std::string& ime) {
  if (ime == "DugmeCodeShareSend") {
    PustiKlik();
    if (GameObject* most = Most()) most->SendMessage("ShareCode", sifraText ? sifraText->text : "");
  } else if (ime == "xDugmeCodeSharingCMyCode") {
    PustiKlik();
    Zatvori();
  }
}

void CodeShareIngCMyCode::Nazad() { Zatvori(); }

// With chest 1 owned the panel opened straight on this code, so closing leaves the whole panel;
// otherwise it goes back to the main sub-panel.
void CodeShareIngCMyCode::Zatvori() {
  if (!CodeShareIngMain) return;
  if (KeyStore::HasKey(CodeShareIng::kKljucKovceg1))
    CodeShareIngMain->Exit();
  else
    CodeShareIngMain->AktivirajMain();
}

}  // namespace bamboo
