// websocketpp 0.8 doesn't compile as C++20 (template-ids on its constructors); engine/net/CMakeLists.txt builds
// this file alone as C++17. Nothing of it leaks past WebSocketTransport.h.
#include "engine/net/WebSocketTransport.h"

#include <map>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/ssl/host_name_verification.hpp>
#include <asio/steady_timer.hpp>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

namespace Engine {

namespace {
using PlainClient = websocketpp::client<websocketpp::config::asio_client>;
using SecureClient = websocketpp::client<websocketpp::config::asio_tls_client>;

// How long a WebSocket handshake may take, and how long a closing one waits for the peer's answer.
constexpr long kOpenHandshakeMs = 10000;
// Shorter than kShutdownGrace, so a closing handshake without an answer times out before the loop
// is stopped.
constexpr long kCloseHandshakeMs = 500;
// On shutdown, what is still pending after this is abandoned (a peer that never answers can't hold the app).
constexpr auto kShutdownGrace = std::chrono::milliseconds(1000);

// websocketpp logs to the standard streams by default; clearing the channels of both kinds stops
// that.
template <class Client>
void Quiet(Client& client) {
  client.clear_access_channels(websocketpp::log::alevel::all);
  client.clear_error_channels(websocketpp::log::elevel::all);
}
}  // namespace

// The state behind the transport. It is built before the thread starts and then used from the
// network thread, which is why it has no lock. The io_context is declared before the clients and
// timers that use it, so it is destroyed after them.
struct WebSocketTransport::Impl {
  Callbacks callbacks;
  asio::io_context io;
  // Keeps io.run() from returning while no connection, timer or task is pending; Shutdown releases
  // it.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  PlainClient plain;
  SecureClient secure;
  bool secureInUse = false;
  std::string host;  // of the current secure connection, for the certificate check
  websocketpp::connection_hdl current;
  bool opened = false;
  uint64_t lastTimer = 0;
  std::map<uint64_t, std::unique_ptr<asio::steady_timer>> timers;
  std::thread thread;

  explicit Impl(Callbacks cb) : callbacks(std::move(cb)) {
    Quiet(plain);
    Quiet(secure);
    // Both clients are given the same io_context, so one thread serves them and their handlers
    // never overlap.
    plain.init_asio(&io);
    secure.init_asio(&io);
    Wire(plain);
    Wire(secure);
    // Runs for each new secure connection and reads host at that moment, so Open must set host
    // before it calls Connect. The options rule out everything older than TLS 1.2.
    secure.set_tls_init_handler([this](websocketpp::connection_hdl) {
      auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
      context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                           asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                           asio::ssl::context::no_tlsv1_1);
      context->set_default_verify_paths();
      context->set_verify_mode(asio::ssl::verify_peer);
      context->set_verify_callback(asio::ssl::host_name_verification(host));
      return context;
    });
  }

  // Two handles are equal when neither orders before the other, meaning that they share one owner.
  // The expired check comes first because an empty handle would equal another empty one. After
  // Drop has reset the current handle, late events of the old connection fail this test and are
  // ignored.
  bool IsCurrent(const websocketpp::connection_hdl& hdl) const {
    return !current.expired() && !current.owner_before(hdl) && !hdl.owner_before(current);
  }

  template <class Client>
  void Wire(Client& client) {
    client.set_open_handler([this](websocketpp::connection_hdl hdl) {
      if (!IsCurrent(hdl)) return;
      // Set before the callback, so that the callback can already Send.
      opened = true;
      if (callbacks.opened) callbacks.opened();
    });
    client.set_message_handler([this](websocketpp::connection_hdl hdl, typename Client::message_ptr message) {
      if (!IsCurrent(hdl) || message->get_opcode() != websocketpp::frame::opcode::text) return;
      if (callbacks.message) callbacks.message(message->get_payload());
    });
    client.set_close_handler([this, &client](websocketpp::connection_hdl hdl) {
      if (!IsCurrent(hdl)) return;
      std::string reason = "transport close";
      websocketpp::lib::error_code ec;
      // The connection is looked up for its error code: with one the reason becomes "transport
      // error: " and its message, without one it stays "transport close".
      if (auto connection = client.get_con_from_hdl(hdl, ec)) {
        if (connection->get_ec()) reason = "transport error: " + connection->get_ec().message();
      }
      Ended(reason);
    });
    client.set_fail_handler([this, &client](websocketpp::connection_hdl hdl) {
      if (!IsCurrent(hdl)) return;
      std::string reason = "connection failed";
      websocketpp::lib::error_code ec;
      if (auto connection = client.get_con_from_hdl(hdl, ec)) {
        if (connection->get_ec()) reason += ": " + connection->get_ec().message();
      }
      Ended(reason);
    });
  }

  // Clears the state before the callback, so the callback may call Open at once; clearing
  // afterwards would wipe out the new connection's handle.
  void Ended(const std::string& reason) {
    current.reset();
    opened = false;
    if (callbacks.closed) callbacks.closed(reason);
  }

  template <class Client>
  bool Connect(Client& client, const std::string& uri, std::size_t maxMessageBytes, std::string& error) {
    websocketpp::lib::error_code ec;
    auto connection = client.get_connection(uri, ec);
    // Nothing has been started at this point and no handler will run, so the caller has to report
    // the failure.
    if (ec) {
      error = ec.message();
      return false;
    }
    connection->set_open_handshake_timeout(kOpenHandshakeMs);
    connection->set_close_handshake_timeout(kCloseHandshakeMs);
    connection->set_max_message_size(maxMessageBytes);
    // Set before the connection starts, or its handlers would fail IsCurrent and their events
    // would be lost.
    current = connection->get_handle();
    client.connect(connection);
    return true;
  }

  // The two clients are unrelated types, so callers pass a generic lambda that is compiled for
  // each of them.
  template <class Fn>
  void WithClient(Fn&& fn) {
    if (secureInUse) fn(secure);
    else fn(plain);
  }

  // Forgets the connection first and closes it after, so that whatever the closing triggers is no
  // longer current and raises no callback. The old handle and the open flag are copied beforehand
  // because the closing still needs them.
  void Drop(websocketpp::close::status::value code) {
    if (current.expired()) return;
    websocketpp::connection_hdl hdl = current;
    current.reset();
    const bool wasOpen = opened;
    opened = false;
    WithClient([&](auto& client) {
      websocketpp::lib::error_code ec;
      if (wasOpen) client.close(hdl, code, "", ec);
      // A connection still opening can't be closed politely; its socket is shut instead.
      if (!wasOpen || ec) {
        if (auto connection = client.get_con_from_hdl(hdl, ec)) connection->terminate(ec);
      }
    });
  }

  void Shutdown() {
    for (auto& [id, timer] : timers) timer->cancel();
    // A timer whose handler was already queued can't be cancelled any more, but it finds its id
    // gone from the map and doesn't run its task.
    timers.clear();
    Drop(websocketpp::close::status::going_away);
    work.reset();
    auto watchdog = std::make_shared<asio::steady_timer>(io, kShutdownGrace);
    // The handler shares ownership of the timer, which keeps it alive after Shutdown has returned.
    watchdog->async_wait([this, watchdog](const asio::error_code&) { io.stop(); });
  }
};

WebSocketTransport::WebSocketTransport(Callbacks callbacks) : impl_(std::make_unique<Impl>(std::move(callbacks))) {
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

WebSocketTransport::~WebSocketTransport() { Stop(); }

void WebSocketTransport::Stop() {
  // After a first Stop the thread is no longer joinable, so a second call, such as the
  // destructor's, returns here.
  if (!impl_->thread.joinable()) return;
  // Posted rather than called, because the connection and the timers belong to the network thread.
  asio::post(impl_->io, [impl = impl_.get()] { impl->Shutdown(); });
  impl_->thread.join();
}

// The task is queued even when the caller is on the network thread; it never runs inside this
// call.
void WebSocketTransport::Post(std::function<void()> task) { asio::post(impl_->io, std::move(task)); }

void WebSocketTransport::Open(const std::string& uri, std::size_t maxMessageBytes) {
  Drop();
  impl_->secureInUse = uri.rfind("wss://", 0) == 0;
  std::string error;
  bool started = false;
  if (impl_->secureInUse) {
    websocketpp::uri parsed(uri);
    impl_->host = parsed.get_valid() ? parsed.get_host() : std::string();
    started = impl_->Connect(impl_->secure, uri, maxMessageBytes, error);
  } else {
    started = impl_->Connect(impl_->plain, uri, maxMessageBytes, error);
  }
  if (!started) {
    // Reported like any failed connection, from the loop, so the caller never re-enters itself.
    asio::post(impl_->io, [impl = impl_.get(), error] {
      if (impl->callbacks.closed) impl->callbacks.closed("connection failed: " + error);
    });
  }
}

// True means that websocketpp accepted the text for sending, not that the peer has received it.
bool WebSocketTransport::Send(const std::string& text) {
  if (impl_->current.expired() || !impl_->opened) return false;
  bool sent = false;
  impl_->WithClient([&](auto& client) {
    websocketpp::lib::error_code ec;
    client.send(impl_->current, text, websocketpp::frame::opcode::text, ec);
    sent = !ec;
  });
  return sent;
}

void WebSocketTransport::Drop() { impl_->Drop(websocketpp::close::status::normal); }

uint64_t WebSocketTransport::After(double seconds, std::function<void()> task) {
  // The first id is 1, so 0 never names a timer.
  const uint64_t id = ++impl_->lastTimer;
  auto timer = std::make_unique<asio::steady_timer>(
      impl_->io, std::chrono::duration_cast<asio::steady_timer::duration>(std::chrono::duration<double>(seconds)));
  timer->async_wait([impl = impl_.get(), id, task = std::move(task)](const asio::error_code& ec) {
    if (ec) return;
    auto found = impl->timers.find(id);
    if (found == impl->timers.end()) return;
    // Erased before the task runs, so the task may start or cancel timers freely, and cancelling
    // its own id does nothing.
    impl->timers.erase(found);
    task();
  });
  impl_->timers.emplace(id, std::move(timer));
  return id;
}

// An id that has fired, was cancelled or was never given out is not in the map and is ignored.
void WebSocketTransport::Cancel(uint64_t timer) {
  auto found = impl_->timers.find(timer);
  if (found == impl_->timers.end()) return;
  found->second->cancel();
  impl_->timers.erase(found);
}

}  // namespace Engine
