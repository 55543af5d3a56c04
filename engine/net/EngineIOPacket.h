#pragma once
// EngineIOPacket: one frame of the Engine.IO layer as it travels in a WebSocket text message: a type digit and
// the rest of the text as its data ("4" + a Socket.IO packet, "2" a ping, "0" + the handshake JSON).
//
// The handshake ("open") carries the session id and the heartbeat: with protocol 4 the server pings every
// pingInterval ms and drops a client that has not answered within pingTimeout ms; with protocol 3 the client
// pings and the server answers. Either way a client that hears nothing for pingInterval + pingTimeout counts the
// connection as lost.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class EngineIOType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct EngineIOPacket {
  EngineIOType type = EngineIOType::Noop;
  std::string data;

  // Nothing for an empty text or one whose first character is not a known type.
  static std::optional<EngineIOPacket> Decode(std::string_view text);
  std::string Encode() const;
};

struct EngineIOHandshake {
  std::string sid;
  int pingInterval = 25000;  // ms
  int pingTimeout = 20000;   // ms
  int maxPayload = 1000000;  // bytes

  // The open packet's data; nothing when it is not a JSON object with a text "sid". Missing numbers keep the
  // defaults above; heartbeats are held to 100 ms .. 10 minutes (a server can't make us ping every
  // millisecond, nor wait a year for a dead peer).
  static std::optional<EngineIOHandshake> Parse(std::string_view data);
};

}  // namespace Engine
