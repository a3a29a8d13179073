#include "ui/rate/RateTekst.h"

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/WrapText.h"

namespace bamboo::rate {

std::string Pitanje(Engine& engine, int pitanje, const std::string& oznaka, int ime) {
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, lokalizacija::TrenutniJezik());
  if (!fajl) return {};
  // The question is put together and wrapped in reading order and only then shaped, so an Arabic
  // question's lines run from the top in the order they are read.
  std::string_view trazi = oznaka;
  if (fajl->jezik == kArapski && trazi.size() >= 2 && trazi.front() == '[' && trazi.back() == ']')
    trazi = trazi.substr(1, trazi.size() - 2);
  std::string tekst = lokalizacija::ZameniOznaku(fajl->Tekst(pitanje), trazi, fajl->Tekst(ime), kPodrazumevaniJezik);
  WrapText wrap;
  return fajl->Prikaz(wrap.SrediDuzinuTekstaCookie(tekst));
}

}  // namespace bamboo::rate
