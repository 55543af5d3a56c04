#pragma once
// LobbyChatScene: the lobby chat's screen and controller as scene data. BuildScreen lays the chat window into
// any parent (the hub's chat panel, or the scene below); BuildController adds the controller with its socket.
// "LobbyChatPreview" is the same scene with a few lines filled in, for looking at the layout offline.
//
// Paths: <parent>/ChatWindow with Rooms/ChatRoom, Rooms/OpenTopics, Messages/Viewport/Content, Info, Input,
// Send, RoomLabel (Text, Close) and the inactive MessageTemplate (ImageGroup/Picture, TextBg, Name, Message).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ChatInterface;

namespace Common::Mother::Universal::Game::Chat {

class ChatController;

class LobbyChatScene {
 public:
  static constexpr const char* kName = "LobbyChat";
  static constexpr const char* kPreviewName = "LobbyChatPreview";

  static ChatInterface* BuildScreen(Engine::GameObject* parent);
  static ChatController* BuildController(Engine::Scene& scene, ChatInterface* screen);
  static void Build(Engine::Scene& scene);
  static void BuildPreview(Engine::Scene& scene);
};

}  // namespace Common::Mother::Universal::Game::Chat
