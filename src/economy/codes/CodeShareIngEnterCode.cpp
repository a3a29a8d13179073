/*
 * Turns taps on the numpad into a string of digits and mirrors each slot on a figure label. Klik
 * sorts the tapped name and calls Unesi, Obrisi, Isprazni or Potvrdi; slot changes go through
 * Slot, so sifra and the labels stay in step. Potvrdi refuses the player's own code itself and
 * sends other codes to the bridge. A refusal runs IncorrectCode, which later triggers
 * SkloniGresku. The confirm button is switched on only when every slot is filled and the notice is
 * down.
 */
#include "economy/codes/CodeShareIngEnterCode.h"

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/codes/CodeShareIng.h"
#include "economy/codes/CodeShareIngCMyCode.h"
#include "economy/codes/SifraFigure.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CodeShareIngEnterCode);

namespace {
constexpr const char* kTaster = "Numpad";
}  // namespace

void CodeShareIngEnterCode::Bind(FieldBinder& b) {
  KodPodpanel::Bind(b);
  b("kodText", kodText)("numpad", numpad)("InvalidCode", InvalidCode);
  b("EnterCodeBtnEnabled", EnterCodeBtnEnabled)("EnterCodeBtnDisabled", EnterCodeBtnDisabled);
}

void CodeShareIngEnterCode::OnEnable() {
  KodPodpanel::OnEnable();
  Isprazni();
  for (size_t i = 0; i < numpad.size() && i < Konstante::numpadFigures.size(); ++i)
    if (numpad[i]) numpad[i]->text = std::string(1, Konstante::numpadFigures[i]);
}

bool CodeShareIngEnterCode::Popunjeno() const { return sifra.find(' ') == std::string::npos; }

bool CodeShareIngEnterCode::GreskaPrikazana() const { return InvalidCode && InvalidCode->activeSelf(); }

void CodeShareIngEnterCode::PotvrdaUpotrebljiva(bool da) {
  Prikazi(EnterCodeBtnEnabled, da);
  Prikazi(EnterCodeBtnDisabled, !da);
}

// cifra must be a space or '0' to '9', because cifra - '0' indexes the figure table. The digit is
// stored before the label is looked up, so a missing label does not lose it.
void CodeShareIngEnterCode::Slot(size_t i, char cifra) {
  sifra[i] = cifra;
  if (i >= kodText.size() || !kodText[i]) return;
  kodText[i]->text = cifra == ' ' ? std::string() : std::string(1, Konstante::numpadFigures[size_t(cifra - '0')]);
}

void CodeShareIngEnterCode::Isprazni() {
  sifra.assign(SifraFigure::kDuzina, ' ');
  for (size_t i = 0; i < SifraFigure::kDuzina; ++i) Slot(i, ' ');
  PotvrdaUpotrebljiva(false);
}

// Keys count from 1: key 1 takes numpadFigures[0], which the lookup finds at index 0, so it enters
// '0'. A full pad ignores further keys.
void CodeShareIngEnterCode::Unesi(size_t taster) {
  if (taster < 1 || taster > Konstante::numpadFigures.size()) return;
  std::optional<char> cifra = SifraFigure::CifraFigure(Konstante::numpadFigures[taster - 1], Konstante::numpadFigures);
  const size_t prazan = sifra.find(' ');
  if (!cifra || prazan == std::string::npos) return;
  Slot(prazan, *cifra);
  if (Popunjeno() && !GreskaPrikazana()) PotvrdaUpotrebljiva(true);
}

void CodeShareIngEnterCode::Obrisi() {
  // The last filled slot is the one before the first empty one; with all six filled, slot 6.
  for (size_t i = 0; i + 1 < SifraFigure::kDuzina; ++i) {
    if (sifra[i] != ' ' && sifra[i + 1] == ' ') {
      Slot(i, ' ');
      PotvrdaUpotrebljiva(false);
      return;
    }
  }
  // Reached with the slots all empty or all full; the full pad gives up its last figure only while
  // no notice shows.
  if (Popunjeno() && !GreskaPrikazana()) {
    Slot(SifraFigure::kDuzina - 1, ' ');
    PotvrdaUpotrebljiva(false);
  }
}

void CodeShareIngEnterCode::Potvrdi() {
  if (KeyStore::HasKey(CodeShareIngCMyCode::kKljucKoda) && KeyStore::GetString(CodeShareIngCMyCode::kKljucKoda) == sifra) {
    IncorrectCode();
    return;
  }
  Log::Info("OVDE PROVERA KODA : " + sifra);
  if (GameObject* most = Most()) most->SendMessage("CheckCode", sifra);
}

void CodeShareIngEnterCode::IncorrectCode() {
  Isprazni();
  Prikazi(InvalidCode, true);
  // Drops a timer still running from an earlier refusal, which would otherwise hide this notice
  // too soon.
  CancelInvoke("SkloniGresku");
  Invoke("SkloniGresku", kTrajanjeGreske);
}

void CodeShareIngEnterCode::SkloniGresku() {
  Prikazi(InvalidCode, false);
  // Six digits may have been typed while the notice was up; Unesi left the button off then, so it
  // is switched on here.
  if (Popunjeno()) PotvrdaUpotrebljiva(true);
}

void CodeShareIngEnterCode::Klik(const std::string& ime) {
  const std::string prefiks = kTaster;
  size_t taster = 0;
  // At most two characters may follow the prefix, which keeps stoi in range: "Numpad10" gives 10,
  // while "NumpadClear" is too long and stays 0.
  if (ime.size() > prefiks.size() && ime.size() <= prefiks.size() + 2 && ime.rfind(prefiks, 0) == 0) {
    const std::string broj = ime.substr(prefiks.size());
    if (broj.find_first_not_of("0123456789") == std::string::npos) taster = size_t(std::stoi(broj));
    if (taster > Konstante::numpadFigures.size()) taster = 0;
  }
  const bool poznato = taster >= 1 || ime == "NumpadbackSpace" || ime == "NumpadClear" ||
                       ime == "DugmeCodeShareEnterCodeEnabled" || ime == "DugmeCodeShareRequestCode" ||
                       ime == "xDugmeCodeShareIngEnterCode";
  if (!poznato) return;
  PustiKlik();
  if (taster >= 1) {
    Unesi(taster);
  } else if (ime == "NumpadbackSpace") {
    Obrisi();
  } else if (ime == "NumpadClear") {
    Isprazni();
  } else if (ime == "DugmeCodeShareEnterCodeEnabled") {
    Potvrdi();
  } else if (ime == "DugmeCodeShareRequestCode") {
    if (GameObject* most = Most()) most->SendMessage("AskForCode", std::string("aaa"));
  } else {
    Nazad();
  }
}

void CodeShareIngEnterCode::Nazad() {
  if (CodeShareIngMain) CodeShareIngMain->AktivirajMain();
}

}  // namespace bamboo
