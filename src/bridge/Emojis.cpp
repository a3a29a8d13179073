/*
 * Turns the emoji lists of a notification text into one percent-escaped string. Spoji picks the
 * entry, VratiEmoji loads and parses the resource anew for each emoji, and ZameniEscape rewrites
 * the bytes; a failure at any step gives nullopt for the whole string. The names in kImena serve
 * both directions, value to name and name to value.
 */
#include "bridge/Emojis.h"

#include <array>
#include <unordered_map>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "engine/services/Xml.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Emojis);

Emojis* Emojis::emojisInstance = nullptr;

namespace {
// Built from the same list as the enum, so index and enum value stay equal.
constexpr std::array<std::string_view, Emojis::kBrojEmojija> kImena{
#define X(name) #name,
#include "bridge/EmojiTypes.inc"
#undef X
};

// Turns the two characters \x into %, so \xF0\x9F becomes %F0%9F.
std::string ZameniEscape(std::string s) {
  for (size_t p = s.find("\\x"); p != std::string::npos; p = s.find("\\x", p + 1)) s.replace(p, 2, "%");
  return s;
}
}  // namespace

std::string_view Emojis::Ime(EmojiType e) {
  return e >= 0 && e < kBrojEmojija ? kImena[e] : std::string_view{};
}

// On an unknown name this returns false and leaves out untouched. The map is built at the first
// call; its keys are views of string literals, which live as long as the program.
bool EnumFromString(std::string_view s, Emojis::EmojiType& out) {
  static const auto* poImenu = [] {
    auto* m = new std::unordered_map<std::string_view, int>;
    for (size_t i = 0; i < kImena.size(); ++i) (*m)[kImena[i]] = static_cast<int>(i);
    return m;
  }();
  auto it = poImenu->find(s);
  if (it == poImenu->end()) return false;
  out = static_cast<Emojis::EmojiType>(it->second);
  return true;
}

void Emojis::Start() {
  emojisInstance = this;
  Log::Debug("VratiEmotikonePreNotifikacije: " + VratiEmotikonePreNotifikacije(0).value_or(""));
  Log::Debug("VratiEmotikonePosleNotifikacije: " + VratiEmotikonePosleNotifikacije(0).value_or(""));
}

Emojis::~Emojis() {
  if (emojisInstance == this) emojisInstance = nullptr;
}

void Emojis::OnDestroy() {
  if (emojisInstance == this) emojisInstance = nullptr;
}

std::optional<std::string> Emojis::VratiEmoji(EmojiType e) {
  Resources* r = engine().Service<Resources>();
  std::optional<std::string> tekst = r ? r->LoadText(kResurs) : std::nullopt;
  if (!tekst) {
    Log::Error(std::string("Emojis: no resource ") + kResurs);
    return std::nullopt;
  }
  aset = *tekst;
  auto doc = XmlDocument::Parse(aset);
  XmlNode dete = doc ? doc->FirstNode().Child(static_cast<size_t>(e)) : XmlNode{};
  // The index is checked here because it comes from scene data and may be negative or past the
  // last child.
  if (e < 0 || !dete) {
    Log::Error(Log::Cat("Emojis: the resource has no emoji ", static_cast<int>(e)));
    return std::nullopt;
  }
  return ZameniEscape(dete.InnerText());
}

std::optional<std::string> Emojis::Spoji(int n, bool pre) {
  if (n < 0 || static_cast<size_t>(n) >= notifEmotikoni.size()) {
    Log::Error(Log::Cat("Emojis: no emoji entry for notification text ", n));
    return std::nullopt;
  }
  // An entry with an empty list is no failure: the result is then a single space.
  const Emotikoni& unos = notifEmotikoni[n];
  std::string out;
  for (EmojiType e : pre ? unos.nizEmotikonaPreNotifikacije : unos.nizEmotikonaPosleNotifikacije) {
    auto jedan = VratiEmoji(e);
    if (!jedan) return std::nullopt;
    out += *jedan;
  }
  return out + " ";
}

std::optional<std::string> Emojis::VratiEmotikonePreNotifikacije(int n) { return Spoji(n, true); }
std::optional<std::string> Emojis::VratiEmotikonePosleNotifikacije(int n) { return Spoji(n, false); }

}  // namespace bamboo
