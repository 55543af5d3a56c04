#pragma once
// OrvixUIManagerState: the sales edition's scene watcher of the in-game shell; the shell's own, unchanged. The
// in-game menu reaches the edition's background colour and logo through it (OrvixGameManager).
#include "shell/frame/UIManagerState.h"

namespace Common::Orvix {

class OrvixUIManagerState : public Common::Core::AppUI::UIManagerState {};

}  // namespace Common::Orvix
