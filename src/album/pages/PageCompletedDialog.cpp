/*
 * Pays for a finished page when its dialog is switched on. The caller puts the page's index into
 * the static pageCompleted first, because OnEnable reads it to pick the visible reward picture,
 * the row of kNagrade and the number in the logged event. Diamonds go through kontrolaNovcica,
 * wardrobe pieces through OtkljucajDressDeo, which rewrites a stored array of flags. One
 * activation is one payment.
 */
#include "album/pages/PageCompletedDialog.h"

#include "album/core/Brojevi.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PageCompletedDialog);

int PageCompletedDialog::pageCompleted = -1;

void PageCompletedDialog::Bind(FieldBinder& b) {
  b("kontrolaNovcica", kontrolaNovcica)("rewardsHolder", rewardsHolder)("textovi", textovi);
  b("brojeviTekstova", brojeviTekstova);
}

void PageCompletedDialog::OnEnable() {
  KontrolaZvuka::PustiInterfaceZa(*this, kZvukOtvoren);
  if (rewardsHolder) {
    const auto& deca = rewardsHolder->children();
    // Children are matched by position, so their order must follow the page order; at -1 they all
    // go dark.
    for (size_t i = 0; i < deca.size(); ++i) deca[i]->SetActive(static_cast<int>(i) == pageCompleted);
  }
  const std::string font(FontFamilije(FontKlasaZaJezik(lokalizacija::TrenutniJezik())));
  for (size_t k = 0; k < textovi.size() && k < brojeviTekstova.size(); ++k)
    if (textovi[k]) {
      textovi[k]->text = lokalizacija::Tekst(engine(), lokalizacija::kItems, brojeviTekstova[k]);
      textovi[k]->font = font;
    }
  // An index outside the table pays nothing, yet the event below is still sent.
  if (pageCompleted < 0 || pageCompleted >= static_cast<int>(kNagrade.size())) {
    Log::Info(Log::Cat("PageCompletedDialog: page ", pageCompleted, " pays nothing"));
  } else {
    const Nagrada& n = kNagrade[size_t(pageCompleted)];
    if (n.dijamanti > 0 && kontrolaNovcica) kontrolaNovcica->PovecajBrojDijamanata(n.dijamanti);
    if (n.deo) OtkljucajDressDeo(n.deo, n.indeks);
  }
  if (GameObject* k = engine().Find("Komunikacija"))
    k->SendMessage("LogujFlurryDogadjaj", "Stikeri_IspunioKolekciju" + std::to_string(pageCompleted),
                   SendMessageOptions::DontRequireReceiver);
}

void PageCompletedDialog::OtkljucajDressDeo(const std::string& kojiDeo, int index) {
  Log::Info(Log::Cat("Otkljucao ", kojiDeo, "  broj: ", index));
  const char* kljuc = nullptr;
  int velicina = 0;
  if (kojiDeo == "kostim") {
    // The sizes leave room for the highest indices in kNagrade: outfit 20 is the last of 21
    // entries, kosa 17 the last of 18.
    kljuc = "boughtCharacter2", velicina = 21;
  } else if (kojiDeo == "outfit") {
    kljuc = "boughtCharacter3", velicina = 21;
  } else if (kojiDeo == "kosa") {
    kljuc = "boughtCharacter5", velicina = 18;
  }
  // An unknown piece name leaves the key null and nothing is stored.
  if (!kljuc || index < 0) return;
  std::vector<bool> kupljeni = ArrayStore::ReadBoolArray(kljuc, false, velicina);
  // A stored array too short for the entry is extended; nothing is ever written past it.
  if (static_cast<int>(kupljeni.size()) <= index) kupljeni.resize(size_t(index) + 1, false);
  kupljeni[size_t(index)] = true;
  ArrayStore::WriteBoolArray(kljuc, kupljeni);
}

}  // namespace bamboo
