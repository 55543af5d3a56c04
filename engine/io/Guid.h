#pragma once
// Random (version 4) GUIDs from the system's secure generator, as 36-character text: 32 lower-case hexadecimal
// digits in groups of 8, 4, 4, 4 and 12 joined by "-".
#include <string>
#include <string_view>

namespace Engine {

class Guid {
 public:
  static std::string NewV4();
  static bool IsWellFormed(std::string_view text);
};

}  // namespace Engine
