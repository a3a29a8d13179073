/*
 * Keeps one table of layer names per engine, created on first use, and turns names into numbers
 * and bit masks. The static LayerMask functions reach it through the current engine, which must
 * exist when they are called. BindLayerMask lets scene data spell a mask as a number or as a list
 * of names.
 */
#include "engine/kernel/Layers.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"

namespace bamboo {

Layers& Layers::Of(Engine& engine) {
  if (auto* l = engine.Service<Layers>()) return *l;
  return *engine.SetService(std::make_unique<Layers>(engine));
}

Layers::Layers(Engine& engine) {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  std::ifstream in(engine.resourceRoot() / "layers.json");
  if (!in) return;
  // With exceptions off, a syntax error yields a discarded value, which the is_object test below
  // catches. The last argument allows comments in the file.
  auto doc = nlohmann::json::parse(in, nullptr, false, true);
  // Indexing a missing "layers" adds a null, which fails the test too; the built-in names then
  // stay.
  if (!doc.is_object() || !doc["layers"].is_object()) {
    Log::Error("layers.json: expected {\"layers\": {name: number}}");
    return;
  }
  // The game's table is the whole table.
  names_ = {};
  for (const auto& [name, number] : doc["layers"].items()) {
    if (!number.is_number_integer() || number.get<int>() < 0 || number.get<int>() >= kCount || name.empty()) {
      Log::Error("layers.json: layer '" + name + "' needs a number from 0 to 31");
      continue;
    }
    SetName(number.get<int>(), name);
  }
}

// An empty name clears just the given layer, and a number out of range is ignored.
void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  // A name names one layer: giving it to another takes it from the first.
  for (auto& n : names_)
    if (!name.empty() && n == name) n.clear();
  names_[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) const {
  return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : std::string();
}

// With the built-in names, "Default" and "UI" set bits 0 and 5, giving 1 + 32 = 33. An unknown
// name logs a warning and adds no bit.
int Layers::GetMask(std::initializer_list<std::string_view> names) const {
  // Unsigned, so that shifting into bit 31 is well defined; the result is then a negative int.
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0)
      Log::Warning("layers: no layer named '" + std::string(n) + "'");
    else
      mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int Layers::GetMask(const std::vector<std::string>& names) const {
  unsigned mask = 0;
  for (const std::string& n : names) mask |= static_cast<unsigned>(GetMask({std::string_view(n)}));
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) { return Layers::Of(*Engine::Current()).NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Layers::Of(*Engine::Current()).LayerToName(layer); }
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return Layers::Of(*Engine::Current()).GetMask(names);
}

void BindLayerMask(FieldBinder& b, std::string_view key, int& mask) {
  // Writing always gives the plain number, and an absent key leaves mask unchanged. Past this
  // point the key exists, so Raw can't return null.
  if (!b.reading() || !b.Has(key)) {
    b(key, mask);
    return;
  }
  const nlohmann::json& j = *b.Raw(key);
  if (!j.is_array()) {
    b.Convert(j, mask, b.where() + ": field '" + std::string(key) + "'");
    return;
  }
  const Layers& layers = Layers::Of(*Engine::Current());
  unsigned bits = 0;
  for (const auto& n : j) {
    int layer = n.is_string() ? layers.NameToLayer(n.get<std::string>()) : -1;
    if (layer < 0) {
      b.Error(b.where() + ": field '" + std::string(key) + "': " +
              (n.is_string() ? "no layer named '" + n.get<std::string>() + "'" : "expected layer names, got " + n.dump()));
      continue;
    }
    bits |= 1u << layer;
  }
  // Names that were found still count when others were reported, and an empty list gives 0.
  mask = static_cast<int>(bits);
}

}  // namespace bamboo
