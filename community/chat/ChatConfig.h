#pragma once
// ChatConfig: the lobby chat server's address, a setting of this installation read from "chat.json" in the data
// folder:
//   { "chatServerUrl": "https://chat.example:3000" }
// It becomes ChatController::url. An address the chat's client would refuse (not http, https, ws or wss, no host,
// a user name in it, or a plain address to a host other than this machine) is reported, without the address,
// and leaves the chat without a server: the chat panel then says so, and the rest of the app is unaffected.
//
// Process configuration like the backend's addresses: a statics reset leaves it alone (tests set and clear it).
#include <optional>
#include <string>
#include <string_view>

namespace Common::Mother::Universal::Game::Chat {

class ChatConfig {
 public:
  ChatConfig() = delete;

  static constexpr std::string_view kFileName = "chat.json";
  static constexpr std::string_view kServerKey = "chatServerUrl";

  // Reads the file in the data folder into ChatController::url (empty without a usable address).
  static void Load();
  // nullopt when taken, else why not; an empty text clears the address.
  static std::optional<std::string> SetServerUrl(std::string_view url);
};

}  // namespace Common::Mother::Universal::Game::Chat
