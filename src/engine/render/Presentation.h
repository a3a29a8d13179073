#pragma once
// The screen and the scene-wide drawing settings of one engine, and the drawing of a frame.
//
// Draw order of a frame (stable):
//   0. the render textures are drawn (Textures.h), once a frame;
//   1. the whole picture is cleared to black (the bars around letterboxed cameras);
//   2. cameras in ascending depth (equal depths: creation order), those drawing into a render
//      texture left out; each clears its viewport
//      rectangle to its background colour (clear flag SolidColor) and draws the renderers and
//      world/camera-space canvases whose layer is in its culling mask, sorted by
//        render queue of the first material (ascending), then sorting layer (position in the
//        sorting-layer list), then sorting order (ascending), then distance from the camera
//        (farther first), then creation order (interface elements: hierarchy order in their canvas);
//   3. screen-space overlay canvases in ascending sorting order, on top of everything.
// A camera with applyAmbientLight multiplies the colours it draws by the ambient light.
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class Engine;
class GraphicsDevice;

class Presentation {
 public:
  // The engine's presentation settings; created on first use.
  static Presentation& Of(Engine& engine);

  explicit Presentation(Engine& engine);

  // The screen in pixels. The window and the offscreen device set it before each frame is drawn.
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void SetScreenSize(int width, int height);

  Color ambientLight = {1, 1, 1, 1};
  // Frames per second the window paces to; -1 or 0: the default of 60.
  int targetFrameRate = -1;
  // The screen never dims or sleeps while the game runs.
  bool keepScreenOn = false;

  // Sorting layers in drawing order; "Default" is always present.
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  void SetSortingLayers(std::vector<std::string> names);
  // Position of a layer in the list; an unknown name counts as "Default".
  int SortingLayerIndex(std::string_view name) const;

  // Draws the current state of the scene on the device (the engine's GraphicsDevice service when
  // none is given). Returns false when there is no device.
  bool Render(GraphicsDevice* device = nullptr);
  // Draws what one camera sees on the device (a render texture's), as the screen pass would; the
  // rest of the device's picture is left as it is.
  void RenderCamera(Camera& camera, GraphicsDevice& device);
  // Draws the current state and writes it to a PNG file.
  bool CaptureScreenshot(const std::string& path);

  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
  int width_ = 540, height_ = 960;
  std::vector<std::string> sortingLayers_{"Default"};
};

// The screen of the running game (the current engine).
struct Screen {
  static int width();
  static int height();
};

}  // namespace bamboo
