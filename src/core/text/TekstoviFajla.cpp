/*
 * Reads the numbered texts of a language file and hands them out by index. Ucitaj joins folder and
 * language into a path, gets the parsed file from Fajl, and falls back to English when there is
 * none; Tekst adds the lookup and the Arabic shaping. Parsed files belong to a cache held as an
 * engine service and are not evicted here, so the returned pointers last as long as that cache.
 */
#include "core/text/TekstoviFajla.h"

#include <charconv>
#include <map>
#include <set>
#include <memory>

#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "engine/services/Xml.h"

namespace bamboo {

std::string TekstoviFajla::Tekst(int n) const {
  if (n >= 0 && static_cast<size_t>(n) < tekstovi.size()) return tekstovi[n];
  Log::Warning(Log::Cat("texts: ", putanja, " has no text ", n));
  return {};
}

std::string TekstoviFajla::Prikaz(std::string text) const {
  return jezik == kArapski ? ShapeArabic(text) : text;
}

float TekstoviFajla::Velicina(int n) const {
  if (n >= 0 && static_cast<size_t>(n) < prviAtributi.size() && prviAtributi[n]) {
    const std::string& s = *prviAtributi[n];
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole value must be a number, with a point in any locale: "1.2" is taken, while "1,2"
    // and "1.2x" give 1 and a warning.
    if (ec == std::errc() && end == s.data() + s.size()) return v;
    Log::Warning(Log::Cat("texts: ", putanja, " text ", n, " has a scale that is not a number: '", s, "'"));
    return 1;
  }
  Log::Warning(Log::Cat("texts: ", putanja, " has no scale for text ", n));
  return 1;
}

namespace lokalizacija {

namespace {

// Parsed files of one engine, by resource path; a null entry remembers a missing file.
struct TekstoviCache {
  std::map<std::string, std::unique_ptr<TekstoviFajla>, std::less<>> fajlovi;
  std::set<std::string, std::less<>> javljeno;  // missing files already logged
};

TekstoviCache& Cache(Engine& engine) {
  if (auto* c = engine.Service<TekstoviCache>()) return *c;
  return *engine.SetService(std::make_unique<TekstoviCache>());
}

const TekstoviFajla* Fajl(Engine& engine, std::string_view jezik, const std::string& putanja) {
  auto& cache = Cache(engine);
  if (auto it = cache.fajlovi.find(putanja); it != cache.fajlovi.end()) return it->second.get();
  std::unique_ptr<TekstoviFajla> fajl;
  auto* resources = engine.Service<Resources>();
  if (resources && resources->Exists(putanja)) {
    if (auto text = resources->LoadText(putanja)) fajl = std::make_unique<TekstoviFajla>(Procitaj(*text, putanja));
  }
  if (fajl) fajl->jezik = std::string(jezik);
  // A miss is stored as null too, so a file that appears later is not noticed by this engine.
  return cache.fajlovi.emplace(putanja, std::move(fajl)).first->second.get();
}

}  // namespace

TekstoviFajla Procitaj(std::string_view xml, std::string putanja) {
  TekstoviFajla fajl;
  fajl.putanja = std::move(putanja);
  std::string error;
  auto doc = XmlDocument::Parse(xml, XmlOptions{.keepComments = true}, &error);
  if (!doc) {
    Log::Error(Log::Cat("texts: ", fajl.putanja, " is not well formed: ", error));
    // An unreadable file is returned without texts, not as missing: Ucitaj does not turn to
    // English for it, and lookups give empty texts and scale 1.
    return fajl;
  }
  XmlNode root = doc->FirstNode();
  if (!root || root.type() != XmlNodeType::Element) {
    Log::Error(Log::Cat("texts: ", fajl.putanja, " does not start with its root element; it has no texts"));
    return fajl;
  }
  fajl.imaKoren = true;
  for (const XmlNode& child : root.Children()) {
    // Both lists grow by one for each child, so number n means the same child in each, with or
    // without an attribute.
    fajl.tekstovi.push_back(child.InnerText());
    auto attribute = child.FirstAttribute();
    fajl.prviAtributi.push_back(attribute ? std::optional<std::string>(attribute->value) : std::nullopt);
  }
  return fajl;
}

std::string TrenutniJezik() {
  std::string jezik = KeyStore::GetString(kKljucJezik, kPodrazumevaniJezik);
  if (JeJezik(jezik)) return jezik;
  // A stored name that is none of the languages (written by hand, or by an older game) is never
  // part of a file path.
  static std::string logged;
  // The language is asked for at every lookup, so a bad name is logged only when it differs from
  // the last one logged.
  if (logged != jezik) {
    logged = jezik;
    Log::Warning(Log::Cat("texts: the stored language '", Log::Printable(jezik), "' is not one of the game's; using ",
                          kPodrazumevaniJezik));
  }
  return std::string(kPodrazumevaniJezik);
}

bool Postoji(Engine& engine, std::string_view folder, std::string_view jezik) {
  // Unlike Ucitaj this does not fall back to English, but it does load and cache the file.
  return Fajl(engine, jezik, std::string(folder) + std::string(jezik)) != nullptr;
}

const TekstoviFajla* Ucitaj(Engine& engine, std::string_view folder, std::string_view jezik) {
  std::string putanja = std::string(folder) + std::string(jezik);
  if (const auto* fajl = Fajl(engine, jezik, putanja)) return fajl;
  bool first = Cache(engine).javljeno.insert(putanja).second;
  if (jezik == kPodrazumevaniJezik) {
    if (first) Log::Error(Log::Cat("texts: no ", putanja));
    return nullptr;
  }
  if (first) Log::Warning(Log::Cat("texts: no ", putanja, ", using ", kPodrazumevaniJezik));
  return Ucitaj(engine, folder, kPodrazumevaniJezik);
}

std::string Tekst(Engine& engine, std::string_view folder, int n) {
  const auto* fajl = Ucitaj(engine, folder, TrenutniJezik());
  if (!fajl) return {};
  return fajl->Prikaz(fajl->Tekst(n));
}

std::string TekstBezEntera(Engine& engine, std::string_view folder, int n) {
  return BezEntera(Tekst(engine, folder, n));
}

namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty string is found at every position, so the loop would not end.
  if (from.empty()) return;
  // The search goes on behind the inserted value, so replacing "a" by "aa" does not match its own
  // output.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string ZameniOznaku(std::string tekst, std::string_view oznaka, std::string_view vrednost,
                         std::string_view jezik) {
  if (jezik != kArapski) {
    ReplaceAll(tekst, oznaka, vrednost);
    return tekst;
  }
  std::string_view bare = oznaka;
  // For Arabic the marker is sought without its brackets, "[X]" as "X". A lone "[" is kept whole,
  // and "[]" becomes empty, which ReplaceAll ignores.
  if (bare.size() >= 2 && ((bare.front() == '[' && bare.back() == ']') || (bare.front() == '{' && bare.back() == '}')))
    bare = bare.substr(1, bare.size() - 2);
  std::string value;
  for (char c : vrednost) {
    if (c >= '0' && c <= '9') {
      // U+0660 + digit, in UTF-8.
      value += '\xD9';
      // Digit 7 gives the bytes D9 A7, which is U+0667.
      value += static_cast<char>(0xA0 + (c - '0'));
    } else {
      value += c;
    }
  }
  std::string shapedBare = ShapeArabic(bare);
  // The text may already be shaped, so the marker's shaped form is sought first. When shaping
  // leaves the marker as it is, one pass is enough, and a second could hit the inserted value.
  if (shapedBare != bare) ReplaceAll(tekst, shapedBare, value);
  ReplaceAll(tekst, bare, value);
  return tekst;
}

std::string BezEntera(std::string text) {
  // One space for each line feed, so the length stays the same and "a\n\nb" gets two spaces.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace lokalizacija
}  // namespace bamboo
