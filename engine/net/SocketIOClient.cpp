/*
 * Runs an event connection on the transport's thread and hands the results to the main thread.
 * Connect resolves the address and starts a Session, whose first task opens the socket. Incoming
 * text is unwrapped twice, as an Engine.IO frame and then as a Socket.IO packet; opening, loss and
 * events travel back through ToMain as Dispatcher steps. Outgoing events go from Emit through
 * EmitRaw to a task that checks the phase before sending. Lost handles a failed attempt and a
 * dropped connection alike, and either schedules the next attempt or ends the session.
 */
#include "engine/net/SocketIOClient.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/net/EngineIOPacket.h"
#include "engine/net/ReconnectBackoff.h"
#include "engine/net/SocketIOPacket.h"
#include "engine/net/WebSocketTransport.h"

namespace Engine {

// ---- the main thread's view of one session

// Owned by the client and by every step the session has posted; a step whose session was closed finds `live`
// cleared and does nothing.
struct SocketIOClient::MainSide {
  // Valid while live is true: the client's destructor calls Close, which clears live first.
  SocketIOClient* owner = nullptr;
  bool live = true;
  bool connected = false;
  bool ended = false;
  std::string endpoint;
  std::string nsp;
};

// ---- the session on the network thread

class SocketIOClient::Session {
 public:
  Session(Target target, const SocketIOSettings& settings, std::shared_ptr<MainSide> main)
      : target_(std::move(target)),
        settings_(settings),
        main_(std::move(main)),
        backoff_(settings.reconnectionDelay, settings.reconnectionDelayMax, settings.randomizationFactor),
        random_(std::random_device{}()) {
    // Built in the body because its callbacks use the other members; Attempt is posted only once
    // transport_ is assigned, since it calls through that pointer.
    transport_ = std::make_unique<WebSocketTransport>(WebSocketTransport::Callbacks{
        .opened = [] {},  // the Engine.IO handshake packet is what counts
        .message = [this](const std::string& text) { OnMessage(text); },
        .closed = [this](const std::string& reason) { Lost(reason); },
    });
    transport_->Post([this] { Attempt(); });
  }

  // Tells the server goodbye when connected, then ends the thread; no step is posted after this returns.
  ~Session() {
    transport_->Post([this] {
      if (phase_ == Phase::Connected) transport_->Send(Message(Control(SocketIOType::Disconnect)));
      // Ended makes a later Lost or Attempt return at its first line, so the closing socket is
      // neither reported nor retried.
      phase_ = Phase::Ended;
    });
    transport_->Stop();
  }

  void Send(std::string text) {
    transport_->Post([this, text = std::move(text)] {
      // Checked again here because the connection may have dropped after EmitRaw saw it open; the
      // event is then given up with a warning, not kept for the next connection.
      if (phase_ != Phase::Connected || !transport_->Send(text))
        ToMain([](MainSide&) { Log::Warning("SocketIOClient: not connected, an event was not sent"); });
    });
  }

  SocketIOPacket Control(SocketIOType type) const {
    SocketIOPacket packet;
    packet.type = type;
    packet.nsp = target_.nsp;
    return packet;
  }

  std::string Message(const SocketIOPacket& packet) const {
    return EngineIOPacket{EngineIOType::Message, packet.Encode()}.Encode();
  }

 private:
  enum class Phase { Opening, Handshaking, Connected, Waiting, Ended };

  template <class Step>
  void ToMain(Step step) {
    // The shared pointer keeps MainSide alive after Close has let go of it; live is tested when
    // the step runs, so steps already queued at Close do nothing.
    Dispatcher::Post([main = main_, step = std::move(step)]() mutable {
      if (main->live) step(*main);
    });
  }

  void Attempt() {
    if (phase_ == Phase::Ended) return;
    phase_ = Phase::Opening;
    // One timer covers the socket, the handshake and the namespace's Connect packet; it is
    // cancelled when that packet arrives or in Lost.
    connectTimer_ = transport_->After(settings_.connectTimeout, [this] { Lost("connect timeout"); });
    transport_->Open(target_.uri, kMaxMessageBytes);
  }

  void OnMessage(const std::string& text) {
    auto packet = EngineIOPacket::Decode(text);
    if (!packet) return Warn("SocketIOClient: unreadable frame ignored");
    switch (packet->type) {
      case EngineIOType::Open: return OnHandshake(packet->data);
      case EngineIOType::Ping:
        transport_->Send(EngineIOPacket{EngineIOType::Pong, packet->data}.Encode());
        // With protocol 4 each server ping moves the deadline: the defaults of 25000 and 20000 ms
        // allow 45 s without a ping. Other packets do not move it.
        if (settings_.protocol == 4) ArmHeartbeat(Seconds(handshake_.pingInterval + handshake_.pingTimeout));
        return;
      case EngineIOType::Pong:
        if (settings_.protocol == 3) {
          transport_->Cancel(heartbeat_);
          pinger_ = transport_->After(Seconds(handshake_.pingInterval), [this] { PingServer(); });
        }
        return;
      case EngineIOType::Close: return Lost("transport close");
      case EngineIOType::Message: return OnPacket(packet->data);
      case EngineIOType::Upgrade:
      case EngineIOType::Noop: return;
    }
  }

  void OnHandshake(const std::string& data) {
    if (phase_ != Phase::Opening) return;
    auto handshake = EngineIOHandshake::Parse(data);
    if (!handshake) return Lost("unreadable handshake");
    handshake_ = *handshake;
    phase_ = Phase::Handshaking;
    // Protocol 3 servers connect "/" by themselves; every other namespace, and every namespace with protocol 4,
    // is asked for.
    if (settings_.protocol == 4 || target_.nsp != "/")
      transport_->Send(Message(Control(SocketIOType::Connect)));
    if (settings_.protocol == 4) ArmHeartbeat(Seconds(handshake_.pingInterval + handshake_.pingTimeout));
    else pinger_ = transport_->After(Seconds(handshake_.pingInterval), [this] { PingServer(); });
  }

  void OnPacket(const std::string& data) {
    auto packet = SocketIOPacket::Decode(data);
    if (!packet) return Warn("SocketIOClient: unreadable packet ignored");
    // A protocol 3 server also connects "/" unasked; when the target is another namespace, that
    // packet is dropped here and does not count as connected.
    if (packet->nsp != target_.nsp) return;
    switch (packet->type) {
      case SocketIOType::Connect:
        if (phase_ != Phase::Handshaking) return;
        phase_ = Phase::Connected;
        transport_->Cancel(connectTimer_);
        // Reset only on the namespace's Connect, so a server that accepts sockets but fails before
        // this point still meets growing delays.
        backoff_.Reset();
        return ToMain([](MainSide& main) {
          main.connected = true;
          main.owner->onOpen.Raise();
        });
      case SocketIOType::Disconnect: return Lost("io server disconnect", false);
      case SocketIOType::ConnectError: return Lost("connect error " + packet->data);
      case SocketIOType::Event: {
        auto event = packet->ReadEvent();
        if (!event) return Warn("SocketIOClient: an event without a name ignored");
        return ToMain([event = std::move(*event)](MainSide& main) { main.owner->Dispatch(event.name, event.arguments); });
      }
      case SocketIOType::Ack: return;
      case SocketIOType::BinaryEvent:
      case SocketIOType::BinaryAck: return Warn("SocketIOClient: binary packets are not read; one ignored");
    }
  }

  void PingServer() {
    transport_->Send(EngineIOPacket{EngineIOType::Ping, {}}.Encode());
    ArmHeartbeat(Seconds(handshake_.pingTimeout));
  }

  void ArmHeartbeat(double seconds) {
    transport_->Cancel(heartbeat_);
    heartbeat_ = transport_->After(seconds, [this] { Lost("ping timeout"); });
  }

  // The connection ended (or is given up): reported, and with reconnection a new attempt is scheduled. The
  // report says first whether another attempt follows, so onClose's listeners can ask IsActive.
  void Lost(const std::string& reason, bool mayReconnect = true) {
    // One loss can be reported twice, say by a timer and then by the socket; only the first
    // counts, so a single attempt is scheduled.
    if (phase_ == Phase::Ended || phase_ == Phase::Waiting) return;
    const bool wasConnected = phase_ == Phase::Connected;
    // A timer left from this connection would otherwise fire into the next one and end it as timed
    // out.
    for (uint64_t timer : {heartbeat_, pinger_, connectTimer_}) transport_->Cancel(timer);
    transport_->Drop();
    // A negative limit means no limit. With a limit of 2, failures at counts 0 and 1 retry and the
    // one at count 2 ends the session: the first try plus two more.
    const bool attemptsLeft =
        settings_.reconnectionAttempts < 0 || backoff_.attempts() < settings_.reconnectionAttempts;
    const bool retry = mayReconnect && settings_.reconnection && attemptsLeft;
    phase_ = retry ? Phase::Waiting : Phase::Ended;
    // The count goes up only in Next, further down, so 1 is added to number the coming attempt.
    const int attempt = retry ? backoff_.attempts() + 1 : 0;
    ToMain([reason, wasConnected, retry, attempt](MainSide& main) {
      main.connected = false;
      main.ended = !retry;
      if (wasConnected) {
        Log::Info("SocketIOClient: connection lost (", Log::Quote(reason), ")");
        main.owner->onClose.Raise(reason);
      } else {
        main.owner->onError.Raise(reason);
      }
      // live is read again because an onClose or onError listener may have called Close.
      if (retry && main.live) main.owner->onReconnecting.Raise(attempt);
    });
    if (!retry) return;
    // With delays of 1 s and 5 s and a factor of 0.5, the first wait is 0.5 to 1.5 s; the fourth
    // has min(5, 8) = 5 as its base and lands in 2.5 to 5 s, cut at the maximum.
    const double delay = backoff_.Next(std::uniform_real_distribution<double>(0, 1)(random_));
    transport_->After(delay, [this] { Attempt(); });
  }

  void Warn(std::string text) {
    ToMain([text = std::move(text)](MainSide&) { Log::Warning(text); });
  }

  static double Seconds(int ms) { return ms / 1000.0; }

  static constexpr std::size_t kMaxMessageBytes = 1'000'000;

  Target target_;
  SocketIOSettings settings_;
  std::shared_ptr<MainSide> main_;
  ReconnectBackoff backoff_;
  std::mt19937 random_;
  Phase phase_ = Phase::Opening;
  EngineIOHandshake handshake_;
  uint64_t heartbeat_ = 0, pinger_ = 0, connectTimer_ = 0;
  std::unique_ptr<WebSocketTransport> transport_;
};

// ---- addresses

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsLoopback(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // The digits-and-dots test keeps a name such as "127.example" from passing as loopback.
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

// The address's path becomes the namespace, while the request path comes from settings. An address
// ending in "/chat/?a=1", with path "io" and protocol 4, gives the namespace "/chat" and a uri
// ending in "/io/?EIO=4&transport=websocket&a=1".
SocketIOClient::Target SocketIOClient::Resolve(std::string_view url, const SocketIOSettings& settings) {
  Target target;
  if (settings.protocol != 3 && settings.protocol != 4) {
    target.error = "protocol " + std::to_string(settings.protocol) + " is not spoken (3 or 4)";
    return target;
  }
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    target.error = "the address holds blanks or control characters";
    return target;
  }
  const size_t schemeEnd = url.find("://");
  const std::string scheme = schemeEnd == std::string_view::npos ? "" : Lower(url.substr(0, schemeEnd));
  const bool secure = scheme == "https" || scheme == "wss";
  // A missing "://" leaves the scheme empty and returns here, before schemeEnd + 3 is used as a
  // position.
  if (!secure && scheme != "http" && scheme != "ws") {
    target.error = "not an http, https, ws or wss address";
    return target;
  }
  std::string_view rest = url.substr(schemeEnd + 3);
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  const size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
  const std::string_view authority = rest.substr(0, authorityEnd);
  rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  std::string_view host = authority;
  // A bracketed IPv6 host holds colons, so it is cut at the "]". Without one, npos + 1 wraps to 0
  // and the empty host is refused below.
  if (host.starts_with('[')) host = host.substr(0, host.find(']') + 1);
  else host = host.substr(0, host.find(':'));
  if (host.empty() || authority.find('@') != std::string_view::npos) {
    target.error = "the address has no host (or carries a user name)";
    return target;
  }
  if (!secure && !IsLoopback(Lower(host))) {
    target.error = "plain connections are for loopback hosts only; use https or wss";
    return target;
  }
  const size_t queryStart = rest.find('?');
  std::string_view path = rest.substr(0, queryStart);
  const std::string_view query = queryStart == std::string_view::npos ? std::string_view{} : rest.substr(queryStart + 1);
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  if (!path.empty() && path != "/") target.nsp = std::string(path);

  std::string serverPath = settings.path.empty() ? "/" : settings.path;
  if (!serverPath.starts_with('/')) serverPath.insert(serverPath.begin(), '/');
  if (!serverPath.ends_with('/')) serverPath += '/';
  target.uri = Str(secure ? "wss://" : "ws://", authority, serverPath, "?EIO=", settings.protocol, "&transport=websocket");
  if (!query.empty()) target.uri += Str("&", query);
  return target;
}

// ---- the client

SocketIOClient::SocketIOClient() = default;

SocketIOClient::~SocketIOClient() { Close(); }

bool SocketIOClient::Connect(std::string_view url, const SocketIOSettings& settings) {
  // The old session ends even when the new address is then refused.
  Close();
  Target target = Resolve(url, settings);
  if (!target.error.empty()) {
    Log::Error("SocketIOClient: refused the address: ", Log::Quote(target.error));
    return false;
  }
  main_ = std::make_shared<MainSide>();
  main_->owner = this;
  main_->endpoint = target.uri;
  main_->nsp = target.nsp;
  session_ = std::make_unique<Session>(std::move(target), settings, main_);
  return true;
}

void SocketIOClient::Close() {
  if (!main_) return;
  // Cleared before the session goes, so nothing still queued reaches the listeners; Close itself
  // raises no onClose.
  main_->live = false;
  session_.reset();
  main_.reset();
}

bool SocketIOClient::IsActive() const { return main_ && !main_->ended; }
bool SocketIOClient::IsConnected() const { return main_ && main_->connected; }

const std::string& SocketIOClient::endpoint() const {
  static const std::string none;
  // The reference holds only until the next Close or Connect.
  return main_ ? main_->endpoint : none;
}

EventHandle SocketIOClient::On(const std::string& event, Handler handler) {
  // Handlers belong to the client, not the session, so they stay through Close and a new Connect.
  return handlers_[event].Add(std::move(handler));
}

void SocketIOClient::Off(const std::string& event) { handlers_.erase(event); }

void SocketIOClient::Off(const std::string& event, EventHandle handle) {
  if (auto found = handlers_.find(event); found != handlers_.end()) found->second.Remove(handle);
}

void SocketIOClient::OffAll() { handlers_.clear(); }

void SocketIOClient::Dispatch(const std::string& event, const JsonValue& arguments) {
  auto found = handlers_.find(event);
  if (found == handlers_.end()) return;
  // A copy: a handler may remove its own name while it runs.
  const Event<const JsonValue&> handlers = found->second;
  handlers.Raise(arguments);
}

bool SocketIOClient::Emit(std::string_view event, const JsonValue& arguments) {
  std::string text;
  // An array is spread into separate arguments: [1,2] sends two. To send an array as one argument,
  // wrap it: [[1,2]].
  if (arguments.is_array()) {
    for (const auto& argument : arguments) text += (text.empty() ? "" : ",") + Json::Write(argument);
  } else {
    text = Json::Write(arguments);
  }
  return EmitRaw(event, text);
}

bool SocketIOClient::EmitRaw(std::string_view event, std::string_view arguments) {
  if (!IsConnected()) return false;
  if (!arguments.empty()) {
    // The brackets are only for this check; the packet is built from the text as given.
    auto list = Json::Parse(Str("[", arguments, "]"));
    if (!list) {
      Log::Error("SocketIOClient: \"", event, "\" not sent: its arguments are not a JSON list");
      return false;
    }
  }
  session_->Send(session_->Message(SocketIOPacket::Event(main_->nsp, event, arguments)));
  // True means queued; the session may still find the connection gone.
  return true;
}

}  // namespace Engine
