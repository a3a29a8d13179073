#pragma once
// Photos of the screen taken by the game: a request names a file of the data folder, and at the end
// of that frame (the frame hooks, after every update) the current state is drawn, read back and
// written there as PNG, through a temporary file and a rename, so a file that exists is whole.
// The drawing is the runner's screenshot drawing (Presentation::Render).
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace bamboo {

class Engine;

class ScreenCapture {
 public:
  // The engine's capture queue; created (and its frame hook added) on first use.
  static ScreenCapture& Of(Engine& engine);
  explicit ScreenCapture(Engine& engine);

  // `path` is relative to the data folder ("/Tessgrove/Photo01.png"); the folder must exist. A
  // capture that cannot be made (no drawing device, no data folder, a full disk) is logged and
  // no file appears.
  void CaptureScreenshot(std::string path);
  size_t pending() const { return pending_.size(); }

  // The frame as drawn now; nullopt without a device that can read its picture back.
  static std::optional<Image> DrawAndRead(Engine& engine);

 private:
  void WritePending();
  Engine& engine_;
  std::vector<std::string> pending_;
};

}  // namespace bamboo
