/*
 * Keeps the picture after each change as a numbered file and walks back through them. korak_ is
 * the step of the current picture, so Advance has to come before Store, or the new picture
 * replaces the step that Undo would return to.
 */
#include "minigames/creative/coloring/model/UndoSteps.h"

#include "engine/kernel/Log.h"

namespace bamboo::coloring {

void UndoSteps::Clear() {
  folder_.Delete("Undo");
  korak_ = 0;
}

bool UndoSteps::Store(const Image& picture) {
  auto png = codec_.EncodePng(picture);
  if (!png || !folder_.CreateFolder("Undo") || !folder_.WriteAtomic(StepPath(korak_), *png)) {
    Log::Warning(Log::Cat("Bojanka: undo step ", korak_, " could not be written"));
    return false;
  }
  return true;
}

std::optional<Image> UndoSteps::Undo() {
  if (korak_ - 1 < 0) {
    Log::Info(Log::Cat("Nije Nasao taj korak ", korak_ - 1));
    korak_ = 0;
    return std::nullopt;
  }
  std::string earlier = StepPath(korak_ - 1);
  if (!folder_.Exists(earlier)) return std::nullopt;
  auto bytes = folder_.Read(earlier);
  if (!bytes) return std::nullopt;
  std::string error;
  auto picture = codec_.DecodePng(*bytes, &error);
  if (!picture) {
    Log::Warning(Log::Cat("Bojanka: undo step ", korak_ - 1, " unreadable: ", error));
    return std::nullopt;
  }
  // Reached only once the earlier picture has decoded, so a failed read leaves both files and
  // count alone.
  folder_.Delete(StepPath(korak_));
  --korak_;
  return picture;
}

}  // namespace bamboo::coloring
