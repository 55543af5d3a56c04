/*
 * Carries one variant from a press to a scene name: the click broadcasts the button itself, and a
 * receiver can then ask it for its indices and GetLevelToLoad. SetButtonActive draws the selection
 * in one of two ways, depending on whether a highlight object is set.
 */
#include "shell/menu/GameMenuButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Messenger.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/cards/PokerFamilies.h"
#include "shell/menu/GameMenu.h"

namespace Common::Core::UI {

using M = MessengerMessageType;

Engine::Button* GameMenuButton::UIButton() const {
  return GameButton ? GameButton->GetButton() : gameObject()->GetComponent<Engine::Button>();
}

void GameMenuButton::Awake() {
  if (!GameButton) GameButton = gameObject()->GetComponent<Poker::CoreButtonState>();
  bindings_.Bind(UIButton(), [this] { ButtonClicked(); });
  if (useSeperateHighlightObject && !highlight && gameObject()->childCount() > 0) highlight = gameObject()->GetChild(0);
  SetButtonActive(false);
}

void GameMenuButton::Start() {
  // Read in Start rather than Awake, and without a chooser the bundle name stays as it was.
  if (const GameMenu* menu = GameMenu::GetInstance()) sceneBundleName = GameData::GetAssetBundleName(menu->gameType);
}

void GameMenuButton::OnDestroy() {
  bindings_.Clear();
}

void GameMenuButton::ButtonClicked() {
  if (!available) return;
  MessengerMessage<M::GameMenuButtonClicked>::Broadcast(this);
}

void GameMenuButton::SetButtonActive(bool active) {
  // A call on a hidden button is dropped, not remembered, so the selection must be set again once
  // the button is shown.
  if (!gameObject()->activeInHierarchy()) return;
  const bool selected = active && available;
  if (!highlight) {
    if (GameButton) GameButton->SetState(selected ? 0 : 1);
    return;
  }
  highlight->SetActive(selected);
  if (!available) {
    if (Engine::Button* button = UIButton()) {
      if (Engine::Image* image = button->image()) image->color = kUnavailableTint;
    }
  }
}

std::string GameMenuButton::GetLevelToLoad() const {
  if (!sceneToLoad.empty()) return sceneToLoad;
  const Game game = GameData::GetGameFromId(GameMenu::GetGameIdentifier());
  // The hand count and the family suffix both go into the name, so each pair leads to its own
  // scene.
  return GameData::GetGameFamilySceneName(game, Poker::PokerFamilies::GetSceneNameFamilySuffix(family), handCount);
}

}  // namespace Common::Core::UI
