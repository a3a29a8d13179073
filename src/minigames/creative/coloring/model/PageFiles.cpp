/*
 * Stores a coloring page's pictures as PNG files and notes in KeyStore which of them exist.
 * Reading needs both the key and a decodable file, and falls back to the resource picture
 * otherwise. Writing sets the key only after the file is written, so a failed write leaves no new
 * key behind.
 */
#include "minigames/creative/coloring/model/PageFiles.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"
#include "minigames/creative/coloring/model/PageCompletion.h"

namespace bamboo::coloring {

namespace {
// Only the presence of these keys is tested here, never their value.
constexpr std::string_view kFlag = "sss";
std::string Key(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }
}  // namespace

// A file that is absent or can't be read gives nothing without a log line; only a failed decode is
// logged.
std::optional<Image> PageFiles::ReadPicture(const std::string& path) const {
  if (!folder_.Exists(path)) return std::nullopt;
  auto bytes = folder_.Read(path);
  if (!bytes) return std::nullopt;
  std::string error;
  auto picture = codec_.DecodePng(*bytes, &error);
  if (!picture) Log::Warning(Log::Cat("Bojanka: ", path, " unreadable: ", error));
  return picture;
}

bool PageFiles::WritePicture(const std::string& folder, const std::string& path, const Image& picture) {
  auto png = codec_.EncodePng(picture);
  // Each step runs only if the one before succeeded, so a failed encoding touches no file.
  if (png && folder_.CreateFolder(folder) && folder_.WriteAtomic(path, *png)) return true;
  Log::Warning(Log::Cat("Bojanka: ", path, " could not be written; the old file stays"));
  return false;
}

Image PageFiles::OpeningPicture(int n, const Image& resourcePicture) const {
  // A key whose file can't be read falls through to the resource picture.
  if (KeyStore::HasKey(Key("progres", n)))
    if (auto progress = ReadPicture(ProgressPath(n))) return *progress;
  return resourcePicture;
}

PagePixels PageFiles::LineArt(int n, const Image& resourcePicture, const Image& emptyPage, bool* derived) {
  if (derived) *derived = false;
  if (KeyStore::HasKey(Key("SavedOriginal", n))) {
    if (auto stored = ReadPicture(OriginalPath(n))) return PagePixels::FromImage(*stored);
    // Without line art no fill would ever stop: derive it again as on a first opening.
    Log::Warning(Log::Cat("Bojanka: the line art of page ", n, " is missing; it is derived again"));
  }
  // Reached with no key or an unreadable file, so the caller can tell fresh line art from stored.
  if (derived) *derived = true;
  PagePixels art = PagePixels::FromImage(resourcePicture);
  DeriveLineArt(art);
  // If the write fails the key is not set here, and the art is still returned for this opening.
  if (WritePicture("Original", OriginalPath(n), art.ToImage())) KeyStore::SetString(Key("SavedOriginal", n), kFlag);
  WritePicture("Test", "Test/Photo.png", emptyPage);
  return art;
}

bool PageFiles::SaveProgress(int n, const Image& picture) {
  if (!WritePicture("Progress", ProgressPath(n), picture)) return false;
  KeyStore::SetString(Key("progres", n), kFlag);
  return true;
}

// True only the first time for a page, until ForgetCompletion removes the key.
bool PageFiles::NoticeCompletion(int n) {
  if (KeyStore::HasKey(Key("CheckFinish", n))) return false;
  KeyStore::SetString(Key("CheckFinish", n), kFlag);
  return true;
}

void PageFiles::ForgetCompletion(int n) {
  KeyStore::DeleteKey(Key("CheckFinish", n));
  // The key made of the bare page number goes as well.
  KeyStore::DeleteKey(std::to_string(n));
}

std::optional<int> PageFiles::SaveShared(const Image& picture) {
  // Takes the first free number: with 0, 1 and 3 present, k is 2.
  int k = 0;
  while (folder_.Exists(FinishedPath(k))) ++k;
  if (!WritePicture("Finished", FinishedPath(k), picture)) return std::nullopt;
  // Set after the write, so it names a picture that was stored.
  KeyStore::SetInt("ImageNumForShare", k);
  return k;
}

// The picture is taken by value, so the fade does not reach the caller's own copy.
bool PageFiles::SaveForFrame(int n, Image picture) {
  PageCompletion::SoftEdge(picture);
  if (!WritePicture("ImageForConsole", ConsolePath(n), picture)) return false;
  auto full = folder_.FullPath(ConsolePath(n));
  if (full) KeyStore::SetString("PutanjaSlikeZaKonzolu", full->string());
  return true;
}

void PageFiles::MarkShared(int n) { KeyStore::SetString(Key("finishedTex", n), kFlag); }

}  // namespace bamboo::coloring
