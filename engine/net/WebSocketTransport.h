#pragma once
// WebSocketTransport: one WebSocket client connection at a time, on a network thread of its own, with the timers
// of the protocol above it. websocketpp and asio stay inside the source file (which websocketpp's headers need
// compiled as C++17), so this header keeps to what both standards read alike.
//
// Threads. The thread starts with the transport and ends with it. Every callback, every posted task and every
// timer runs on that thread, one at a time, so the protocol above needs no locks of its own. Post is the one
// operation that is safe from any thread; the others belong to the network thread. The destructor (never on the
// network thread) ends the connection, cancels the timers and joins the thread: no callback runs after it.
//
// Connections. Open starts a connection; `opened`, then `message` for every text frame, then exactly one
// `closed` (with a reason) follow, or `closed` alone when it never opened. Drop ends the current connection at
// once without any further callback for it, so the caller reports the loss itself. Binary frames are ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class WebSocketTransport {
 public:
  struct Callbacks {
    std::function<void()> opened;
    std::function<void(const std::string& text)> message;
    std::function<void(const std::string& reason)> closed;
  };

  explicit WebSocketTransport(Callbacks callbacks);
  ~WebSocketTransport();
  WebSocketTransport(const WebSocketTransport&) = delete;
  WebSocketTransport& operator=(const WebSocketTransport&) = delete;

  // Ends the connection, cancels the timers and joins the thread (the destructor does it too). Tasks already
  // posted run first. Main thread; once stopped, stays stopped.
  void Stop();

  // Any thread: runs the task on the network thread.
  void Post(std::function<void()> task);

  // --- network thread only
  // uri is "ws://host[:port]/path?query" or "wss://..." (certificate and host name verified against the
  // system's authorities). Frames larger than maxMessageBytes end the connection.
  void Open(const std::string& uri, std::size_t maxMessageBytes);
  // False when no connection is open (nothing is sent).
  bool Send(const std::string& text);
  void Drop();
  // A timer: the task runs once, `seconds` from now, unless cancelled first. Ids are never reused.
  uint64_t After(double seconds, std::function<void()> task);
  void Cancel(uint64_t timer);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
