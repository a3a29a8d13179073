/*
 * Shows a random hint in the player's language each time the object is enabled. PostaviHint draws
 * a number from indeksi, reads the language from KeyStore, and takes the text from TekstHinta and
 * the font from FontZaJezik. With developer keys on, Update steps through ImenaLok by way of the
 * same stored language.
 */
#include "core/hintText.h"

#include <utility>

#include "core/DeveloperKeys.h"
#include "core/KeyStore.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(hintText);

void hintText::OnEnable() { PostaviHint(); }

const std::string& hintText::FontZaJezik(std::string_view jezik) const {
  if (jezik == "Tajlandski") return thaiFont;
  // Names must match exactly; any other spelling, like any unlisted language, falls through to
  // specijalniFont.
  for (std::string_view standardni : {"Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski"})
    if (jezik == standardni) return StandardFont;
  return specijalniFont;
}

// Every failure gives an empty string, which PostaviHint then displays, so an older hint does not
// stay up in the wrong language.
std::string hintText::TekstHinta(std::string_view jezik, int n) const {
  std::string putanja = std::string(pathToLocalizationFile) + std::string(jezik);
  auto* resources = engine().Service<Resources>();
  auto tekst = resources ? resources->LoadText(putanja) : std::nullopt;
  if (!tekst) return {};
  std::string error;
  // Kept comments count as children: in a root holding a comment and then an element, text 1 is
  // the element. A comment ahead of the root becomes the first node and fails the check below.
  auto doc = XmlDocument::Parse(*tekst, XmlOptions{.keepComments = true}, &error);
  // Text n is child n of the root element, which must be the document's first node.
  XmlNode root = doc ? doc->FirstNode() : XmlNode{};
  if (!root || root.type() != XmlNodeType::Element) {
    Log::Error(Log::Cat("hint: ", putanja, " has no root element first", error.empty() ? "" : ": ", error));
    return {};
  }
  // The sign is tested before the cast, because a negative n would turn into a huge index.
  XmlNode child = n >= 0 ? root.Child(size_t(n)) : XmlNode{};
  if (!child) {
    Log::Warning(Log::Cat("hint: ", putanja, " has no text ", n));
    return {};
  }
  return child.InnerText();
}

void hintText::PostaviHint() {
  if (indeksi.empty()) return;
  // Relies on Range leaving out its upper bound: with three entries the index must be 0, 1 or 2. A
  // number listed twice in indeksi is drawn twice as often.
  int n = indeksi[size_t(GameRandom(engine()).Range(0, int(indeksi.size())))];
  std::string jezik = KeyStore::GetString("jezik", "Engleski");
  Log::Info("Jezik je : " + jezik);
  std::string tekst = TekstHinta(jezik, n);
  // The hint sits on one line under the splash.
  for (char& c : tekst)
    if (c == '\n') c = ' ';
  if (!hintTXT) return;
  hintTXT->font = FontZaJezik(jezik);
  hintTXT->text = std::move(tekst);
}

void hintText::Update() {
  if (!DeveloperKeys::enabled) return;
  const Input& input = Input::Of(engine());
  const int n = int(ImenaLok.size());
  for (auto [taster, korak] : {std::pair{"z", 1}, std::pair{"x", -1}}) {
    if (!input.GetKeyUp(taster)) continue;
    // Adding n keeps the sum from going negative: with 5 languages, stepping back from 0 gives (0
    // - 1 + 5) % 5 = 4, and stepping on from 4 gives 0.
    brojPom = (brojPom + korak + n) % n;
    KeyStore::SetString("jezik", ImenaLok[size_t(brojPom)]);
    // PostaviHint reads the language back from KeyStore, so it has to follow the write. It also
    // draws a new number, so the hint itself may change with the language.
    PostaviHint();
  }
}

}  // namespace bamboo
