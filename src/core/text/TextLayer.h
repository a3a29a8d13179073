#pragma once
// Draw order set from scene data on the object's own renderer: sorting layer and order, and the
// render queues of its materials.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// At start: sorting layer `imeLayera`, sorting order `no_sortingLayer`.
class maska : public Component {
  BAMBOO_COMPONENT(maska)
 public:
  std::string imeLayera;
  int no_sortingLayer = 0;
  void Bind(FieldBinder& b) override { b("imeLayera", imeLayera)("no_sortingLayer", no_sortingLayer); }
  void Start() override;
};

// At start and on RefreshText: sorting layer `NazivLayera`, sorting order `sortingOrder`.
class TextLayer : public Component {
  BAMBOO_COMPONENT(TextLayer)
 public:
  std::string NazivLayera = "Default";
  int sortingOrder = 0;
  static void RegisterMethods(auto& t) { t.Add("RefreshText", &TextLayer::RefreshText); }
  void Bind(FieldBinder& b) override { b("NazivLayera", NazivLayera)("sortingOrder", sortingOrder); }
  void Start() override { RefreshText(); }
  void RefreshText();
};

// When enabled, material i gets render queue m_queues[i], for as many as both lists hold.
class SetRenderQueue : public Component {
  BAMBOO_COMPONENT(SetRenderQueue)
 public:
  std::vector<int> m_queues{3000};
  void Bind(FieldBinder& b) override { b("m_queues", m_queues); }
  void OnEnable() override;
};

}  // namespace bamboo
