#pragma once
// A Socket.IO server for tests: a script of tests/support/socketio run by node (the npm package socket.io,
// installed there by scripts/install-deps), listening on 127.0.0.1. The script prints "PORT <n>" when it
// listens and then one JSON line per thing it saw; commands go to it as JSON lines. Killing it (SIGKILL) is a
// server crash as a client sees it; Restart brings it back on the same port.
//
//   Engine::Testing::SocketIOServer server("echo-server.js");
//   client.Connect(server.url());
//   server.Command({{"emit", "chat"}, {"args", {"hi"}}});
//   EXPECT_TRUE(engine.StepUntilReal([&] { return server.Saw([](const auto& r) { return r.contains("event"); }); }));
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Json.h"

namespace Engine::Testing {

class SocketIOServer {
 public:
  using Record = nlohmann::json;

  static std::filesystem::path Folder() { return QUENDRAL_SOCKETIO_DIR; }

  explicit SocketIOServer(std::string script, std::vector<std::string> arguments = {})
      : script_(Folder() / script), arguments_(std::move(arguments)) {
    if (!std::filesystem::exists(Folder() / "node_modules" / "socket.io"))
      throw std::runtime_error("the socket.io package is missing: run scripts/install-deps");
    Start(0);
  }
  ~SocketIOServer() { Stop(); }
  SocketIOServer(const SocketIOServer&) = delete;
  SocketIOServer& operator=(const SocketIOServer&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Command(const Record& command) {
    const std::string line = command.dump() + "\n";
    if (input_ >= 0 && ::write(input_, line.data(), line.size()) < 0) throw std::runtime_error("server input closed");
  }

  // Everything printed after the port, in order.
  std::vector<Record> Records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  bool Saw(const std::function<bool(const Record&)>& pred) const {
    std::lock_guard lock(mutex_);
    for (const auto& record : records_)
      if (pred(record)) return true;
    return false;
  }
  // The arguments of every event of that name the server received, in order.
  std::vector<Record> EventsNamed(const std::string& name) const {
    std::vector<Record> found;
    std::lock_guard lock(mutex_);
    for (const auto& record : records_)
      if (record.value("event", "") == name) found.push_back(record["args"]);
    return found;
  }

  // The crash: SIGKILL, no goodbye to anyone.
  void Kill() { Stop(SIGKILL); }
  void Restart() {
    Stop(SIGKILL);
    Start(port_);
  }

 private:
  void Start(int port) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> argv = {"node", script_.string(), "--port", std::to_string(port)};
    argv.insert(argv.end(), arguments_.begin(), arguments_.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
      std::vector<char*> raw;
      for (auto& a : argv) raw.push_back(a.data());
      raw.push_back(nullptr);
      ::execvp("node", raw.data());
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    ::fcntl(input_, F_SETFD, FD_CLOEXEC);
    ::fcntl(fromChild[0], F_SETFD, FD_CLOEXEC);
    listening_ = false;
    reader_ = std::thread([this, fd = fromChild[0]] { Read(fd); });
    std::unique_lock lock(mutex_);
    if (!listen_.wait_for(lock, std::chrono::seconds(30), [this] { return listening_ || ended_; }) || !listening_)
      throw std::runtime_error("the Socket.IO test server did not start");
  }

  void Read(int fd) {
    FILE* out = ::fdopen(fd, "r");
    char* line = nullptr;
    size_t size = 0;
    while (::getline(&line, &size, out) > 0) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      std::lock_guard lock(mutex_);
      if (text.rfind("PORT ", 0) == 0) {
        port_ = std::stoi(text.substr(5));
        listening_ = true;
        listen_.notify_all();
      } else if (auto record = Record::parse(text, nullptr, false); !record.is_discarded()) {
        records_.push_back(std::move(record));
      }
    }
    ::free(line);
    ::fclose(out);
    std::lock_guard lock(mutex_);
    ended_ = true;
    listen_.notify_all();
  }

  void Stop(int signal = SIGTERM) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    ::close(input_);
    input_ = -1;
    if (reader_.joinable()) reader_.join();
    ended_ = false;
  }

  std::filesystem::path script_;
  std::vector<std::string> arguments_;
  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable listen_;
  std::vector<Record> records_;
  bool listening_ = false;
  bool ended_ = false;
};

}  // namespace Engine::Testing
