#pragma once
// ReturnToGameInfo: the chooser's last choice in one game, a tab and a button position. It travels with the
// in-game message SetReturnToGame and is kept by GameMenuReturnToGameBehaviour.
#include "foundation/MessageArgument.h"

namespace Common::Core::UI {

struct ReturnToGameInfo {
  ReturnToGameInfo() = default;
  ReturnToGameInfo(int tab, int button) : Tab(tab), Button(button) {}
  int Tab = 0;
  int Button = 0;
  int GetTab() const { return Tab; }
  int GetButton() const { return Button; }
};

}  // namespace Common::Core::UI

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::ReturnToGameInfo> {
  using type = UI::ReturnToGameInfo;
};
}  // namespace Common::Core
