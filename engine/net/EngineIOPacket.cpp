#include "engine/net/EngineIOPacket.h"

#include <algorithm>

#include "engine/io/Json.h"

namespace Engine {

namespace {
// Heartbeats outside this range are a server's mistake: the nearest sane value keeps the session alive without
// a client pinging every millisecond or waiting a year for a dead peer.
constexpr int64_t kShortestHeartbeat = 100;
constexpr int64_t kLongestHeartbeat = 10 * 60 * 1000;

int Heartbeat(const JsonValue& object, std::string_view key, int fallback) {
  return static_cast<int>(std::clamp(Json::GetInt(object, key, fallback), kShortestHeartbeat, kLongestHeartbeat));
}
}  // namespace

std::optional<EngineIOPacket> EngineIOPacket::Decode(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  return EngineIOPacket{static_cast<EngineIOType>(text[0] - '0'), std::string(text.substr(1))};
}

std::string EngineIOPacket::Encode() const {
  std::string text(1, static_cast<char>('0' + static_cast<int>(type)));
  text += data;
  return text;
}

std::optional<EngineIOHandshake> EngineIOHandshake::Parse(std::string_view data) {
  auto value = Json::Parse(data);
  if (!value || !value->is_object()) return std::nullopt;
  auto sid = value->find("sid");
  if (sid == value->end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) return std::nullopt;
  EngineIOHandshake handshake;
  handshake.sid = sid->get<std::string>();
  handshake.pingInterval = Heartbeat(*value, "pingInterval", handshake.pingInterval);
  handshake.pingTimeout = Heartbeat(*value, "pingTimeout", handshake.pingTimeout);
  const int64_t maxPayload = Json::GetInt(*value, "maxPayload", handshake.maxPayload);
  if (maxPayload > 0 && maxPayload <= 100'000'000) handshake.maxPayload = static_cast<int>(maxPayload);
  return handshake;
}

}  // namespace Engine
