/*
 * Chooses the chest text for an element each time the widget is enabled. The bound flags say which
 * catalogue applies, TipKovcega asks the matching component on skripta for the chest type, and
 * OnEnable maps that type to an interface text. Type 0 also stands for no answer.
 */
#include "customisation/widgets/ProveriPremiumKovceg.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/text/TekstoviFajla.h"
#include "customisation/widgets/TipKovcega.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ProveriPremiumKovceg);

void ProveriPremiumKovceg::Bind(FieldBinder& b) {
  b("textPremium", textPremium)("skripta", skripta)("dnevna", dnevna)("kuhinja", kuhinja)("kupatilo", kupatilo);
  b("spavaca", spavaca)("dressUp", dressUp);
}

int ProveriPremiumKovceg::TipKovcega() const {
  const std::array<std::pair<bool, std::string_view>, 5> katalozi = {{{dnevna, "DecorDnevna"},
                                                                      {kuhinja, "DecorKuhinja"},
                                                                      {kupatilo, "DecorKupatilo"},
                                                                      {spavaca, "DecorSpavaca"},
                                                                      {dressUp, "DressCharacter"}}};
  std::string_view tip;
  // The last flag set wins: with dnevna and dressUp both true, "DressCharacter" is asked.
  for (const auto& [zastavica, ime] : katalozi)
    if (zastavica) tip = ime;
  if (tip.empty() || !skripta) return 0;
  // The cast names bamboo::TipKovcega in full because inside this class the plain name means the
  // method.
  for (const auto& c : skripta->components())
    if (c->TypeName() == tip)
      if (auto* k = dynamic_cast<bamboo::TipKovcega*>(c.get())) return k->VratiTipKovcega();
  Log::Warning(Log::Cat("ProveriPremiumKovceg: no ", tip, " to ask which chest unlocks the element"));
  return 0;
}

void ProveriPremiumKovceg::OnEnable() {
  const int tip = TipKovcega();
  Log::Info(Log::Cat("menja ime chesta: ", tip));
  // Types 2 and 3 share one text; any type outside 1 to 3 gives 0 and leaves the label as it was.
  const int tekst = tip == 1 ? kTekstPrviKovceg : (tip == 2 || tip == 3) ? kTekstDrugiKovceg : 0;
  if (tekst && textPremium)
    textPremium->text = lokalizacija::TekstBezEntera(engine(), lokalizacija::kInterfejs, tekst);
}

}  // namespace bamboo
