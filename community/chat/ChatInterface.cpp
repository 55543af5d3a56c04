#include "community/chat/ChatInterface.h"

#include "backend/APIInterface.h"
#include "community/chat/ChatContainer.h"
#include "community/chat/ChatController.h"
#include "community/chat/ChatMessage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using Common::Mother::Universal::Game::Chat::ChatController;
using UpdatedChat::ChatWrapper;

// ---- lifecycle

void ChatInterface::Start() {
  if (sendMessageBtn) {
    sendMessageBtn->onClick.AddListener([this] { SendMessage(); });
    sendMessageBtn->interactable = false;
  }
  if (chatInput) chatInput->onValueChanged.AddListener([this](const std::string& text) { OnInputChanged(text); });
  if (closeRoomLabelContainerBtn) {
    closeRoomLabelContainerBtn->onClick.AddListener([this] {
      if (roomLabelContainer) roomLabelContainer->SetActive(false);
    });
  }
  if (chatRoomButton) chatRoomButton->onClick.AddListener([] { ChatWrapper::JoinRoom(Room::Chat); });
  if (openTopicsButton) openTopicsButton->onClick.AddListener([] { ChatWrapper::JoinRoom(Room::OpenTopics); });
}

void ChatInterface::OnEnable() { chatOpened_ = UpdatedChat::ChatContainer::OnChatOpened.Add([this] { OnChatOpened(); }); }

void ChatInterface::OnDisable() { UpdatedChat::ChatContainer::OnChatOpened.Remove(chatOpened_); }

void ChatInterface::OnCloned(const Engine::CloneMap& map) {
  map.Remap(messageTemplate);
  map.Remap(messageParent);
  map.Remap(sendMessageBtn);
  map.Remap(chatRoomButton);
  map.Remap(openTopicsButton);
  map.Remap(chatInput);
  map.Remap(infoLabel);
  map.Remap(roomLabelContainer);
  map.Remap(roomLabel);
  map.Remap(closeRoomLabelContainerBtn);
  messages.clear();
}

// ---- input

void ChatInterface::OnInputChanged(const std::string& text) {
  if (sendMessageBtn) sendMessageBtn->interactable = !text.empty();
}

void ChatInterface::SendMessage() {
  if (!chatInput || chatInput->text().empty()) return;
  ChatController* controller = ChatController::Instance();
  if (!controller || !controller->SendChatMessage(chatInput->text())) {
    // No session to carry it (offline, or the session ended): the press says so rather than doing nothing, and
    // the text stays for the next try. A session still on its way keeps quiet: it is ready in a moment.
    if (!controller || controller->State == ChatController::ClientState::Disconnected) ShowInfo(kDisconnectedText);
    return;
  }
  waitingForSentMessageConfirmation = true;
  SetInputEnabled(false);
}

void ChatInterface::SetInputEnabled(bool enabled) {
  if (chatInput) chatInput->interactable = enabled;
  if (sendMessageBtn) sendMessageBtn->interactable = enabled && chatInput && !chatInput->text().empty();
}

// ---- messages

UpdatedChat::ChatMessage* ChatInterface::CreateMessage(const UpdatedChat::ChatMessageData& data, bool isHistoryMsg) {
  if (infoLabel) infoLabel->gameObject()->SetActive(false);
  if (waitingForSentMessageConfirmation &&
      data.username == Common::Core::API::APIInterface::GetUser().formattedName) {
    waitingForSentMessageConfirmation = false;
    if (chatInput) chatInput->SetText("");
    SetInputEnabled(true);
  }
  if (!messageTemplate || !messageParent) return nullptr;
  auto* list = messageParent->GetComponentInParent<Engine::ScrollRect>();
  if (list && list->verticalNormalizedPosition() <= kAtNewest) scrollToNewest_ = true;
  // A full list gives its oldest line's view to the new line: a burst of lines makes no objects, only new texts.
  UpdatedChat::ChatMessage* view = TakeOldestWhenFull();
  if (view == nullptr) {
    Engine::GameObject* made = Engine::Instantiate(*messageTemplate, messageParent.Get());
    made->transform.localScale = {1, 1, 1};
    made->SetActive(true);
    view = made->GetComponent<UpdatedChat::ChatMessage>();
    if (!view) return nullptr;
  }
  view->gameObject()->SetName("Message " + data.username);
  view->Initialise(data.username, data.message);
  view->SetHistoryMessage(isHistoryMsg);
  messages.emplace_back(view);
  DropOldestBeyondLimit();
  return view;
}

UpdatedChat::ChatMessage* ChatInterface::TakeOldestWhenFull() {
  while (MaxMessages() > 0 && messages.size() >= MaxMessages()) {
    Engine::Ref<UpdatedChat::ChatMessage> oldest = messages.front();
    messages.pop_front();
    if (!oldest) continue;
    oldest->gameObject()->SetAsLastSibling();
    return oldest.Get();
  }
  return nullptr;
}

void ChatInterface::DropOldestBeyondLimit() {
  while (messages.size() > MaxMessages()) {
    if (UpdatedChat::ChatMessage* oldest = messages.front().Get()) {
      // Out of the list's layout at once; the object itself goes at the end of the frame.
      oldest->gameObject()->SetActive(false);
      Engine::Destroy(oldest->gameObject());
    }
    messages.pop_front();
  }
}

// A player reading the newest lines keeps seeing them; one scrolled back to older lines stays there. Once a frame,
// however many lines came in it.
void ChatInterface::LateUpdate() {
  if (!scrollToNewest_) return;
  scrollToNewest_ = false;
  if (!messageParent) return;
  auto* list = messageParent->GetComponentInParent<Engine::ScrollRect>();
  if (!list) return;
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::On(*messageParent));
  list->SetVerticalNormalizedPosition(0);
}

void ChatInterface::DeleteMessages() {
  if (messageParent) {
    for (const auto& child : messageParent->children()) Engine::Destroy(child.get());
  }
  messages.clear();
}

// ---- the session's ends and rooms

void ChatInterface::SessionEnded(const char* text) {
  DeleteMessages();
  if (waitingForSentMessageConfirmation) {
    waitingForSentMessageConfirmation = false;
    SetInputEnabled(true);
  }
  ShowInfo(text);
}

void ChatInterface::ShowInfo(const char* text) {
  if (!infoLabel) return;
  infoLabel->text = text;
  infoLabel->gameObject()->SetActive(true);
}

void ChatInterface::ShowUnavailable(const char* why) { ShowInfo(why); }

void ChatInterface::OnSignedInElsewhere() { SessionEnded(kSignedInElsewhereText); }
void ChatInterface::OnDisconnected() { SessionEnded(kDisconnectedText); }

void ChatInterface::OnRoomJoined() {
  DeleteMessages();
  // In a room again: whatever ended the last session is over (an empty room would keep saying otherwise).
  if (infoLabel) infoLabel->gameObject()->SetActive(false);
  const Room joined = ChatWrapper::CurrentRoom();
  const bool changed = joined != currentRoom;
  currentRoom = joined;
  if (changed) ShowRoomInfoLabel();
  UpdateSelectedButton();
}

void ChatInterface::ShowRoomInfoLabel() {
  if (!isActiveAndEnabled() || !roomLabelContainer) return;
  // Before a room is joined (offline, or the socket still opening) there is no welcome to show: an empty
  // notice would sit over the list for the whole display time.
  const auto message = roomInfoMessages.find(currentRoom);
  if (message == roomInfoMessages.end() || message->second.empty()) {
    StopRoutine(hideRoomLabel_);
    roomLabelContainer->SetActive(false);
    return;
  }
  roomLabelContainer->SetActive(true);
  StopRoutine(hideRoomLabel_);
  hideRoomLabel_ = StartRoutine(HideRoomLabelAfter(roomMessageTime));
  if (roomLabel) roomLabel->text = message->second;
}

Engine::Routine ChatInterface::HideRoomLabelAfter(float seconds) {
  co_await Engine::Seconds(seconds);
  if (roomLabelContainer) roomLabelContainer->SetActive(false);
}

void ChatInterface::UpdateSelectedButton() {
  auto paint = [](Engine::Button* button, Engine::Color color) {
    if (!button) return;
    button->colors.normalColor = color;
    button->colors.selectedColor = color;
  };
  paint(chatRoomButton.Get(), currentRoom == Room::Chat ? selectedRoomButtonColor : deselectedRoomButtonColor);
  paint(openTopicsButton.Get(), currentRoom == Room::OpenTopics ? selectedRoomButtonColor : deselectedRoomButtonColor);
}

void ChatInterface::OnChatOpened() {
  if (ChatController* controller = ChatController::Instance()) controller->ResetChat();
  UpdateSelectedButton();
  ShowRoomInfoLabel();
}
