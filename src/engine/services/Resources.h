#pragma once
// The game's read-only resources by path under resources/, addressed without an extension
// ("Lokalizacija/Interfejs/Engleski"). A missing resource is a null result and one log line.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace bamboo {

class Resources {
 public:
  virtual ~Resources() = default;

  // Text files (.xml, .txt, .json, or the exact name).
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
  // Pictures (.png, or the exact name), decoded to RGBA. Loaded pictures are shared until unloaded.
  virtual std::shared_ptr<const Image> LoadPicture(std::string_view path) = 0;
  // Data files, raw bytes (.bytes, .json, .txt, .xml, or the exact name).
  virtual std::optional<std::string> LoadData(std::string_view path) = 0;
  // Whether a resource of any kind has that path; logs nothing.
  virtual bool Exists(std::string_view path) const = 0;
  // Forgets loaded pictures that nobody holds any more.
  virtual void UnloadUnused() = 0;
};

}  // namespace bamboo
