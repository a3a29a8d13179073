/*
 * Looks up share steps in one table, from button to step and from step to bridge message, and
 * writes the copy that a step sends. An unmatched name gives an empty string, which callers test
 * to tell a share button from other objects.
 */
#include "ui/photos/KopijaZaShare.h"

#include <string_view>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/DataFolder.h"

namespace bamboo::share {

namespace {
struct Korak {
  std::string_view dugme, korak, poruka;
};
// Names are compared exactly, so each spelling here must match the scene objects, the started
// steps and the bridge's messages. The Instagram row has to stay first, because JeInstagram
// compares with row 0.
constexpr Korak kKoraci[] = {
    {"InstagramDugme", "ShareSlikeStaroInstagram", "InstagramShareSlike"},
    {"TwitterDugme", "ShareSlikeStaroTwitter", "TwitterShareSlike"},
    {"FaceDugme", "ShareSlikeStaroFace", "FaceShareSlike"},
    {"TumblrDugme", "ShareSlikeStaroTumbrl", "TumbrlShareSlike"},
    {"DefaultDugme", "ShareSlikeStaroDefault", "DefaultShareSlike"},
};
}  // namespace

std::string PorukaZaKorak(const std::string& korak) {
  for (const Korak& k : kKoraci)
    if (k.korak == korak) return std::string(k.poruka);
  return {};
}

bool JeInstagram(const std::string& korak) { return korak == kKoraci[0].korak; }

std::string KorakZaDugme(const std::string& dugme) {
  for (const Korak& k : kKoraci)
    if (k.dugme == dugme) return std::string(k.korak);
  return {};
}

std::optional<std::string> Kopiraj(Engine& engine, const std::string& slika, bool instagram) {
  auto* folder = engine.Service<DataFolder>();
  if (!folder) {
    Log::Warning("share: no data folder");
    return std::nullopt;
  }
  std::optional<std::string> bytes = folder->Read(slika);
  if (!bytes) {
    Log::Warning("share: cannot read " + slika);
    return std::nullopt;
  }
  if (!folder->Exists(kFolder)) folder->CreateFolder(kFolder);
  // The second file is written only for Instagram and only once the first has succeeded. If either
  // write fails, the caller gets no path.
  if (!folder->WriteAtomic(kKopija, *bytes) || (instagram && !folder->WriteAtomic(kKopijaInstagram, *bytes))) {
    Log::Error("share: cannot write the copy of " + slika);
    return std::nullopt;
  }
  // The path returned is the .png copy, for Instagram too.
  auto full = folder->FullPath(kKopija);
  if (!full) return std::nullopt;
  return full->string();
}

}  // namespace bamboo::share
