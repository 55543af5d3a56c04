#pragma once
// SocketIOClient: a Socket.IO client over Engine.IO on a WebSocket: the handshake, the heartbeat, the namespace's
// connect packet, events with JSON arguments, and reconnection with back-off. The protocol version is a setting:
// Engine.IO 4 speaks to Socket.IO 3 and later servers (the client sends the connect packet, the server pings),
// Engine.IO 3 to Socket.IO 2 servers (the server connects "/" by itself, the client pings).
//
//   client.On("chat", [](const Engine::JsonValue& args) { ... });   // args: the event's arguments, an array
//   client.onOpen.Add([&] { client.Emit("joinRoom", Engine::JsonValue::array({"0"})); });
//   client.Connect("https://chat.example:3000");                       // a path in the address is the namespace
//
// Threads. The socket runs on a thread of its own; nothing of the game is touched there. Every event, open,
// close, attempt and error is handed to the main thread through the engine's Dispatcher and raised there, in
// the order it happened. Every operation here belongs to the main thread.
//
// Connection state as the main thread sees it:
//   Connect      -> active; attempts start (one at once)                       IsActive
//   confirmed    -> onOpen, IsConnected, Emit sends                            (first time and after reconnects)
//   lost         -> onClose(reason), then with reconnection on: onReconnecting(attempt) and a new attempt after
//                   the back-off delay (ReconnectBackoff), until one succeeds or the attempts run out; an
//                   attempt that fails before it connects raises onError(reason). During onClose, IsActive
//                   already tells whether another attempt follows.
//   Close        -> inactive; nothing more is raised, not even for steps already queued
// Reasons: "transport close", "transport error: ...", "ping timeout", "io server disconnect" (the server ended
// the session: no reconnection, as a kicked client must not knock again at once).
//
// Emitting while not connected sends nothing and answers false: messages are not kept for later, so nothing
// stale goes out after a long outage. Acknowledgements are not asked for, and binary events are not read.
//
// Addresses: http, https, ws or wss with a host. Plain (unencrypted) addresses are taken for loopback hosts
// only, so chat text never crosses a network in the clear.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/io/Json.h"

namespace Engine {

struct SocketIOSettings {
  int protocol = 4;                   // Engine.IO protocol: 4 or 3
  std::string path = "/socket.io/";   // where the server listens
  bool reconnection = true;
  int reconnectionAttempts = -1;      // -1: no limit
  double reconnectionDelay = 1;       // seconds; see ReconnectBackoff
  double reconnectionDelayMax = 5;
  double randomizationFactor = 0.5;
  double connectTimeout = 20;         // seconds from an attempt's start to the namespace's confirmation
};

class SocketIOClient {
 public:
  using Handler = std::function<void(const JsonValue& arguments)>;

  SocketIOClient();
  // Closes.
  ~SocketIOClient();
  SocketIOClient(const SocketIOClient&) = delete;
  SocketIOClient& operator=(const SocketIOClient&) = delete;

  // Starts connecting (an active client is closed first). False, with the error logged, for an address that is
  // refused (above) or a protocol other than 3 and 4.
  bool Connect(std::string_view url, const SocketIOSettings& settings = {});
  // Ends the session (the server is told) and stops reconnecting. Doing it when inactive does nothing.
  void Close();
  bool IsActive() const;
  bool IsConnected() const;

  // Handlers of server events by name; several may share a name and run in the order added.
  EventHandle On(const std::string& event, Handler handler);
  void Off(const std::string& event);
  void Off(const std::string& event, EventHandle handle);
  void OffAll();

  // Sends the event with the arguments of the array (any other value is sent as the one argument).
  bool Emit(std::string_view event, const JsonValue& arguments = JsonValue::array());
  // Sends the event with arguments already written as JSON: values joined by "," (empty: none), sent exactly as
  // written. False, nothing sent, when the text is not such a list (it could otherwise break the packet).
  bool EmitRaw(std::string_view event, std::string_view arguments);

  Event<> onOpen;
  Event<const std::string&> onClose;
  Event<int> onReconnecting;
  Event<const std::string&> onError;

  // The address the attempts go to (for the log and tests), e.g. "ws://127.0.0.1:3000/socket.io/?EIO=4&..."
  const std::string& endpoint() const;

  // "ws[s]://host[:port]<path>?EIO=<protocol>&transport=websocket[&query]" and the namespace, or the reason
  // the address is refused.
  struct Target {
    std::string uri;
    std::string nsp = "/";
    std::string error;
  };
  static Target Resolve(std::string_view url, const SocketIOSettings& settings);

 private:
  struct MainSide;
  class Session;
  void Dispatch(const std::string& event, const JsonValue& arguments);

  std::unordered_map<std::string, Event<const JsonValue&>> handlers_;
  std::shared_ptr<MainSide> main_;
  std::unique_ptr<Session> session_;
};

}  // namespace Engine
