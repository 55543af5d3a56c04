#include "community/chat/SocketIOExtension.h"

namespace UpdatedChat {

std::string SocketIOExtension::JoinArguments(const std::vector<Argument>& args) {
  std::string joined;
  for (const Argument& arg : args) {
    if (!joined.empty()) joined += ',';
    // Text that isn't valid UTF-8 is sent with U+FFFD in place of the bad bytes rather than not at all.
    joined += arg.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  return joined;
}

bool SocketIOExtension::EmitMultiple(Engine::SocketIOClient& socket, std::string_view eventName,
                                     const std::vector<Argument>& args) {
  return EmitMultipleWithCustomParams(socket, eventName, args);
}

bool SocketIOExtension::EmitMultipleWithCustomParams(Engine::SocketIOClient& socket, std::string_view eventName,
                                                     const std::vector<Argument>& args) {
  return socket.EmitRaw(eventName, JoinArguments(args));
}

}  // namespace UpdatedChat
