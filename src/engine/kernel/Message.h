#pragma once
// Calls of component methods by name: the table a component class publishes, and the argument.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace bamboo {

class Component;

// No argument, or one string, int, float or bool.
using MessageArg = std::variant<std::monostate, std::string, int, float, bool>;

std::string DescribeArg(const MessageArg& arg);

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

enum class CallResult { Called, NoSuchMethod, WrongArgument };

class MethodTableBase {
 public:
  using Invoker = std::function<CallResult(Component*, const MessageArg&)>;

  CallResult Call(Component* target, std::string_view name, const MessageArg& arg) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

 protected:
  const Invoker* Find(std::string_view name) const;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Invoker, Hash, std::equal_to<>> methods_;
};

// The table of one component class T. Methods of a base class of T may be added too.
template <class T>
class MethodTable : public MethodTableBase {
 public:
  template <class C, class R>
  void Add(std::string name, R (C::*fn)()) {
    methods_[std::move(name)] = [fn](Component* c, const MessageArg&) {
      (static_cast<T*>(c)->*fn)();
      return CallResult::Called;
    };
  }

  template <class C, class R, class A>
  void Add(std::string name, R (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, std::string> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, bool>,
                  "message methods take no argument or one string, int, float or bool");
    methods_[std::move(name)] = [fn](Component* c, const MessageArg& arg) {
      const Arg* v = std::get_if<Arg>(&arg);
      if (!v) return CallResult::WrongArgument;
      (static_cast<T*>(c)->*fn)(*v);
      return CallResult::Called;
    };
  }
};

}  // namespace bamboo
