#pragma once
// DeveloperAccess: the developer tools open only for developer accounts (the user record's dev flag). A tool
// asked to open for anyone else logs why and stays shut.
#include <string_view>

namespace Common::Core {
class AdditiveBase;
}

namespace Common::Testing {

class DeveloperAccess {
 public:
  static bool Allowed();
  // Allowed, or logs "<tool>: developer accounts only" and answers false.
  static bool Check(std::string_view tool);
  // A developer pop-up's start: a layout preview opens as a picture (nothing on it can be pressed); otherwise a
  // pop-up opened for anyone but a developer unloads itself. Whether the pop-up goes on to start.
  static bool Admit(Common::Core::AdditiveBase& popup, bool layoutPreview, std::string_view tool);
};

}  // namespace Common::Testing
