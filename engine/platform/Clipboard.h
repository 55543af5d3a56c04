#pragma once
// The system clipboard's text. Kept in the process unless the window layer connects the real clipboard with
// SetBackend (getter and setter), as it does on the desktop.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Clipboard {
 public:
  static std::string GetText();
  static void SetText(std::string_view text);
  static void SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

}  // namespace Engine
