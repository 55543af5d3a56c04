#pragma once
// TabletChatInterface: the chat screen as a window beside the game on a tablet. Instead of the chat-opened
// event it follows the in-game shell's visibility (GameShellView), while enabled:
//   hidden                          the open and close buttons lose their listeners;
//   shown, game of standard size    the window stays open: both buttons and the closed look hidden, the open
//                                   look shown, the height set at once to the shell's content area;
//   shown, otherwise                the open button opens the window (its height grows to the content area in
//                                   kSlideSeconds) and the close button closes it (down to 0).
// The window is this object's rect.
#include "community/chat/ChatInterface.h"
#include "engine/ui/ButtonBindings.h"

class TabletChatInterface : public ChatInterface {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> chatActiveGroup;
  Engine::Ref<Engine::GameObject> chatInactiveGroup;
  Engine::Ref<Engine::Button> openChatWindowBtn;
  Engine::Ref<Engine::Button> closeChatWindowBtn;

  void OnShellVisibilityChanged(bool visible);
  void OpenWindow();
  void CloseWindow();

  void OnCloned(const Engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOpen(bool open);
  void SlideHeightTo(float height);

  Engine::EventHandle shellVisibility_;
  Engine::ButtonBindings bindings_;
};
