#pragma once
// The files and keys one coloring page keeps in the data folder (N is the page number):
//   Original/PhotoN.png + key "SavedOriginalN"   the page's line art, derived at its first opening
//   Test/Photo.png                               the empty copy layer of that first opening
//   Progress/PhotoN.png + key "progresN"         the picture as the child left it
//   Finished/Photok.png + key "ImageNumForShare" a shared picture, k the first free number
//   ImageForConsole/PhotoN.png + key "PutanjaSlikeZaKonzolu"   the soft-edged picture of the frame
//   key "finishedTexN"                           the page was shared
//   key "CheckFinishN"                           the page's completion was celebrated
// A key that says a file exists is set only once the file is written: a failed write is logged,
// keeps the old file and reports nothing as saved.
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/services/DataFolder.h"
#include "minigames/creative/coloring/model/PagePixels.h"

namespace bamboo::coloring {

class PageFiles {
 public:
  PageFiles(DataFolder& folder, const ImageCodec& codec) : folder_(folder), codec_(codec) {}

  static std::string OriginalPath(int n) { return "Original/Photo" + std::to_string(n) + ".png"; }
  static std::string ProgressPath(int n) { return "Progress/Photo" + std::to_string(n) + ".png"; }
  static std::string FinishedPath(int k) { return "Finished/Photo" + std::to_string(k) + ".png"; }
  static std::string ConsolePath(int n) { return "ImageForConsole/Photo" + std::to_string(n) + ".png"; }

  // The picture a page opens with: its progress picture when "progresN" and the file are both
  // there, otherwise the page's own picture from the resources.
  Image OpeningPicture(int n, const Image& resourcePicture) const;

  // The line art of page N: the stored file when "SavedOriginalN" says there is one; otherwise
  // (the first opening, or a stored file that has gone, which is logged) derived from the page's
  // resource picture and stored. `derived` tells which happened.
  PagePixels LineArt(int n, const Image& resourcePicture, const Image& emptyPage, bool* derived = nullptr);

  bool SaveProgress(int n, const Image& picture);

  // A completed page is celebrated once: true the first time, until ForgetCompletion.
  bool NoticeCompletion(int n);
  // The reset of a page: its completion and its sticker list are forgotten.
  void ForgetCompletion(int n);

  // Writes a shared picture as the first free Finished/Photok.png and remembers k; nullopt when
  // the write failed.
  std::optional<int> SaveShared(const Image& picture);
  // Writes the frame's picture with its soft edge and remembers where it is; false on failure.
  bool SaveForFrame(int n, Image picture);
  void MarkShared(int n);

 private:
  bool WritePicture(const std::string& folder, const std::string& path, const Image& picture);
  std::optional<Image> ReadPicture(const std::string& path) const;

  DataFolder& folder_;
  const ImageCodec& codec_;
};

}  // namespace bamboo::coloring
