#pragma once
// LobbyChatScene: the lobby chat's screen and controller as scene data. BuildScreen lays the chat window into
// any parent (the scene below); BuildController adds the controller with its socket. BuildInFrame is the chat of
// the game frame: the tablet form (TabletChatInterface) over the frame's left column, opened by its CHAT button,
// with the controller and socket on the slot, so the session lives as long as the frame. InstallHooks fills the
// frame's slot hook and forwards the frame's visibility and content height to the tablet form (GameShellView).
// "LobbyChatPreview" is the same scene with a few lines filled in, for looking at the layout offline.
//
// Paths: <parent>/ChatWindow with Rooms/ChatRoom, Rooms/OpenTopics, RoomLabel (Text, Close), Messages/Viewport/
// Content, Info, Input, Send and the inactive MessageTemplate (ImageGroup/Picture, TextBg, Name, Message). The
// room's welcome notice and the message list stand in one column, so the notice never covers a line. In the
// frame: <slot>/Closed/Open (the CHAT button) and <slot>/ChatWindow/Window/... with the same parts and Close.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ChatInterface;
class TabletChatInterface;

namespace Common::Mother::Universal::Game::Chat {

class ChatController;

class LobbyChatScene {
 public:
  static constexpr const char* kName = "LobbyChat";
  static constexpr const char* kPreviewName = "LobbyChatPreview";

  static ChatInterface* BuildScreen(Engine::GameObject* parent);
  static ChatController* BuildController(Engine::Scene& scene, ChatInterface* screen);
  static TabletChatInterface* BuildInFrame(Engine::GameObject* slot);
  static void InstallHooks();
  static void Build(Engine::Scene& scene);
  static void BuildPreview(Engine::Scene& scene);
};

}  // namespace Common::Mother::Universal::Game::Chat
