/*
 * Runs one chat session at a time from a single file-level state. Connect hooks the listeners to
 * the socket's client; each server event then checks its payload, updates the state and raises the
 * matching public event. The steps depend on each other: JoinServer needs an open socket, the room
 * list triggers JoinRoom, and messages go out only after the server has confirmed a room. A lost
 * connection clears the progress but keeps the socket and its listeners, so a reconnect goes
 * through the same steps, while Disconnect drops everything.
 */
#include "community/chat/ChatWrapper.h"

#include <chrono>
#include <functional>
#include <utility>

#include "backend/APIInterface.h"
#include "community/chat/ChatController.h"
#include "community/chat/ChatText.h"
#include "community/chat/JoinChatServer.h"
#include "community/chat/SocketIOExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/net/SocketIOComponent.h"
#include "engine/platform/Application.h"

namespace UpdatedChat {

using Engine::JsonValue;
using Room = ChatWrapper::Room;

Engine::Event<> ChatWrapper::onSocketConnected;
Engine::Event<> ChatWrapper::onServerJoined;
Engine::Event<> ChatWrapper::onRoomJoined;
Engine::Event<const std::vector<ChatMessageData>&> ChatWrapper::onHistoryReceived;
Engine::Event<const ChatMessageData&> ChatWrapper::chatMessageReceived;
Engine::Event<const std::vector<std::shared_ptr<ChatUser>>&> ChatWrapper::onUserListReceived;
Engine::Event<const std::shared_ptr<ChatUser>&> ChatWrapper::onUserJoined;
Engine::Event<const std::string&> ChatWrapper::onUserLeft;
Engine::Event<> ChatWrapper::signedInElsewhere;
Engine::Event<> ChatWrapper::onConnectionLost;

namespace {

// A fresh State{} is the full reset, used by Disconnect and by the registered reset below, so a
// new field needs a default that means "no session". OnLost resets field by field instead, and a
// new per-connection flag has to be added there too.
struct State {
  Engine::Ref<Engine::SocketIOComponent> socket;
  bool opened = false;
  bool connecting = false;
  bool serverJoined = false;
  bool roomJoined = false;
  bool userListReceived = false;
  // Set when a room is requested, before the server answers; roomJoined tells whether a room has
  // been confirmed.
  Room currentRoom = Room::None;
  Room roomBeforeLoss = Room::None;  // rejoined after a reconnect
  std::vector<std::pair<std::string, Engine::EventHandle>> handlers;
  Engine::EventHandle opens, closes;
};
State state;

// The state and the events are defined above this line, so they are constructed before the
// registration runs. The loop can only take events without arguments, as they share one type; the
// others are cleared one by one. A new event has to be added here, or its old listeners survive
// the reset.
const bool registered = Engine::Statics::Register([] {
  state = State{};
  for (auto* event : {&ChatWrapper::onSocketConnected, &ChatWrapper::onServerJoined, &ChatWrapper::onRoomJoined,
                      &ChatWrapper::signedInElsewhere, &ChatWrapper::onConnectionLost})
    event->Clear();
  ChatWrapper::onHistoryReceived.Clear();
  ChatWrapper::chatMessageReceived.Clear();
  ChatWrapper::onUserListReceived.Clear();
  ChatWrapper::onUserJoined.Clear();
  ChatWrapper::onUserLeft.Clear();
});

// Asked anew at each use rather than stored, because the component can be destroyed between two
// events.
Engine::SocketIOClient* Client() { return state.socket ? &state.socket->Client() : nullptr; }

// The first argument's member, or nullptr when the payload lacks it.
const JsonValue* FirstArgumentMember(const JsonValue& args, const char* key) {
  if (!args.is_array() || args.empty()) return nullptr;
  return Engine::Json::Find(args[0], key);
}

std::string TextOrEmpty(const JsonValue* value) {
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// ---- the server's events

void OnOpen() {
  state.connecting = false;
  // A repeated open without a loss in between raises nothing, so listeners see one per connection.
  if (state.opened) return;
  state.opened = true;
  ChatWrapper::onSocketConnected.Raise();
}

void OnLost() {
  state.opened = state.serverJoined = state.roomJoined = state.userListReceived = false;
  // A second loss before a room is requested again finds None here and must not overwrite the
  // remembered room: lost in OpenTopics and then lost again, the player still returns to
  // OpenTopics.
  if (state.currentRoom != Room::None) state.roomBeforeLoss = state.currentRoom;
  state.currentRoom = Room::None;
  // Set before the event is raised, so its listeners can ask Connecting() whether to wait for the
  // socket or give up.
  state.connecting = Client() && Client()->IsActive();
  ChatWrapper::onConnectionLost.Raise();
}

void OnJoined(const JsonValue&) {
  state.connecting = false;
  if (state.serverJoined) return;
  state.serverJoined = true;
  ChatWrapper::onServerJoined.Raise();
}

void OnRoomList(const JsonValue&) {
  // A room already requested or joined wins over a later room list, which would otherwise move the
  // player.
  if (state.currentRoom != Room::None) return;
  ChatWrapper::JoinRoom(state.roomBeforeLoss != Room::None ? state.roomBeforeLoss : Room::Chat);
}

void OnSendRoomId(const JsonValue& args) {
  const JsonValue* id = FirstArgumentMember(args, "id");
  if (!id || !id->is_string()) return;
  state.roomJoined = true;
  // The server's answer decides which room is current, whatever JoinRoom asked for. The remembered
  // room has then served its purpose and is forgotten.
  state.currentRoom = ChatWrapper::RoomOf(id->get_ref<const std::string&>());
  state.roomBeforeLoss = Room::None;
  ChatWrapper::onRoomJoined.Raise();
}

void OnUpdatePeople(const JsonValue& args) {
  if (state.userListReceived) return;
  const JsonValue* people = FirstArgumentMember(args, "people");
  if (!people || !people->is_array()) return;
  // Set only after the payload has passed the checks, so a malformed list doesn't use up the
  // connection's one chance. Records without a text name are skipped below, so the list raised can
  // be shorter than the number logged.
  state.userListReceived = true;
  Engine::Log::Info(people->size(), " users online!");
  std::vector<std::shared_ptr<ChatUser>> users;
  for (const JsonValue& person : *people)
    if (auto user = ChatUser::FromPerson(person)) users.push_back(std::move(user));
  ChatWrapper::onUserListReceived.Raise(users);
}

void OnHistory(const JsonValue& args) {
  if (!args.is_array() || args.empty() || !args[0].is_array()) return;
  std::vector<ChatMessageData> history;
  for (const JsonValue& item : args[0]) {
    if (!item.is_string()) continue;
    const std::string& line = item.get_ref<const std::string&>();
    // A line without a name is shown as a message without one.
    const size_t colon = line.find(':');
    // The line is split at its first colon, so "Ann:see 10:30" gives "Ann" and "see 10:30".
    // Splitting comes before unescaping, so a colon written as \x3a inside a name doesn't end it.
    ChatMessageData data;
    if (colon != std::string::npos) data.username = ChatText::Unescape(std::string_view(line).substr(0, colon));
    data.message = ChatText::Unescape(colon == std::string::npos ? line : std::string_view(line).substr(colon + 1));
    history.push_back(std::move(data));
  }
  ChatWrapper::onHistoryReceived.Raise(history);
}

void OnChat(const JsonValue& args) {
  // The sender's record is the second argument and the text the third. A missing name leaves the
  // username empty and the message still goes out to the listeners; a missing text drops the
  // event.
  if (!args.is_array() || args.size() < 3 || !args[2].is_string()) return;
  ChatMessageData data{ChatText::Unescape(TextOrEmpty(Engine::Json::Find(args[1], "name"))),
                       ChatText::Unescape(args[2].get<std::string>())};
  ChatWrapper::chatMessageReceived.Raise(data);
}

void OnAddPerson(const JsonValue& args) {
  const JsonValue* person = FirstArgumentMember(args, "user");
  if (!person) return;
  if (auto user = ChatUser::FromPerson(*person)) ChatWrapper::onUserJoined.Raise(user);
}

void OnRemovePerson(const JsonValue& args) {
  const JsonValue* name = FirstArgumentMember(args, "name");
  if (!name || !name->is_string()) return;
  ChatWrapper::onUserLeft.Raise(name->get<std::string>());
}

// Only reports the event: the session flags stay as they are until Disconnect or a lost connection
// resets them.
void OnNewConnect(const JsonValue&) {
  Engine::Log::Error("SIGNED IN ELSEWHERE");
  ChatWrapper::signedInElsewhere.Raise();
}

using Listener = void (*)(const JsonValue&);
// The one place that ties server event names to handlers. AddListeners walks this table and
// RemoveListeners walks the handles it stored, so a new event needs only an entry here.
constexpr std::pair<const char*, Listener> kListeners[] = {
    {"joined", OnJoined},           {"roomList", OnRoomList},         {"sendRoomID", OnSendRoomId},
    {"update-people", OnUpdatePeople}, {"history", OnHistory},       {"chat", OnChat},
    {"add-person", OnAddPerson},    {"remove-person", OnRemovePerson}, {"newconnect", OnNewConnect},
};

// Overwrites the stored open and close handles, so listeners of an earlier client must be removed
// first or they can no longer be detached.
void AddListeners(Engine::SocketIOClient& client) {
  state.opens = client.onOpen.Add(OnOpen);
  state.closes = client.onClose.Add([](const std::string&) { OnLost(); });
  for (const auto& [name, listener] : kListeners) state.handlers.emplace_back(name, client.On(name, listener));
}

void RemoveListeners(Engine::SocketIOClient& client) {
  client.onOpen.Remove(state.opens);
  client.onClose.Remove(state.closes);
  for (const auto& [name, handle] : state.handlers) client.Off(name, handle);
  state.handlers.clear();
}

double TimeStamp() {
  using namespace std::chrono;
  // Milliseconds since the epoch plus a half, which a double holds exactly at this size:
  // 1700000000000 becomes 1700000000000.5.
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) + 0.5;
}

}  // namespace

// ---- rooms and state

std::string_view ChatWrapper::RoomId(Room room) {
  switch (room) {
    case Room::Chat: return "0";
    case Room::OpenTopics: return "1";
    case Room::None: break;
  }
  return {};
}

// Searches through RoomId, so the two directions can't disagree. A new room has to be added to
// this list as well as to the switch.
Room ChatWrapper::RoomOf(std::string_view id) {
  for (Room room : {Room::Chat, Room::OpenTopics})
    if (RoomId(room) == id) return room;
  return Room::None;
}

// The flag alone isn't enough: when the component is destroyed it can still be true, and the
// missing client then makes this false. ServerJoined and RoomJoined give the bare flags, so
// ChatReady goes through Opened.
bool ChatWrapper::Opened() { return state.opened && Client(); }
bool ChatWrapper::Connecting() { return state.connecting && Client(); }
bool ChatWrapper::ServerJoined() { return state.serverJoined; }
bool ChatWrapper::RoomJoined() { return state.roomJoined; }
Room ChatWrapper::CurrentRoom() { return state.currentRoom; }
bool ChatWrapper::ChatReady() { return Opened() && state.serverJoined && state.roomJoined; }

// ---- operations

void ChatWrapper::Connect(Engine::SocketIOComponent* socket) {
  if (Opened() || Connecting()) return;
  if (!socket) {
    Engine::Log::Error("Socket is null");
    return;
  }
  Engine::SocketIOClient& client = socket->Client();
  if (client.IsActive()) return;  // already connected elsewhere: left as it is
  // After a loss without a reconnect the old client can still carry these listeners; they are
  // detached while its handles are still known.
  if (Client()) RemoveListeners(*Client());
  // The flag, socket and listeners are in place before the client connects, so its first event
  // finds them ready. The remembered room is not cleared, so a new Connect after a loss can still
  // return to it.
  state.connecting = true;
  state.socket = socket;
  AddListeners(client);
  // Automatic reconnection is the socket's own setting, on unless a scene turns it off.
  client.Connect(Common::Mother::Universal::Game::Chat::ChatController::url, socket->settings);
}

bool ChatWrapper::Disconnect() {
  Engine::SocketIOClient* client = Client();
  if (!client) {
    state = State{};
    return false;
  }
  const bool wasOpen = state.opened;
  // Detached before closing, so a deliberate end doesn't run OnLost and reach the screen as a lost
  // connection.
  RemoveListeners(*client);
  client->Close();
  state = State{};
  return wasOpen;
}

void ChatWrapper::JoinServer(const std::string& username, const std::string& imgUrl) {
  if (Opened() && !state.serverJoined) {
    JoinChatServer record;
    record.uid = Common::Core::API::APIInterface::GetUser().qvid;
    record.pic = imgUrl;
    SocketIOExtension::EmitMultipleWithCustomParams(*Client(), "joinserver", {username, "mobile", record.ToOrderedJson()});
    return;
  }
  if (Engine::Application::isDebugBuild())
    Engine::Log::Info(Opened() ? "Server already joined." : "Cannot join server, socket closed.");
}

void ChatWrapper::JoinRoom(Room room) {
  if (room == Room::None || room == state.currentRoom || !Opened()) return;
  // Recorded before the server confirms, so asking again for the same room sends nothing and a
  // loss in the meantime still remembers it.
  state.currentRoom = room;
  SocketIOExtension::EmitMultiple(*Client(), "joinRoom", {std::string(RoomId(room))});
}

bool ChatWrapper::SendChatMessage(const std::string& msg) {
  if (!ChatReady()) return false;
  return SocketIOExtension::EmitMultiple(*Client(), "send", {TimeStamp(), msg});
}

}  // namespace UpdatedChat
