#pragma once
// Object layers by name. An object's layer is a number 0 to 31; cameras draw, and ray casts and
// point queries see, the layers whose bit is set in their mask. The names are data, in
// resources/layers.json:
//
//   {"layers": {"Default": 0, "TransparentFX": 1, "Ignore Raycast": 2, "Water": 4, "UI": 5, "Item": 10}}
//
// Without that file the table holds the first five of these; with it, exactly what it lists. Scene data may name a layer wherever it gives
// one ("layer": "Item" on an object) and list names wherever it gives a mask
// ("cullingMask": ["Default", "Item"]); an unknown name is a load error there.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

class Engine;
class FieldBinder;

class Layers {
 public:
  static constexpr int kCount = 32;

  // The engine's layer table; read from its resources on first use.
  static Layers& Of(Engine& engine);
  explicit Layers(Engine& engine);

  // -1 for a name the table does not hold.
  int NameToLayer(std::string_view name) const;
  // "" for a number outside 0..31 or without a name.
  std::string LayerToName(int layer) const;
  // The mask of the named layers; an unknown name is logged and adds nothing.
  int GetMask(std::initializer_list<std::string_view> names) const;
  int GetMask(const std::vector<std::string>& names) const;
  // Names a layer (tests, tools); an empty name clears it.
  void SetName(int layer, std::string name);

 private:
  std::array<std::string, kCount> names_;
};

// The layer table of the running game (the current engine).
struct LayerMask {
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
};

// Binds a layer mask field that scene data gives as a number or as a list of layer names.
void BindLayerMask(FieldBinder& b, std::string_view key, int& mask);

}  // namespace bamboo
