/*
 * Puts the fortune text on the card, waits for it to be drawn, and saves the picture as a PNG for
 * the share screen. OnEnable prepares the folder and text and then calls SaveTexture, which starts
 * the Snimanje routine; that routine switches the object off at the end.
 */
#include "ui/photos/dovovadAzaredScreenShootControler.h"

#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/WrapText.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Text.h"
#include "engine/services/DataFolder.h"
#include "ui/photos/ShareScreenDovovadAzared.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(dovovadAzaredScreenShootControler);

void dovovadAzaredScreenShootControler::Bind(FieldBinder& b) { b("rt", rt)("xmlParser", xmlParser)("tekst", tekst); }

void dovovadAzaredScreenShootControler::OnEnable() {
  auto* folder = engine().Service<DataFolder>();
  // The folder has to be there before Snimanje writes into it.
  if (folder && !folder->Exists(ShareScreenDovovadAzared::kFolder)) folder->CreateFolder(ShareScreenDovovadAzared::kFolder);
  // The fortune is wrapped in reading order and only then shaped, so an Arabic card's lines come
  // top to bottom in the order they are read.
  const std::string jezik = KeyStore::GetString(kKljucJezik, kPodrazumevaniJezik);
  const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine(), lokalizacija::kDeviDiror, jezik);
  auto* prelom = xmlParser ? xmlParser->GetComponent<WrapText>() : nullptr;
  if (tekst && fajl) {
    const std::string sudbina = fajl->Tekst(kBrojTeksta);
    // Without a WrapText component the fortune is shown unwrapped.
    tekst->text = fajl->Prikaz(prelom ? prelom->SrediDuzinuTekstaCookie(sudbina) : sudbina);
    // The font follows the language recorded in the loaded file, not the one asked for.
    tekst->font = std::string(FontFamilije(FontKlasaZaJezik(fajl->jezik)));
  }
  SaveTexture();
}

void dovovadAzaredScreenShootControler::SaveTexture() {
  // A repeated call restarts the capture, so two never run side by side.
  StopRoutine("Snimanje");
  StartRoutine("Snimanje", Snimanje());
}

Routine dovovadAzaredScreenShootControler::Snimanje() {
  // The text was only just set; reading the picture before a frame has been drawn could store the
  // card without it.
  co_await NextFrame();
  co_await EndOfFrame();
  std::optional<Image> karta = rt ? rt->Read() : std::nullopt;
  auto* codec = engine().Service<ImageCodec>();
  auto* folder = engine().Service<DataFolder>();
  std::optional<std::string> png = karta && codec ? codec->EncodePng(*karta) : std::nullopt;
  // The tests stop at the first failure, so nothing is written without an encoded picture; the
  // card still switches itself off afterwards.
  if (!png || !folder || !folder->WriteAtomic(ShareScreenDovovadAzared::kFajl, *png))
    Log::Error("fortune card: not written");
  co_await EndOfFrame();
  co_await EndOfFrame();
  gameObject()->SetActive(false);
}

}  // namespace bamboo
