#pragma once
// ChatController: keeps the lobby chat connected while the device is online and a registered player is logged
// in, walks the session from socket to room, keeps the list of people present, and hands every message to the
// chat screen. It sits on the object of the Socket.IO component whose client the session uses.
//
// States: Disconnected -> OpeningSocket (set-up) -> Connecting (socket open, the player is being registered)
// -> JoiningRoom (registered) -> Connected (in a room). Going offline, pausing, logging out, being signed in
// elsewhere or Disconnect return to Disconnected; a connection lost under the session returns to OpeningSocket
// while the socket reconnects by itself (Disconnected when it won't). Changing rooms stays in Connected.
//
// Subscriptions are made when it is enabled and all removed when it is disabled; after subscribing it applies
// the current connection state. When its object goes, the session ends with it.
//
// A chat that cannot connect says why on its screen (no chat server set, offline, no registered player) rather
// than standing empty. The people present are bounded (kMaxUsers, the newest kept), as a busy room must not grow
// without end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "community/chat/ChatMessageData.h"
#include "community/chat/ChatUser.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ChatInterface;

namespace Engine {
class SocketIOComponent;
}

namespace Common::Mother::Universal::Game::Chat {

class ChatController : public Engine::Behaviour {
 public:
  enum class ClientState { Disconnected = 0, OpeningSocket = 1, Connecting = 2, JoiningRoom = 3, Connected = 4 };

  // The chat server's address: configuration, set when the app starts (ChatConfig; empty: no chat).
  static inline std::string url;

  static constexpr size_t kMaxUsers = 500;
  static constexpr const char* kNoServerText = "The chat is not available: no chat server is set up.";
  static constexpr const char* kOfflineText = "The chat needs an Internet connection.";
  static constexpr const char* kSignInText = "Sign in with your account to join the chat.";

  static ChatController* Instance();

  ClientState State = ClientState::Disconnected;
  std::vector<std::shared_ptr<UpdatedChat::ChatUser>> users;

  // ---- set in the scene
  Engine::Ref<ChatInterface> chatInterface;

  void SetupClient();
  void DisconnectClient();
  void JoinServer();
  // The first user of that name present, or nullptr.
  std::shared_ptr<UpdatedChat::ChatUser> GetUser(const std::string& username) const;
  bool SendChatMessage(const std::string& msg);
  // When the chat panel opens: a session left open while the controller says Disconnected is set up again.
  void ResetChat();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static bool RegisteredPlayerLoggedIn();
  // Why no session can be opened now, or nullptr when one can.
  static const char* WhyNotConnecting();
  void SayWhyNotConnecting();
  void KeepNewestUsers();
  std::vector<std::shared_ptr<UpdatedChat::ChatUser>>::const_iterator FindUser(const std::string& username) const;
  void OnNetworkStateChange(bool connected);
  void SocketConnected();
  void ServerJoined();
  void RoomJoined();
  void HistoryReceived(const std::vector<UpdatedChat::ChatMessageData>& history);
  void ChatMessageReceived(const UpdatedChat::ChatMessageData& data);
  void ShowMessage(const UpdatedChat::ChatMessageData& data, bool isHistory);
  void OnUserListReceived(const std::vector<std::shared_ptr<UpdatedChat::ChatUser>>& list);
  void OnUserJoined(const std::shared_ptr<UpdatedChat::ChatUser>& user);
  void OnUserLeft(const std::string& username);
  void SignedInElsewhere();
  void ConnectionLost();
  void LoginChanged();
  void PauseChanged(bool paused);

  Engine::Ref<Engine::SocketIOComponent> socket_;
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Common::Mother::Universal::Game::Chat
