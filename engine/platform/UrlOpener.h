#pragma once
// Opening an address in the browser or the store. Every request is recorded (tests read Requests). When system
// opening is switched on (the desktop app does it; tests and headless runs never), https addresses and store
// addresses go to xdg-open as a single argument, never through a shell; a store address ("market://details?id=X")
// opens as the store's https page. Anything else is recorded and logged, not opened.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  static void Open(std::string_view url);
  static const std::vector<std::string>& Requests();
  static void SetSystemOpenEnabled(bool enabled);

  // The https address the desktop opens for url, or nullopt when it opens nothing.
  static std::optional<std::string> DesktopAddressFor(std::string_view url);
};

}  // namespace Engine
