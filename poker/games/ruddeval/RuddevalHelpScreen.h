#pragma once
// RuddevalHelpScreen: the game's help opens on its first page in every state, a round under way included (the
// sticky rule is what a player in the middle of a bonus round wants to read).
#include "shell/help/HelpScreen.h"

namespace Poker::Ruddeval {

class RuddevalHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  void Open(float unused = 0) override;
};

}  // namespace Poker::Ruddeval
