/*
 * Each camera with enableFix set turns the measured screen size into an aspect and writes a
 * normalised viewport rect to the Camera beside it. The static pomerioKameru is both the latch
 * that stops further measuring and the signal that the canvas and panel components read, so a
 * camera has to wake before they are enabled.
 */
#include "core/screen/FixIphoneXCamera.h"

#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FixIphoneXCamera);

bool FixIphoneXCamera::pomerioKameru = false;
bool FixIphoneXCamera::sirokEkran = false;
int FixIphoneXCamera::width = 0;
int FixIphoneXCamera::height = 0;

void FixIphoneXCamera::ResetShared() {
  pomerioKameru = false;
  sirokEkran = false;
  width = 0;
  height = 0;
}

void FixIphoneXCamera::Awake() {
  if (!enableFix) return;
  const Presentation& screen = Presentation::Of(engine());
  if (!pomerioKameru) {
    width = screen.screenWidth();
    height = screen.screenHeight();
  }
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  Log::Debug(Log::Cat("windowaspect: ", aspect, " width : ", screen.screenWidth(), " height : ", screen.screenHeight()));
  Camera* camera = GetComponent<Camera>();
  if (aspect > kNajsiriOdnos) {
    // At 3:4 the aspect is 0.75, so b is 0.75 and the picture spans 0.125 to 0.875 of the width.
    const float b = kOdnos916 / aspect;
    pomerioKameru = true;
    sirokEkran = true;
    Log::Info("pillarbox");
    if (camera) camera->rect = Rect{(1 - b) / 2, 0, b, 1};
    return;
  }
  if (aspect > kNajvisiOdnos) return;

  // At 1:2 the aspect is 0.5, so a is about 0.889 and each bar takes about 0.056 of the height.
  float a = aspect / kOdnos916;
  pomerioKameru = true;
  Log::Info("letterbox");
  if (camera) camera->rect = Rect{0, (1 - a) / 2, 1, a};
}

}  // namespace bamboo
