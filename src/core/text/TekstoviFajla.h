#pragma once
// The localised text files: "Lokalizacija/<kind>/" + language, an XML document whose root element
// must be its first node. Text n is the inner text of the root's n-th child node (comments count,
// whitespace between elements does not); the child's first attribute is the text's scale.
//
// Parsed files are kept per engine, by path: the files do not change while the game runs, and every
// reader asks for the language afresh, so a change of "jezik" shows at the next lookup.
//
// A file missing for the current language falls back to the English one (one log line per missing
// file); a text number the file lacks gives the empty text and a log line; a missing scale gives 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class Engine;

struct TekstoviFajla {
  std::string putanja;  // the resource that was read
  std::string jezik;    // its language
  // False when the document's first node is not its root element: the format then gives no texts.
  bool imaKoren = false;
  std::vector<std::string> tekstovi;
  std::vector<std::optional<std::string>> prviAtributi;

  // Text n, or the empty text and a log line when the file has no text n.
  std::string Tekst(int n) const;
  // The scale of text n (its first attribute as a decimal number); 1 and a log line when missing.
  float Velicina(int n) const;
  // A text of this file as the screen shows it: shaped when the file is the Arabic one (the English
  // file standing in for a missing Arabic one is not).
  std::string Prikaz(std::string text) const;
  size_t broj() const { return tekstovi.size(); }
};

namespace lokalizacija {

inline constexpr std::string_view kInterfejs = "Lokalizacija/Interfejs/";
inline constexpr std::string_view kMiniIgrice = "Lokalizacija/MiniIgrice/";
inline constexpr std::string_view kMisije = "Lokalizacija/Misije/";
inline constexpr std::string_view kDeviDiror = "Lokalizacija/DeviDiror/";
inline constexpr std::string_view kFortuneTeller = "Lokalizacija/FortuneTeller/";
inline constexpr std::string_view kItems = "Lokalizacija/Items/";
inline constexpr std::string_view kImenaItema = "Lokalizacija/ImenaItema/";
inline constexpr std::string_view kStickersCollection = "Lokalizacija/StickersCollection/";

// The stored language (key "jezik"), "Engleski" when none is stored.
std::string TrenutniJezik();

// Whether the file of this kind exists for exactly this language.
bool Postoji(Engine& engine, std::string_view folder, std::string_view jezik);

// The file of a kind for a language, with the English fallback; null when neither exists.
const TekstoviFajla* Ucitaj(Engine& engine, std::string_view folder, std::string_view jezik);

// Parses a document in the text-file format (for tests and tools).
TekstoviFajla Procitaj(std::string_view xml, std::string putanja);

// Text n of a kind in the current language, shaped for Arabic; the empty text when missing.
std::string Tekst(Engine& engine, std::string_view folder, int n);
// The same with every line feed turned into a space (after shaping).
std::string TekstBezEntera(Engine& engine, std::string_view folder, int n);

// What a calling screen does with a placeholder such as "[APP NAME]", "[1]" or "{number}": replaces
// it by `vrednost`. The Arabic files carry the bare word ("APP NAME", "1") and their texts arrive
// shaped, so for "Arapski" the bare word is replaced, also in its shaped form (a digit placeholder
// has become an Arabic-Indic digit), and the digits of the value are shown as Arabic-Indic digits.
std::string ZameniOznaku(std::string tekst, std::string_view oznaka, std::string_view vrednost,
                         std::string_view jezik);

// Every line feed of a text turned into a space.
std::string BezEntera(std::string text);

}  // namespace lokalizacija
}  // namespace bamboo
