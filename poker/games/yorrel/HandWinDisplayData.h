#pragma once
// HandWinDisplayData: one winning line of a reel grid for the win display: its pay box (none when the grid has
// fewer boxes than lines), the message ("<hand> PAYS <win>"), its colour and the line.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Poker::Yorrel {

class YorrelPayBox;

struct HandWinDisplayData {
  Engine::Ref<YorrelPayBox> payBox;
  std::string WinningMessage;
  Engine::Color WinColor = Engine::Color::white();
  int iLine = 0;
};

}  // namespace Poker::Yorrel
