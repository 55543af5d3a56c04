/*
 * Links a tab button and its variant buttons to the chooser: a press broadcasts the tab itself,
 * and Buttons answers the variants it holds.
 */
#include "shell/menu/GameMenuTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/Messenger.h"

namespace Common::Core::UI {

void GameMenuTab::WireTabButton() {
  // wired_ is set only after a real bind, so a call made before the button exists can be repeated
  // later, and a second bind cannot double the click.
  if (wired_ || !buttonTab) return;
  if (Engine::Button* button = buttonTab->GetButton()) {
    bindings_.Bind(button, [this] { TabButtonClicked(); });
    wired_ = true;
  }
}

void GameMenuTab::Awake() {
  WireTabButton();
  if (getGameMenuButtonsFromChildOnStart) {
    // Replaces any list set beforehand. A child without a GameMenuButton leaves an empty entry,
    // which Buttons skips.
    buttonsGame.clear();
    for (const auto& child : gameObject()->children()) buttonsGame.emplace_back(child->GetComponent<GameMenuButton>());
  }
  SetGridAlignment(Engine::TextAnchor::UpperCenter);
}

void GameMenuTab::OnDestroy() {
  bindings_.Clear();
}

void GameMenuTab::TabButtonClicked() {
  MessengerMessage<MessengerMessageType::GameMenuTabButtonClicked>::Broadcast(this);
}

void GameMenuTab::SetGridAlignment(Engine::TextAnchor alignment) {
  if (auto* grid = gameObject()->GetComponent<Engine::GridLayoutGroup>()) grid->childAlignment = alignment;
}

std::vector<GameMenuButton*> GameMenuTab::Buttons() const {
  std::vector<GameMenuButton*> buttons;
  for (const auto& button : buttonsGame)
    if (button) buttons.push_back(button.Get());
  return buttons;
}

}  // namespace Common::Core::UI
