#pragma once
// The lobby chat's test world: a fresh engine, a registered player (a stand-in for the backend's services),
// the chat test server (tests/support/socketio/chat-server.js) as the chat's address, and the lobby chat scene
// with its screen and controller. Waits are for the server process and the socket thread; nothing is timed.
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "community/chat/ChatController.h"
#include "community/chat/ChatInterface.h"
#include "community/chat/ChatWrapper.h"
#include "community/chat/ChatMessage.h"
#include "community/chat/LobbyChatScene.h"
#include "engine/net/SocketIOComponent.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/SocketIOServer.h"

namespace Common::Mother::Universal::Game::Chat::Testing {

using Common::Core::API::APIInterface;
using Common::Core::API::UserDetailsResponse;
using UpdatedChat::ChatWrapper;
using Room = ChatWrapper::Room;
using State = ChatController::ClientState;

class PlayerBackend : public APIInterface::Backend {
 public:
  UserDetailsResponse user;
  bool connected = true;

  PlayerBackend() {
    user.qvid = 42;
    user.accountLevel = "g";
    user.formattedName = "Ann";
    user.avatarURL = "/pics/ann.png";
  }
  UserDetailsResponse GetUser() override { return user; }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override {}
};

class ChatWorld {
 public:
  explicit ChatWorld(std::vector<std::string> serverOptions = {}, bool load = true)
      : server("chat-server.js", std::move(serverOptions)) {
    APIInterface::SetBackend(&backend);
    ChatController::url = server.url();
    if (load) Load();
  }
  ~ChatWorld() {
    ChatController::url.clear();
    APIInterface::SetBackend(nullptr);
  }

  void Load() {
    engine.LoadScene(LobbyChatScene::kName, LobbyChatScene::Build);
    controller = ChatController::Instance();
    screen = controller->chatInterface.Get();
  }

  bool Until(const std::function<bool()>& pred, double seconds = 20) { return engine.StepUntilReal(pred, seconds); }
  bool UntilState(State state) { return Until([&] { return controller->State == state; }); }
  // The server received the event so many times.
  bool UntilServerGot(const std::string& event, size_t count = 1) {
    return Until([&] { return server.EventsNamed(event).size() >= count; });
  }

  // What the message list shows: "name|message" per line, plain text (the escaping's zero-width marks
  // removed), in order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& view : screen->messages) {
      if (!view) continue;
      lines.push_back(Plain(Engine::RichText::Strip(view->usernameTxt->text)) + "|" +
                      Plain(Engine::RichText::Strip(view->messageTxt->text)));
    }
    return lines;
  }
  static std::string Plain(std::string text) {
    static const std::string kMark = "\u200B";
    for (size_t at; (at = text.find(kMark)) != std::string::npos;) text.erase(at, kMark.size());
    return text;
  }
  std::string Info() const { return engine.IsDrawn("Chat/ChatWindow/Info") ? engine.TextOf("Chat/ChatWindow/Info") : ""; }
  std::string RoomLabel() const {
    return engine.IsDrawn("Chat/ChatWindow/RoomLabel") ? engine.TextOf("Chat/ChatWindow/RoomLabel/Text") : "";
  }

  Engine::Testing::Harness engine;
  PlayerBackend backend;
  Engine::Testing::SocketIOServer server;
  ChatController* controller = nullptr;
  ChatInterface* screen = nullptr;
};

}  // namespace Common::Mother::Universal::Game::Chat::Testing
