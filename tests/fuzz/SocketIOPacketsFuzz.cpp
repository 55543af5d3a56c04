// Lobby chat frames as a server (or anyone on the path) may send them: Engine.IO frames, the handshake, and the
// Socket.IO packets inside, with their event data. What decodes encodes back to text that decodes the same.
#include "engine/net/EngineIOPacket.h"
#include "engine/net/SocketIOPacket.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  const std::string_view text = Fuzz::Text(data, size);
  if (const auto frame = Engine::EngineIOPacket::Decode(text)) {
    const auto again = Engine::EngineIOPacket::Decode(frame->Encode());
    Fuzz::Check(again && again->type == frame->type && again->data == frame->data, "Engine.IO frame round trip");
  }
  if (const auto handshake = Engine::EngineIOHandshake::Parse(text)) {
    Fuzz::Check(handshake->pingInterval >= 100 && handshake->pingTimeout >= 100, "heartbeats held to their bounds");
  }
  if (const auto packet = Engine::SocketIOPacket::Decode(text)) {
    if (const auto event = packet->ReadEvent()) Fuzz::Check(event->arguments.is_array(), "event arguments");
    // Binary packets are only recognised (and refused by the client), never written.
    const bool binary =
        packet->type == Engine::SocketIOType::BinaryEvent || packet->type == Engine::SocketIOType::BinaryAck;
    if (!binary) {
      const auto again = Engine::SocketIOPacket::Decode(packet->Encode());
      Fuzz::Check(again && again->type == packet->type && again->nsp == packet->nsp && again->id == packet->id &&
                      again->data == packet->data,
                  "Socket.IO packet round trip");
    }
  }
  return 0;
}
