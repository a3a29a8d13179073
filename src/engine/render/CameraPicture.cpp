/*
 * Renders the camera on the same object into an offscreen device that lives only for one Read(),
 * and copies the pixels out before the device goes. A failed step is logged and ends the call
 * before anything is handed on under the name.
 */
#include "engine/render/CameraPicture.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CameraPicture);

void CameraPicture::Bind(FieldBinder& b) { b("width", width)("height", height)("name", name); }

std::optional<Image> CameraPicture::Read() {
  Camera* cam = GetComponent<Camera>();
  auto* surfaces = engine().Service<OffscreenSurfaces>();
  // Make runs only when service, camera and both sizes are usable; otherwise the device stays null
  // and the check below reports it.
  std::unique_ptr<GraphicsDevice> dev = surfaces && cam && width > 0 && height > 0 ? surfaces->Make(width, height) : nullptr;
  if (!dev || !DrawCameraOn(*cam, *dev)) {
    Log::Error("camera picture " + gameObject()->name() + ": nothing to draw with");
    return std::nullopt;
  }
  std::optional<Image> slika = dev->ReadPixels();
  if (!slika) {
    Log::Error("camera picture " + gameObject()->name() + ": the picture cannot be read back");
    return std::nullopt;
  }
  if (!name.empty())
    if (auto* glavni = engine().Service<GraphicsDevice>()) glavni->PutPicture(name, *slika);
  return slika;
}

}  // namespace bamboo
