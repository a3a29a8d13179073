/*
 * Maps type names to factories: the macro registers a type under its kTypeName during static
 * initialisation, and Create later builds one by that name.
 */
#pragma once
// Creates components by their type name, for scene data.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bamboo {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Instance();

  // False when the name is already taken.
  bool Register(std::string typeName, Factory factory);
  template <class T>
  bool Register() {
    return Register(std::string(T::kTypeName), [] { return std::make_unique<T>(); });
  }
  // Null for an unregistered name; the caller owns the result.
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  bool Has(std::string_view typeName) const;
  std::vector<std::string> TypeNames() const;

 private:
  // Together with std::equal_to<>, is_transparent lets find() take a string_view without building
  // a std::string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Factory, Hash, std::equal_to<>> factories_;
};

// At namespace scope in the component's source file.
#define BAMBOO_REGISTER_COMPONENT(T) \
  static const bool bamboo_registered_##T = ::bamboo::ComponentRegistry::Instance().Register<T>()

}  // namespace bamboo
