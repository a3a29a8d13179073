/*
 * Holds one process-wide table from type name to factory, from which components are made by name.
 */
#include "engine/kernel/ComponentRegistry.h"

#include <algorithm>

#include "engine/kernel/Component.h"
#include "engine/kernel/Log.h"

namespace bamboo {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations from static initialisers find it ready in whatever order
  // the source files run.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Register(std::string typeName, Factory factory) {
  // The first registration of a name stays in force.
  if (factories_.count(typeName)) {
    Log::Error("component type registered twice: " + typeName);
    return false;
  }
  factories_.emplace(std::move(typeName), std::move(factory));
  return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
  auto it = factories_.find(typeName);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (auto& [k, v] : factories_) names.push_back(k);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace bamboo
