#pragma once
// SocketIOExtension: one event with several arguments, each written as JSON: a text as a JSON string (quotes
// and escapes included), a number in plain decimal notation, a record as the JSON of its fields in their order.
// The pieces are joined with "," and sent as the event's argument list, exactly as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

#include "engine/net/SocketIOClient.h"

namespace UpdatedChat {

class SocketIOExtension {
 public:
  using Argument = nlohmann::ordered_json;

  static std::string JoinArguments(const std::vector<Argument>& args);
  // False (nothing sent) when the socket is not connected.
  static bool EmitMultiple(Engine::SocketIOClient& socket, std::string_view eventName, const std::vector<Argument>& args);
  static bool EmitMultipleWithCustomParams(Engine::SocketIOClient& socket, std::string_view eventName,
                                           const std::vector<Argument>& args);
};

}  // namespace UpdatedChat
