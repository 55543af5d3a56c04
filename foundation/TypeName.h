#pragma once
// TypeName<T>(): a readable, stable name of a C++ type ("int", "std::string", "std::vector<int>", "Games::Card*"),
// for error texts that must say which types met. It is read from the compiler's own signature text, so it needs
// no registration and costs nothing until it is asked for.
#include <string>
#include <string_view>

namespace Common::Core {

// Takes the signature text of TypeName<T> (gcc: "... [with T = int; ...]", clang: "... [T = int]") and returns
// the type's part, with the library's inline-namespace noise removed.
std::string TypeNameFromSignature(std::string_view signature);

template <class T>
std::string TypeName() {
  return TypeNameFromSignature(__PRETTY_FUNCTION__);
}

}  // namespace Common::Core
