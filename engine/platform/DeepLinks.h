#pragma once
// Deep links: the address that launched the app (from the command line, --link) and links that arrive while it
// runs (deepLinkActivated). absoluteURL is the last link received, or the launch address, or empty.
// A link is accepted when it has a scheme ("quendral://..."), at most kMaxLength bytes and no control
// characters; anything else is logged and ignored, never raised.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class DeepLinks {
 public:
  static constexpr size_t kMaxLength = 2048;

  static const std::string& absoluteURL();
  // Before start-up; false (and nothing set) for an unacceptable address.
  static bool SetLaunchAddress(std::string_view url);
  // A link arriving while the app runs: becomes absoluteURL and is raised.
  static bool Activate(std::string_view url);
  static Event<const std::string&>& deepLinkActivated();

  static bool IsAcceptable(std::string_view url);
  // Why the address is not acceptable ("it holds control characters", ...), empty when it is.
  static std::string RefusalOf(std::string_view url);
};

}  // namespace Engine
