#pragma once
// GameMenuButton: one variant of the scene's game in the chooser, a hand count and a poker game type. A click of an
// available button is announced on the in-game bus (GameMenuButtonClicked), where the chooser takes it; the
// chooser numbers the buttons (tab, button) when it starts.
//
// Selection shows either as the button's own state (0 selected, 1 not) or, with a separate highlight object, as
// that object shown; an unavailable button never shows as selected, and with a highlight it is greyed.
//
// Lifecycle: wakes -> finds its state button (same object) and its highlight (the first child when none is set),
// wires its click, shows itself unselected; starts -> takes the game's asset bundle name from the catalogue.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ButtonBindings.h"
#include "foundation/MessageArgument.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/core/cards/GameType.h"

namespace Common::Core::UI {

class GameMenuButton : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kUnavailableTint{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  Engine::Ref<Poker::CoreButtonState> GameButton;  // found on the same object when not set
  int handCount = 1;
  Poker::GameType family = Poker::GameType::Jacks;
  bool useSeperateHighlightObject = false;
  Engine::Ref<Engine::GameObject> highlight;
  bool available = true;
  // The scene a press opens; empty: this variant's family scene. A game with one configuration names the scene it
  // is, which has no family scene of its own.
  std::string sceneToLoad;

  std::string sceneBundleName;

  void ButtonClicked();
  void SetButtonActive(bool active);
  void SetIndices(int tab, int button) {
    tabIndex_ = tab;
    buttonIndex_ = button;
  }
  int GetTabIndex() const { return tabIndex_; }
  int GetButtonIndex() const { return buttonIndex_; }
  // sceneToLoad when set; else the family scene of this variant: the game (looked up again by its server id) +
  // "_<hands>H_" + the type's suffix.
  std::string GetLevelToLoad() const;
  const std::string& GetSceneBundle() const { return sceneBundleName; }
  Engine::Button* UIButton() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int tabIndex_ = 0;
  int buttonIndex_ = 0;
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Core::UI

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::GameMenuButton> {
  using type = UI::GameMenuButton*;
};
}  // namespace Common::Core
