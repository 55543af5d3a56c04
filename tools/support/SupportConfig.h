#pragma once
// SupportConfig: the three chat-webhook addresses the support, review and game-data messages are posted to. Each
// carries the secret token of its channel, so they are settings of the deployment, never values in the code: the
// file "support.json" in the data folder (owner-only, like the app's other settings files) holds
//   { "URL_REVIEW": "https://hooks.example/services/T0/B0/secret", "URL_SUPPORT": "...", "URL_TEST_DATA": "..." }
// A value is taken only as an https address (plain http only to a loopback host, as the transport allows)
// without blanks; a refused one is reported by its key, never by its value, and leaves that message kind with no
// address. Nothing here or in SupportManager logs, shows or stores an address.
//
// Process configuration: a statics reset leaves it alone (tests set and clear it).
#include <optional>
#include <string>
#include <string_view>

namespace Common::Support {

class SupportConfig {
 public:
  SupportConfig() = delete;

  static constexpr std::string_view kFileName = "support.json";

  enum class Hook { Review, Support, TestData };

  static void Load();
  // nullopt when taken, else why not (the reason never holds the address); an empty text clears it.
  static std::optional<std::string> SetWebhook(Hook hook, std::string_view url);
  // The address, empty when none is set.
  static const std::string& Webhook(Hook hook);
  static void Reset();
};

}  // namespace Common::Support
