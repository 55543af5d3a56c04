#pragma once
// VornicGoldGameMenu: the in-game game chooser with the gold game's tab click: a hands tab pressed plays it after
// the chooser's own steps, when the scene's sound manager is the gold one.
#include "shell/menu/GameMenu.h"

namespace Poker::VornicGold {

class VornicGoldGameMenu : public Common::Core::UI::GameMenu {
 public:
  void OnHandsTabPressed(Common::Core::UI::GameMenuTab* tab) override;
};

}  // namespace Poker::VornicGold
