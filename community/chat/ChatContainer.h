#pragma once
// ChatContainer: the panel that holds the chat screen; OnChatOpened is raised whenever it is enabled (the
// player opened the chat), which makes the screen check its session and show the room's welcome.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace UpdatedChat {

class ChatContainer : public Engine::Behaviour {
 public:
  static Engine::Event<> OnChatOpened;

 protected:
  void OnEnable() override;
};

}  // namespace UpdatedChat
