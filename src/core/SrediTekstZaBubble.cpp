#include "core/SrediTekstZaBubble.h"

#include <optional>
#include <vector>

#include "core/KeyStore.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SrediTekstZaBubble);

void SrediTekstZaBubble::OnEnable() {
  TextMesh* mesh = GetComponent<TextMesh>();
  if (!mesh) return;
  mesh->text = Prelomi(TekstInterfejsa(brojUXml), kDuzinaReda);
}

// Text n is the inner text of the root's n-th child node (comments count); the root must be the
// document's first node.
std::string SrediTekstZaBubble::TekstInterfejsa(int n) {
  Resources* resources = engine().Service<Resources>();
  if (!resources) return "";
  static constexpr std::string_view kFolder = "Lokalizacija/Interfejs/";
  std::string jezik = KeyStore::GetString("jezik", "Engleski");
  std::string path = std::string(kFolder) + jezik;
  if (!resources->Exists(path)) path = std::string(kFolder) + "Engleski";
  std::optional<std::string> xml = resources->LoadText(path);
  if (!xml) return "";
  auto doc = XmlDocument::Parse(*xml, XmlOptions{.keepComments = true});
  if (!doc || !doc->Root() || doc->FirstNode().type() != XmlNodeType::Element) return "";
  XmlNode child = n >= 0 ? doc->Root().Child(static_cast<size_t>(n)) : XmlNode();
  if (!child) {
    Log::Warning(Log::Cat(path, ": nema teksta ", n));
    return "";
  }
  return child.InnerText();
}

namespace {

// Length in 16-bit text units: characters outside the basic plane count two.
int Duzina(std::string_view utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kWs = " \t\n\r\v\f";
  size_t b = s.find_first_not_of(kWs);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kWs) - b + 1);
}

}  // namespace

std::string SrediTekstZaBubble::Prelomi(std::string_view text, int duzina) {
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
      words.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  std::string out, line;
  auto close = [&] {
    if (!out.empty()) out += '\n';
    out += line;
  };
  line = words.empty() ? std::string() : std::string(words[0]);
  int len = Duzina(line);
  for (size_t w = 1; w < words.size(); ++w) {
    int k = Duzina(words[w]);
    if (len + (len > 0 ? 1 : 0) + k <= duzina) {
      if (len > 0) {
        line += ' ';
        ++len;
      }
      line += words[w];
      len += k;
    } else {
      close();
      line = std::string(words[w]);
      len = k;
    }
  }
  if (len > 0) close();
  return out;
}

}  // namespace bamboo
