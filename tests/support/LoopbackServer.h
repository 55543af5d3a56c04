#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, serving on its own thread for the life of the object (or
// until Stop). Register routes on server() before the first request; the socket listens from construction on.
// Settings that must be in place before the accept loop starts (the worker pool) go in the configure step.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace Engine::Testing {

class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& configure = {})
      : LoopbackServer(std::make_unique<httplib::Server>(), "http", configure) {}
  // Serves a server made elsewhere, e.g. an httplib::SSLServer with its certificate ("https").
  LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme,
                 const std::function<void(httplib::Server&)>& configure = {})
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    // One request per connection: no idle keep-alive connection holds stop() back.
    server_->set_keep_alive_max_count(1);
    if (configure) configure(*server_);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is only heard once the accept loop runs.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() { Stop(); }
  // Stops accepting and waits for the serving thread; later calls do nothing.
  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return *server_; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace Engine::Testing
