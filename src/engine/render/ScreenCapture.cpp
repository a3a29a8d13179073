/*
 * Collects requested paths and serves them together from a frame hook: the scene is drawn and
 * encoded once, and the same PNG is written to each path.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presentation.h"
#include "engine/services/DataFolder.h"

namespace bamboo {

ScreenCapture& ScreenCapture::Of(Engine& engine) {
  if (auto* c = engine.Service<ScreenCapture>()) return *c;
  ScreenCapture* c = engine.SetService(std::make_unique<ScreenCapture>(engine));
  // The hook holds a plain pointer, so the service must live as long as the engine runs its hooks.
  // Adding it only on creation keeps it to one hook.
  engine.AddFrameHook([c] { c->WritePending(); });
  return *c;
}

ScreenCapture::ScreenCapture(Engine& engine) : engine_(engine) {}

void ScreenCapture::CaptureScreenshot(std::string path) { pending_.push_back(std::move(path)); }

std::optional<Image> ScreenCapture::DrawAndRead(Engine& engine) {
  auto* dev = engine.Service<GraphicsDevice>();
  if (!dev || !Presentation::Of(engine).Render(dev)) return std::nullopt;
  return dev->ReadPixels();
}

void ScreenCapture::WritePending() {
  if (pending_.empty()) return;
  std::vector<std::string> paths;
  // The queue is emptied before drawing, so a request made meanwhile waits for the next call.
  paths.swap(pending_);
  std::optional<Image> shot = DrawAndRead(engine_);
  auto* codec = engine_.Service<ImageCodec>();
  auto* folder = engine_.Service<DataFolder>();
  std::optional<std::string> png = shot && codec ? codec->EncodePng(*shot) : std::nullopt;
  for (const std::string& path : paths) {
    if (!png || !folder) {
      Log::Error("screen capture: no picture for " + path + (shot ? " (no data folder or encoder)" : " (no drawing device)"));
      continue;
    }
    if (!folder->WriteAtomic(path, *png)) Log::Error("screen capture: cannot write " + path);
  }
}

}  // namespace bamboo
