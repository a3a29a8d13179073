#pragma once
// The undo steps of the open coloring page: step k is "/Undo/Photo" + k + ".png" in the data
// folder, the picture after the k-th change since the page was opened (step 0: as opened).
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/services/DataFolder.h"

namespace bamboo::coloring {

class UndoSteps {
 public:
  UndoSteps(DataFolder& folder, const ImageCodec& codec) : folder_(folder), codec_(codec) {}

  static std::string StepPath(int k) { return "Undo/Photo" + std::to_string(k) + ".png"; }

  int korak() const { return korak_; }
  // Opening or resetting a page: every step goes, the count starts again at 0.
  void Clear();
  // Writes the picture as step `korak` (a change raises it first with Advance). False, logged,
  // when the write fails: the old file stays.
  bool Store(const Image& picture);
  void Advance() { ++korak_; }
  // One step back: the picture of step korak - 1, whose newer step file is deleted. With no
  // earlier step it logs "Nije Nasao taj korak -1", keeps korak at 0 and gives nothing; a missing
  // earlier file changes nothing.
  std::optional<Image> Undo();

 private:
  DataFolder& folder_;
  const ImageCodec& codec_;
  int korak_ = 0;
};

}  // namespace bamboo::coloring
