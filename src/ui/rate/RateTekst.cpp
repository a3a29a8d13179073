#include "ui/rate/RateTekst.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/WrapText.h"

namespace bamboo::rate {

std::string Pitanje(Engine& engine, int pitanje, const std::string& oznaka, int ime) {
  std::string tekst = ekrani::ZameniOznaku(ekrani::TekstInterfejs(engine, pitanje), oznaka,
                                           ekrani::TekstInterfejs(engine, ime), lokalizacija::TrenutniJezik());
  WrapText wrap;
  return wrap.SrediDuzinuTekstaCookie(tekst);
}

}  // namespace bamboo::rate
