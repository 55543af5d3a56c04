/*
 * Turns the text of one Socket.IO packet into its fields and back. Decode reads from left to right
 * with one index, which each optional part moves past itself, and answers nothing for text it
 * refuses; Encode writes the parts in the same order. Event builds the data array that ReadEvent
 * splits again into a name and its arguments.
 */
#include "engine/net/SocketIOPacket.h"

#include <charconv>

namespace Engine {

namespace {
// Fifteen digits always fit an int64_t, so the conversion in Decode can't overflow and its result
// needs no check.
constexpr size_t kLongestAckId = 15;  // digits; beyond that it is no counter of ours
}

// For 2/chat,7["hi"] the type is 2, the comma at index 6 ends the namespace "/chat", the id is 7
// and the data starts at index 8.
std::optional<SocketIOPacket> SocketIOPacket::Decode(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  SocketIOPacket packet;
  packet.type = static_cast<SocketIOType>(text[0] - '0');
  size_t at = 1;
  if (packet.type == SocketIOType::BinaryEvent || packet.type == SocketIOType::BinaryAck) {
    // The attachment count: digits, then "-".
    size_t count = 0;
    while (at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9') ++count;
    if (count == 0 || at + count >= text.size() || text[at + count] != '-') return std::nullopt;
    // Steps over the digits and the "-": with 51-["x"] the index goes from 1 to 3. The count
    // itself isn't kept.
    at += count + 1;
  }
  if (at < text.size() && text[at] == '/') {
    const size_t comma = text.find(',', at);
    packet.nsp = std::string(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    at = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  size_t digits = 0;
  while (at + digits < text.size() && text[at + digits] >= '0' && text[at + digits] <= '9') ++digits;
  if (digits > kLongestAckId) return std::nullopt;
  if (digits > 0) {
    int64_t id = 0;
    std::from_chars(text.data() + at, text.data() + at + digits, id);
    packet.id = id;
    at += digits;
  }
  packet.data = std::string(text.substr(at));
  if (!packet.data.empty() && !Json::Parse(packet.data)) return std::nullopt;
  return packet;
}

std::string SocketIOPacket::Encode() const {
  std::string text(1, static_cast<char>('0' + static_cast<int>(type)));
  if (nsp != "/" && !nsp.empty()) {
    text += nsp;
    text += ',';
  }
  if (id) text += std::to_string(*id);
  text += data;
  return text;
}

SocketIOPacket SocketIOPacket::Event(std::string_view nsp, std::string_view name, std::string_view arguments) {
  SocketIOPacket packet;
  packet.type = SocketIOType::Event;
  packet.nsp = std::string(nsp);
  // The name is written as a JSON string, so quotes in it are escaped; the arguments go in as they
  // are. The name chat with "hi",1 gives ["chat","hi",1].
  packet.data = "[" + Json::Write(JsonValue(std::string(name)));
  if (!arguments.empty()) {
    packet.data += ',';
    packet.data += arguments;
  }
  packet.data += ']';
  return packet;
}

std::optional<SocketIOPacket::EventData> SocketIOPacket::ReadEvent() const {
  auto value = Json::Parse(data);
  if (!value || !value->is_array() || value->empty() || !(*value)[0].is_string()) return std::nullopt;
  EventData event;
  event.name = (*value)[0].get<std::string>();
  // The name must be copied before this, as erasing shifts the arguments to the front:
  // ["chat","hi"] leaves ["hi"], and ["chat"] leaves an empty array.
  value->erase(value->begin());
  event.arguments = std::move(*value);
  return event;
}

}  // namespace Engine
