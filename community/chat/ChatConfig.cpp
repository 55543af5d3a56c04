/*
 * Fills ChatController::url, which the chat reads when it connects. Load empties the address
 * first, so a missing file, a missing entry and a refused value all end with no server.
 */
#include "community/chat/ChatConfig.h"

#include "community/ConfigFile.h"
#include "community/chat/ChatController.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIOClient.h"

namespace Common::Mother::Universal::Game::Chat {

void ChatConfig::Load() {
  ChatController::url.clear();
  const auto values = Common::Community::ConfigFile::Read(kFileName);
  if (!values) return;
  const auto found = values->find(std::string(kServerKey));
  if (found == values->end()) return;
  if (const std::optional<std::string> problem = SetServerUrl(found->second))
    Engine::Log::Warning("ChatConfig: ", kFileName, ": ", kServerKey, ": ", *problem);
}

std::optional<std::string> ChatConfig::SetServerUrl(std::string_view url) {
  // Empty text skips the check, as it means no chat rather than a bad address.
  if (!url.empty()) {
    // The same check the chat's client makes when it connects, so a refused address is reported at start.
    const Engine::SocketIOClient::Target target = Engine::SocketIOClient::Resolve(url, Engine::SocketIOSettings{});
    if (!target.error.empty()) {
      // A refusal also drops an address set earlier, so later connection attempts don't go to the
      // previous server.
      ChatController::url.clear();
      return target.error;
    }
  }
  ChatController::url = std::string(url);
  return std::nullopt;
}

}  // namespace Common::Mother::Universal::Game::Chat
