#pragma once
// SocketIOPacket: one packet of the Socket.IO layer, the data of an Engine.IO message:
//   <type>[<attachments>-][<namespace>,][<ack id>][<JSON data>]      e.g.  2["chat",{"name":"Ann"},"hi"]
// The namespace is left out for "/" and the ack id when none is asked for. Binary packets (5, 6) are read only
// far enough to be recognised: the app's servers send text and we refuse the rest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace Engine {

enum class SocketIOType { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4, BinaryEvent = 5, BinaryAck = 6 };

struct SocketIOPacket {
  SocketIOType type = SocketIOType::Event;
  std::string nsp = "/";
  std::optional<int64_t> id;
  std::string data;  // JSON text as written; empty when the packet has none

  // Nothing for text that doesn't follow the grammar above (unknown type, unterminated namespace, an ack id
  // out of range, data that is not JSON).
  static std::optional<SocketIOPacket> Decode(std::string_view text);
  std::string Encode() const;

  // An event packet whose data is already a JSON array's inside: name first, then the arguments text (JSON
  // values joined by ","; may be empty). The caller checks the arguments text.
  static SocketIOPacket Event(std::string_view nsp, std::string_view name, std::string_view arguments);

  // The name and the arguments (a JSON array, possibly empty) of an event packet; nothing when the data is not
  // an array that starts with a text.
  struct EventData {
    std::string name;
    JsonValue arguments;
  };
  std::optional<EventData> ReadEvent() const;
};

}  // namespace Engine
