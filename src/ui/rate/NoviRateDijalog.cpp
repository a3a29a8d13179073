/*
 * Fills the rate dialog with texts picked by store type each time it is shown, and turns OK into a
 * request for the store page. Both outcomes of a tap on a known button end in ZatvoriSve.
 */
#include "ui/rate/NoviRateDijalog.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "ui/rate/RateTekst.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoviRateDijalog);

void NoviRateDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  // The scene's field name "kojiZvuk" fills the inherited kontrolaZvuka.
  b("kojiZvuk", kontrolaZvuka)("textIgre", textIgre)("textIgre2", textIgre2);
  b("verzijaA", verzijaA)("verzijaB", verzijaB)("verzijaAAktivna", verzijaAAktivna);
}

NoviRateDijalog::Tekstovi NoviRateDijalog::TekstoviZaProdavnicu(int tipStora) {
  // Values are text numbers. Amazon shares main text 209 with the default but has its own second
  // line, 286 instead of 284.
  switch (tipStora) {
    case Konstante::GooglePlay: return {208, 283};
    case Konstante::Windows: return {210, 285};
    case Konstante::Amazon: return {209, 286};
    default: return {209, 284};
  }
}

void NoviRateDijalog::Prikazan() {
  verzijaAAktivna = false;
  if (verzijaA) verzijaA->SetActive(false);
  if (verzijaB) verzijaB->SetActive(true);
  Dogadjaj("PrikazanNoviRate");
  const Tekstovi t = TekstoviZaProdavnicu(static_cast<int>(Konstante::tipStora));
  // The main text has its placeholder replaced by text 220 and is wrapped; the second line is used
  // as it is loaded.
  if (textIgre) textIgre->text = rate::Pitanje(engine(), t.glavni, "[Game Name]", 220);
  if (textIgre2) textIgre2->text = ekrani::TekstInterfejs(engine(), t.drugi);
}

void NoviRateDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "OkDugme") {
    PorukaMostu("RazneFunkcije", std::string("RateUS"));
    Dogadjaj("KliknuoNaNoviRate");
    ZatvoriSve();
  } else if (imeObjekta == "xDugme") {
    ZatvoriSve();
  }
}

}  // namespace bamboo
