#pragma once
// ChatWrapper: the lobby chat's session on a Socket.IO client, through static members only. It connects,
// registers the player on the chat server, joins one of two rooms, turns the server's events into records and
// raises them, and sends the player's messages.
//
// Session: closed -> connecting (Connect) -> open ("open") -> joined ("joined") -> in a room ("sendRoomID").
// The member list is taken once per connection; later changes come as "add-person" and "remove-person".
//
// Threads: the client hands every event to the main thread, so the listeners here run there and may touch the
// game; there is nothing to lock.
//
// Where this differs from the chat as first written, and why:
// - A lost connection (the server went away; the socket reconnects by itself) clears the session flags and
//   raises onConnectionLost. Without it the flags said "open and in a room" while the server, after the
//   reconnect, no longer knew the player: nothing would ever register him again. After the reconnect the
//   session is walked again and rejoins the room the player was in.
// - Disconnect also ends a connection that is still opening (it still answers false: none was open), so a
//   player who logs out or pauses meanwhile is not registered by a connection that opens later.
// - JoinRoom while no connection is open does nothing: remembering the room then would keep the next session's
//   "roomList" from ever joining one.
// - The socket is held as a weak link: a destroyed socket component reads as no session.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "community/chat/ChatMessageData.h"
#include "community/chat/ChatUser.h"
#include "engine/core/Event.h"

namespace Engine {
class SocketIOComponent;
}

namespace UpdatedChat {

class ChatWrapper {
 public:
  ChatWrapper() = delete;

  enum class Room { None = 0, Chat = 1, OpenTopics = 2 };
  // The server's room ids: Chat "0", OpenTopics "1" (roomIdMap); None has none.
  static std::string_view RoomId(Room room);
  // The room of a server id; None when it matches no room.
  static Room RoomOf(std::string_view id);

  static bool Opened();
  static bool Connecting();
  static bool ServerJoined();
  static bool RoomJoined();
  static Room CurrentRoom();
  // Opened, the server joined and a room joined.
  static bool ChatReady();

  // Starts a session on the component's client, to ChatController::url. Nothing while open or connecting;
  // "Socket is null" (an error) without a component.
  static void Connect(Engine::SocketIOComponent* socket);
  // Ends the session; false when none was open.
  static bool Disconnect();
  // Registers the player (the current user record's id) when open and not yet joined.
  static void JoinServer(const std::string& username, const std::string& imgUrl);
  // Nothing for None, for the room already current, or without an open connection.
  static void JoinRoom(Room room);
  // Only when ChatReady: sends the message with the time stamp and answers true.
  static bool SendChatMessage(const std::string& msg);

  static Engine::Event<> onSocketConnected;
  static Engine::Event<> onServerJoined;
  static Engine::Event<> onRoomJoined;
  static Engine::Event<const std::vector<ChatMessageData>&> onHistoryReceived;
  static Engine::Event<const ChatMessageData&> chatMessageReceived;
  static Engine::Event<const std::vector<std::shared_ptr<ChatUser>>&> onUserListReceived;
  static Engine::Event<const std::shared_ptr<ChatUser>&> onUserJoined;
  static Engine::Event<const std::string&> onUserLeft;
  static Engine::Event<> signedInElsewhere;
  // The connection was lost; Connecting() tells whether the socket is reconnecting by itself.
  static Engine::Event<> onConnectionLost;
};

}  // namespace UpdatedChat
