#pragma once
// The game's stamp in the bottom-right corner of a picture that leaves the game. Each pixel of
// the corner becomes p + (s - p) * s.alpha, channel by channel (alpha too), with p the picture's
// pixel and s the stamp's; the stamp is not scaled, and what of it would fall outside the picture
// is dropped. Only the corner's pixels are touched.
#include <string>

#include "engine/render/Image.h"

namespace bamboo {

class DataFolder;
class ImageCodec;

class Watermark {
 public:
  static void AddWatermark(Image& slika, const Image& watermark);
  // The picture file at `path` (in the data folder) stamped and written back as PNG, in place.
  // False, with a log line, when it cannot be read, decoded or written.
  static bool AddWatermark(DataFolder& folder, const ImageCodec& codec, const std::string& path,
                           const Image& watermark);

  Watermark() = delete;
};

}  // namespace bamboo
