/*
 * Runs a component method by name through the invoker stored in the class's table, and describes
 * an argument in words. An unknown name comes back as a result code, as does an argument of the
 * wrong type, which the invoker itself detects.
 */
#include "engine/kernel/Message.h"

namespace bamboo {

std::string DescribeArg(const MessageArg& arg) {
  struct V {
    std::string operator()(std::monostate) const { return "no argument"; }
    std::string operator()(const std::string& s) const { return "string \"" + s + "\""; }
    std::string operator()(int i) const { return "int " + std::to_string(i); }
    std::string operator()(float f) const { return "float " + std::to_string(f); }
    std::string operator()(bool b) const { return b ? "bool true" : "bool false"; }
  };
  return std::visit(V{}, arg);
}

const MethodTableBase::Invoker* MethodTableBase::Find(std::string_view name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

CallResult MethodTableBase::Call(Component* target, std::string_view name, const MessageArg& arg) const {
  const Invoker* inv = Find(name);
  if (!inv) return CallResult::NoSuchMethod;
  // The invoker casts target to the table's class unchecked, so target must be of that class.
  return (*inv)(target, arg);
}

}  // namespace bamboo
