/*
 * Drives the chat session from events. Network, login and pause changes decide whether ChatWrapper
 * opens or closes it; ChatWrapper's own events then move State forward and bring in people and
 * messages. SetupClient and DisconnectClient are the shared ways in and out. The screen is
 * optional, so chatInterface is tested before each use.
 */
#include "community/chat/ChatController.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/UserAPI.h"
#include "community/chat/ChatInterface.h"
#include "community/chat/ChatMessage.h"
#include "community/chat/ChatWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIOComponent.h"
#include "engine/platform/Application.h"

namespace Common::Mother::Universal::Game::Chat {

using Common::Core::API::APIInterface;
using UpdatedChat::ChatWrapper;

namespace {
// Subscribes and returns how to unsubscribe.
template <class Event, class Listener>
std::function<void()> Subscribe(Event& event, Listener listener) {
  // The returned function keeps the event by reference and the handle by value, so the event must
  // outlive it.
  const Engine::EventHandle handle = event.Add(std::move(listener));
  return [&event, handle] { event.Remove(handle); };
}
}  // namespace

ChatController* ChatController::Instance() { return Engine::InstanceSlot<ChatController>::Get(); }

// ---- lifecycle

void ChatController::Awake() {
  Engine::InstanceSlot<ChatController>::Set(this);
  socket_ = gameObject()->GetComponent<Engine::SocketIOComponent>();
}

void ChatController::OnEnable() {
  unsubscribe_ = {
      Subscribe(Common::Core::API::Connection::onNetworkStateChange, [this](bool on) { OnNetworkStateChange(on); }),
      Subscribe(ChatWrapper::onSocketConnected, [this] { SocketConnected(); }),
      Subscribe(ChatWrapper::onServerJoined, [this] { ServerJoined(); }),
      Subscribe(ChatWrapper::onRoomJoined, [this] { RoomJoined(); }),
      Subscribe(ChatWrapper::onHistoryReceived, [this](const auto& history) { HistoryReceived(history); }),
      Subscribe(ChatWrapper::chatMessageReceived, [this](const auto& data) { ChatMessageReceived(data); }),
      Subscribe(ChatWrapper::onUserListReceived, [this](const auto& list) { OnUserListReceived(list); }),
      Subscribe(ChatWrapper::onUserJoined, [this](const auto& user) { OnUserJoined(user); }),
      Subscribe(ChatWrapper::onUserLeft, [this](const std::string& name) { OnUserLeft(name); }),
      Subscribe(ChatWrapper::signedInElsewhere, [this] { SignedInElsewhere(); }),
      Subscribe(ChatWrapper::onConnectionLost, [this] { ConnectionLost(); }),
      Subscribe(Common::Core::API::UserAPI::onLogin, [this] { LoginChanged(); }),
      Subscribe(Common::Core::API::UserAPI::onLogout, [this] { LoginChanged(); }),
      Subscribe(Engine::Application::pauseChanged(), [this](bool paused) { PauseChanged(paused); }),
  };
  // A state that already holds raises no new event, so it is fed in by hand: online this tries to
  // open the session, offline it shows the reason.
  OnNetworkStateChange(APIInterface::IsConnected());
}

void ChatController::OnDisable() {
  for (auto& unsubscribe : unsubscribe_) unsubscribe();
  unsubscribe_.clear();
}

void ChatController::OnDestroy() {
  // The socket goes with this object: a session on it must not outlive it.
  ChatWrapper::Disconnect();
  Engine::InstanceSlot<ChatController>::Release(this);
}

// ---- connecting

bool ChatController::RegisteredPlayerLoggedIn() {
  return APIInterface::IsUserLoggedIn() && !APIInterface::GetUser().IsAnon();
}

const char* ChatController::WhyNotConnecting() {
  // The order picks the text when several reasons hold: with no server set, an offline player is
  // told about the server, since going online would not help.
  if (url.empty()) return kNoServerText;
  if (!APIInterface::IsConnected()) return kOfflineText;
  if (!RegisteredPlayerLoggedIn()) return kSignInText;
  return nullptr;
}

void ChatController::SayWhyNotConnecting() {
  if (const char* why = WhyNotConnecting(); why && chatInterface) chatInterface->ShowUnavailable(why);
}

void ChatController::SetupClient() {
  // Login, network, resume and the panel's opening can each ask for a session, so a call while one
  // is open must change nothing.
  if (ChatWrapper::Opened()) return;
  if (WhyNotConnecting() != nullptr) {
    SayWhyNotConnecting();
    return;
  }
  // Set before Connect, so that a state written by a handler running during that call is not
  // overwritten.
  State = ClientState::OpeningSocket;
  ChatWrapper::Connect(socket_.Get());
}

void ChatController::DisconnectClient() {
  users.clear();
  if (chatInterface) chatInterface->OnDisconnected();
  ChatWrapper::Disconnect();
  // Written last, so the state ends as Disconnected whatever handlers ran during the calls above.
  State = ClientState::Disconnected;
}

void ChatController::OnNetworkStateChange(bool connected) {
  // Being told "online" with a session under way matches no branch and leaves it undisturbed.
  if (connected && State == ClientState::Disconnected) SetupClient();
  else if (!connected && State != ClientState::Disconnected) DisconnectClient();
  else if (State == ClientState::Disconnected) SayWhyNotConnecting();
}

void ChatController::LoginChanged() {
  if (RegisteredPlayerLoggedIn()) {
    SetupClient();
  } else {
    // This puts the general disconnected text on the screen; the specific reason must come after
    // it to replace it.
    DisconnectClient();
    SayWhyNotConnecting();
  }
}

void ChatController::PauseChanged(bool paused) {
  if (paused) DisconnectClient();
  else SetupClient();
}

void ChatController::ResetChat() {
  // SetupClient returns early while the wrapper is open, so the leftover session has to be closed
  // first.
  if (State == ClientState::Disconnected && APIInterface::IsConnected() && ChatWrapper::Opened()) {
    DisconnectClient();
    SetupClient();
  }
}

// ---- the session's steps

// The socket's events already arrive on the main thread, so the player is registered right here.
void ChatController::SocketConnected() {
  State = ClientState::Connecting;
  JoinServer();
}

void ChatController::JoinServer() {
  const auto user = APIInterface::GetUser();
  // The screen compares incoming lines with this same formattedName to recognise the player's own
  // message and unlock the input, so both must use one form of the name.
  ChatWrapper::JoinServer(user.formattedName, user.avatarURL);
}

void ChatController::ServerJoined() { State = ClientState::JoiningRoom; }

void ChatController::RoomJoined() {
  State = ClientState::Connected;
  if (chatInterface) chatInterface->OnRoomJoined();
}

void ChatController::ConnectionLost() {
  users.clear();
  if (chatInterface) chatInterface->OnDisconnected();
  // The wrapper is not told to disconnect here, as it may be reconnecting. OpeningSocket lets a
  // later network loss close that attempt, while Disconnected lets the next online signal start
  // afresh.
  State = ChatWrapper::Connecting() ? ClientState::OpeningSocket : ClientState::Disconnected;
}

void ChatController::SignedInElsewhere() {
  DisconnectClient();
  // Comes after DisconnectClient, whose general text would otherwise replace this one.
  if (chatInterface) chatInterface->OnSignedInElsewhere();
}

// ---- people and messages

std::shared_ptr<UpdatedChat::ChatUser> ChatController::GetUser(const std::string& username) const {
  auto found = FindUser(username);
  return found == users.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<UpdatedChat::ChatUser>>::const_iterator ChatController::FindUser(
    const std::string& username) const {
  return std::find_if(users.begin(), users.end(), [&](const auto& user) { return user->username == username; });
}

void ChatController::OnUserListReceived(const std::vector<std::shared_ptr<UpdatedChat::ChatUser>>& list) {
  users.insert(users.end(), list.begin(), list.end());
  KeepNewestUsers();
}

void ChatController::OnUserJoined(const std::shared_ptr<UpdatedChat::ChatUser>& user) {
  users.push_back(user);
  KeepNewestUsers();
}

void ChatController::KeepNewestUsers() {
  // People are appended, so the front is the oldest: 480 present plus a list of 30 make 510, and
  // the first 10 go.
  if (users.size() > kMaxUsers) users.erase(users.begin(), users.end() - static_cast<std::ptrdiff_t>(kMaxUsers));
}

void ChatController::OnUserLeft(const std::string& username) {
  // An unknown name is ignored, for example someone already trimmed by KeepNewestUsers.
  if (auto found = FindUser(username); found != users.end()) users.erase(found);
}

void ChatController::HistoryReceived(const std::vector<UpdatedChat::ChatMessageData>& history) {
  Engine::Log::Info("History Received");
  // The screen keeps only its newest lines: the older part of a long history would be made only to go again.
  const size_t kept = chatInterface ? chatInterface->MaxMessages() : history.size();
  const size_t first = history.size() > kept ? history.size() - kept : 0;
  for (size_t i = first; i < history.size(); ++i) ShowMessage(history[i], true);
}

void ChatController::ChatMessageReceived(const UpdatedChat::ChatMessageData& data) { ShowMessage(data, false); }

void ChatController::ShowMessage(const UpdatedChat::ChatMessageData& data, bool isHistory) {
  if (!chatInterface) return;
  UpdatedChat::ChatMessage* view = chatInterface->CreateMessage(data, isHistory);
  // The sender may not be in the list, as with old history; the line is still shown, just not
  // linked to a user.
  if (auto user = GetUser(data.username)) user->AddMessage(view);
}

bool ChatController::SendChatMessage(const std::string& msg) { return ChatWrapper::SendChatMessage(msg); }

}  // namespace Common::Mother::Universal::Game::Chat
