/*
 * Keeps the chat either permanently open or behind its open and close buttons, deciding afresh at
 * each shell visibility event received while enabled. Opening and closing swap the two looks at
 * once and slide only the height of this object's rect. The fixed height and the slides work on
 * that same rect, so each first kills the tween keyed to it.
 */
#include "community/chat/TabletChatInterface.h"

#include "community/chat/GameShellView.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

using Common::Mother::Universal::Game::Chat::GameShellView;

void TabletChatInterface::OnEnable() {
  shellVisibility_ = GameShellView::onBecameVisible.Add([this](bool visible) { OnShellVisibilityChanged(visible); });
}

void TabletChatInterface::OnDisable() { GameShellView::onBecameVisible.Remove(shellVisibility_); }

void TabletChatInterface::OnCloned(const Engine::CloneMap& map) {
  ChatInterface::OnCloned(map);
  map.Remap(chatActiveGroup);
  map.Remap(chatInactiveGroup);
  map.Remap(openChatWindowBtn);
  map.Remap(closeChatWindowBtn);
}

void TabletChatInterface::OnShellVisibilityChanged(bool visible) {
  // Cleared before anything is bound, so two shown events in a row still leave one listener per
  // button.
  bindings_.Clear();
  if (!visible) return;
  if (GameShellView::IsStandardSize()) {
    for (auto* button : {openChatWindowBtn.Get(), closeChatWindowBtn.Get()})
      if (button) button->gameObject()->SetActive(false);
    ShowOpen(true);
    Engine::RectTransform& window = Engine::RectTransform::On(*gameObject());
    // A slide still running would overwrite the height set below.
    Engine::Tweens::Kill(&window);
    window.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, GameShellView::ContentAreaHeight());
    return;
  }
  bindings_.Bind(openChatWindowBtn, [this] { OpenWindow(); });
  bindings_.Bind(closeChatWindowBtn, [this] { CloseWindow(); });
}

void TabletChatInterface::OpenWindow() {
  ShowOpen(true);
  SlideHeightTo(GameShellView::ContentAreaHeight());
}

void TabletChatInterface::CloseWindow() {
  ShowOpen(false);
  SlideHeightTo(0);
}

void TabletChatInterface::ShowOpen(bool open) {
  if (chatInactiveGroup) chatInactiveGroup->SetActive(!open);
  if (chatActiveGroup) chatActiveGroup->SetActive(open);
}

void TabletChatInterface::SlideHeightTo(float height) {
  Engine::RectTransform* window = &Engine::RectTransform::On(*gameObject());
  Engine::Tweens::Kill(window);
  // Starting from the present height avoids a jump: closing at 250 on the way to 600 slides from
  // 250 to 0.
  Engine::Tweens::Value(window->rect().height, height, kSlideSeconds,
                        [ref = Engine::Ref<Engine::RectTransform>(window)](float value) {
                          if (ref) ref->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, value);
                        },
                        window);
}
