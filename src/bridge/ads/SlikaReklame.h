#pragma once
// A picture of a native advert as the ad network hands it over: a picture the drawing finds by
// name, and its size in pixels. No sprite: no picture.
#include <string>

namespace bamboo {

struct SlikaReklame {
  std::string sprite;
  int width = 0;
  int height = 0;
  bool empty() const { return sprite.empty(); }
};

}  // namespace bamboo
