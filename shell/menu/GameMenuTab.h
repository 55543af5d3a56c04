#pragma once
// GameMenuTab: one hand count of the chooser, its tab button and the variant buttons below it. A press of the
// tab button is announced on the in-game bus (GameMenuTabButtonClicked), where the chooser takes it.
//
// Lifecycle: wakes -> wires its tab button (once); with getGameMenuButtonsFromChildOnStart the buttons become the
// GameMenuButton of each direct child, in child order (every child is expected to carry one); a grid layout on
// the tab centres its cells at the top.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/TextLayout.h"
#include "foundation/MessageArgument.h"
#include "poker/core/views/CoreButtonState.h"
#include "shell/menu/GameMenuButton.h"

namespace Common::Core::UI {

class GameMenuTab : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Poker::CoreButtonState> buttonTab;
  std::vector<Engine::Ref<GameMenuButton>> buttonsGame;
  bool getGameMenuButtonsFromChildOnStart = true;

  void TabButtonClicked();
  // Wires the tab button's click once. The chooser also calls it when it starts, for tabs whose object has not
  // been active yet (a tab's button stands outside the tab's own object).
  void WireTabButton();
  void SetIndex(int index) { iIndex_ = index; }
  int GetIndex() const { return iIndex_; }
  void SetGridAlignment(Engine::TextAnchor alignment);
  // The buttons that are set, in order.
  std::vector<GameMenuButton*> Buttons() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int iIndex_ = 0;
  Engine::ButtonBindings bindings_;
  bool wired_ = false;
};

}  // namespace Common::Core::UI

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::GameMenuTab> {
  using type = UI::GameMenuTab*;
};
}  // namespace Common::Core
