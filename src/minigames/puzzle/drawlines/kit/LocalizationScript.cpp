/*
 * Maps the stored game language to the kit's name, loads that language's XML table and fills the
 * listed texts and the three static captions from it. OnEnable and RefreshLanguage start from the
 * stored name, while ChangeLanguage takes a kit name directly and the developer keys in Update
 * step through the list. Texts and captions are touched only after the table has parsed, so a
 * failed load leaves the previous ones in place.
 */
#include "minigames/puzzle/drawlines/kit/LocalizationScript.h"

#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/text/ArabicShaping.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "engine/services/Xml.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LocalizationScript);

namespace {

// The game's language names beside the kit's, in the game's order.
constexpr std::pair<std::string_view, std::string_view> kImena[] = {
    {"Engleski", "English"},    {"Francuski", "French"},   {"Spanski", "Spanish"},      {"Ruski", "Russian"},
    {"Portugalski", "Portugese"}, {"Nemacki", "German"},   {"Arapski", "Arabic"},       {"Holandski", "Dutch"},
    {"Turski", "Turkish"},      {"Danski", "Danish"},      {"Italijanski", "Italian"},  {"Vijetnamski", "Viatnamese"},
    {"Malezijski", "Malay"},    {"Indonezanski", "Indonesian"}, {"Tajlandski", "Thai"}, {"Poljski", "Polish"},
    {"Srpski", "Serbian"},      {"Hrvatski", "Croatian"},  {"Kineski", "Chinese"},      {"Norveski", "Norwegian"},
    {"Svedski", "Swedish"},     {"Japanski", "Japanese"},  {"Ceski", "Czech"},          {"Koreanski", "Korean"},
    {"Madjarski", "Hungarian"}, {"Rumunski", "Romanian"},
};

}  // namespace

void LocalizationScript::Bind(FieldBinder& b) {
  b("StandardFont", StandardFont)("thaiFont", thaiFont)("CyrilicFont", CyrilicFont)("texts", texts)("counter", counter);
  b("pathToLocalizationFile", pathToLocalizationFile);
}

std::string_view LocalizationScript::KitNameFor(std::string_view jezik) {
  // Exact match on the game's name: "Nemacki" gives "German", and a name without an entry falls
  // through to English.
  for (auto [srpski, engleski] : kImena)
    if (srpski == jezik) return engleski;
  return "English";
}

void LocalizationScript::OnEnable() {
  ChangeLanguage(std::string(KitNameFor(KeyStore::GetString(kKljucJezik, kPodrazumevaniJezik))));
}

void LocalizationScript::RefreshLanguage() { OnEnable(); }

void LocalizationScript::ChangeLanguage(std::string language) {
  bool poznat = false;
  // Only listed names pass, because the name becomes the end of the resource path.
  for (std::string_view l : languages) poznat = poznat || l == language;
  if (!poznat) {
    Log::Warning("LocalizationScript: unknown language " + Log::Printable(language) + "; English is read");
    language = "English";
  }
  // Saved before the table is read, so the choice is kept even when loading fails.
  KeyStore::SetString("language", language);
  Log::Info("Jezik je : " + language);
  Resources* res = engine().Service<Resources>();
  std::optional<std::string> tekst = res ? res->LoadText(pathToLocalizationFile + language) : std::nullopt;
  if (!tekst) {
    Log::Error("NULL ASET: " + pathToLocalizationFile + language);
    return;
  }
  std::optional<XmlDocument> doc = XmlDocument::Parse(*tekst);
  if (!doc) {
    Log::Error("LocalizationScript: " + pathToLocalizationFile + language + " is not a text table");
    return;
  }
  XmlNode koren = doc->FirstNode();
  // Picks the root's child by position, so the order of entries in each language's table must
  // match the indices used here. A missing entry gives an empty string, and only Arabic goes
  // through shaping.
  auto Tekst = [&](int i) -> std::string {
    XmlNode n = koren ? koren.Child(static_cast<size_t>(i)) : XmlNode();
    std::string t = n ? n.InnerText() : std::string();
    return language == "Arabic" ? ShapeArabic(t) : t;
  };
  // Croatian, Turkish and Polish share CyrilicFont with Russian and Serbian; Arabic stays on
  // StandardFont.
  const std::string font = language == "Thai" ? thaiFont
                           : (language == "Russian" || language == "Croatian" || language == "Serbian" ||
                              language == "Turkish" || language == "Polish")
                               ? CyrilicFont
                               : StandardFont;
  for (const Texts& t : texts) {
    TextMesh* m = t.textTransform ? t.textTransform->GetComponent<TextMesh>() : nullptr;
    if (!m) continue;
    m->font = font;
    m->text = Tekst(t.xmlIndex);
  }
  // These captions are static: they outlive this component and hold their English defaults until a
  // first table loads.
  levelText = Tekst(kLevel);
  scoreText = Tekst(kScore);
  bestScoreText = Tekst(kBestScore);
}

void LocalizationScript::Update() {
  if (!DeveloperKeys::enabled) return;
  Input& in = Input::Of(engine());
  const int n = static_cast<int>(languages.size());
  // Adding n before subtracting keeps the index from going negative: with 26 languages, "k" at 0
  // gives 25 and "j" at 25 gives 0.
  if (in.GetKeyDown("j")) counter = (counter + 1) % n;
  else if (in.GetKeyDown("k")) counter = (counter + n - 1) % n;
  else return;
  Log::Info(std::string(languages[counter]));
  ChangeLanguage(std::string(languages[counter]));
}

void LocalizationScript::SetFiledDescription() {
  // Labels each entry with its object's name; an entry without an object keeps its description.
  for (Texts& t : texts)
    if (t.textTransform) t.description = t.textTransform->name();
}

}  // namespace bamboo
