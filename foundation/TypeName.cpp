/*
 * Cuts a type's text out of the compiler's signature by tracking bracket depth, then shortens the
 * library's spelling. A signature without the marker comes back whole.
 */
#include "foundation/TypeName.h"

namespace Common::Core {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string TypeNameFromSignature(std::string_view signature) {
  constexpr std::string_view marker = "T = ";
  const size_t start = signature.find(marker);
  if (start == std::string_view::npos) return std::string(signature);
  // The type ends at the first ';' or ']' outside template brackets (a type's own text has neither at depth 0).
  size_t end = start + marker.size();
  int depth = 0;
  for (; end < signature.size(); ++end) {
    const char c = signature[end];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')') --depth;
    // The depth is tested before it is lowered: in "int [3]" the ']' is met at depth 1 and stays
    // in the name, at depth 0 it ends it.
    if (c == ']' && depth-- == 0) break;
    if (c == ';' && depth == 0) break;
  }
  std::string name(signature.substr(start + marker.size(), end - start - marker.size()));
  // Must precede the general prefix removal, after which this longer text would no longer match.
  ReplaceAll(name, "std::__cxx11::basic_string<char>", "std::string");
  ReplaceAll(name, "std::__cxx11::", "std::");
  return name;
}

}  // namespace Common::Core
