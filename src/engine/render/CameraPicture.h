#pragma once
// A camera that draws into a picture of its own instead of onto the screen. Put it beside a
// Camera: the frame's drawing leaves that camera out, and Read() draws what it sees (at the
// picture's size, with the camera's own viewport and background) and gives the pixels back. The
// picture is also handed to the drawing device under `name`, so a material can show it.
//
// The offscreen pictures come from the platform's OffscreenSurfaces service; without it (or
// without a device) Read() gives nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Image.h"

namespace bamboo {

class Camera;
class GraphicsDevice;

class OffscreenSurfaces {
 public:
  virtual ~OffscreenSurfaces() = default;
  // A drawing device on a fresh picture of that size; null when none can be made.
  virtual std::unique_ptr<GraphicsDevice> Make(int width, int height) = 0;
};

class CameraPicture : public Component {
  BAMBOO_COMPONENT(CameraPicture)
 public:
  int width = 256, height = 256;
  std::string name;  // the picture's name on the drawing device ("#Karta"); empty: not handed on

  void Bind(FieldBinder& b) override;
  // Draws the camera on this object into a new picture of width x height; nullopt (logged) when
  // there is no camera, no offscreen surface or no way to read it back.
  std::optional<Image> Read();
};

// Draws what one camera sees onto a device (its viewport cleared first), as the frame's drawing
// does for each camera; the screen size is the device's for the duration.
bool DrawCameraOn(Camera& camera, GraphicsDevice& device);

}  // namespace bamboo
