#pragma once
// ChatInterface: the chat screen: the message list, the input line with its send button, the two room buttons
// (general chat, open topics), an information label and the room's welcome label.
//
// - The send button is enabled exactly when the input is not empty. After a message is sent, input and button
//   stay disabled until a message under the player's own name comes back (the server's echo), so a message is
//   never sent twice by an impatient tap. A session that ends meanwhile gives them back (the typed text is
//   kept), so a lost echo can't lock the input for good.
// - Joining a room clears the list and the information label (a rejoined, empty room must not go on saying
//   "disconnected"); a room other than the one shown brings up its welcome text for roomMessageTime seconds
//   (game time).
// - A new line scrolls the list (the message parent's ScrollRect, when it has one) to the newest line when it
//   was showing the newest lines, and leaves a player who scrolled back to older ones where he is. The scroll
//   waits for the frame's last update, so a burst of lines lays the list out once, not once per line.
// - The list keeps the newest maxMessages lines; once full, the oldest line's view takes each new line, so a busy
//   room or a long history never grows the screen without end, and a burst makes no new objects.
// - A chat that cannot connect (ShowUnavailable) says why in the information label.
// - The first-frame handler wires the controls; the enabling handler listens to ChatContainer::OnChatOpened and
//   the disabling handler stops (the tablet form replaces both, and calls neither base).
#include <string>
#include <deque>
#include <unordered_map>

#include "community/chat/ChatMessageData.h"
#include "community/chat/ChatWrapper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace UpdatedChat {
class ChatMessage;
}

class ChatInterface : public Engine::Behaviour {
 public:
  using Room = UpdatedChat::ChatWrapper::Room;

  static constexpr const char* kDisconnectedText = "You have been disconnected from QV Chat.";
  static constexpr const char* kSignedInElsewhereText = "You have been disconnected as you have signed in elsewhere.";

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> messageTemplate;  // an inactive message view, copied for each line
  Engine::Ref<Engine::GameObject> messageParent;
  Engine::Ref<Engine::Button> sendMessageBtn;
  Engine::Ref<Engine::Button> chatRoomButton;
  Engine::Ref<Engine::Button> openTopicsButton;
  Engine::Ref<Engine::InputField> chatInput;
  Engine::Ref<Engine::Text> infoLabel;
  Engine::Ref<Engine::GameObject> roomLabelContainer;
  Engine::Ref<Engine::Text> roomLabel;
  Engine::Ref<Engine::Button> closeRoomLabelContainerBtn;  // optional
  float roomMessageTime = 5;
  int maxMessages = 300;  // the newest lines kept on screen
  Engine::Color selectedRoomButtonColor{1, 1, 1, 1};
  Engine::Color deselectedRoomButtonColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
  std::unordered_map<Room, std::string> roomInfoMessages = {
      {Room::None, ""},
      {Room::Chat,
       "<b>Welcome to QV Chat!</b>\nThis area is for discussion about video poker and non-political topics. "
       "Political discussion should take place in the Open Topics room available above."},
      {Room::OpenTopics,
       "<b>Welcome to Open Topics.</b>\nThis area is for discussion about all subjects. The same rules of conduct "
       "apply to all chat areas."},
  };

  // ---- state
  bool waitingForSentMessageConfirmation = false;
  std::deque<Engine::Ref<UpdatedChat::ChatMessage>> messages;
  Room currentRoom = Room::None;

  void SendMessage();
  void OnInputChanged(const std::string& text);
  UpdatedChat::ChatMessage* CreateMessage(const UpdatedChat::ChatMessageData& data, bool isHistoryMsg);
  void DeleteMessages();
  void OnSignedInElsewhere();
  void OnDisconnected();
  void OnRoomJoined();
  void ShowRoomInfoLabel();
  void UpdateSelectedButton();
  void OnChatOpened();
  // Why the chat has no session (no server set, offline, no registered player), shown in the information label.
  void ShowUnavailable(const char* why);
  size_t MaxMessages() const { return maxMessages > 0 ? static_cast<size_t>(maxMessages) : 0; }

  void OnCloned(const Engine::CloneMap& map) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // How near the bottom (normalised) counts as showing the newest lines.
  static constexpr float kAtNewest = 0.01f;

  void SessionEnded(const char* text);
  void ShowInfo(const char* text);
  void SetInputEnabled(bool enabled);
  UpdatedChat::ChatMessage* TakeOldestWhenFull();
  void DropOldestBeyondLimit();
  Engine::Routine HideRoomLabelAfter(float seconds);

  Engine::RoutineHandle hideRoomLabel_;
  bool scrollToNewest_ = false;
  Engine::EventHandle chatOpened_;
};
