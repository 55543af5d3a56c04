#pragma once
// PollandyHelpScreen: the six-card game's help, which tells of the wild deuces on a deuces-wild table. The
// sentence is added to the help paragraph once, however often the help opens.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/help/HelpScreen.h"

namespace Poker::Pollandy {

class PollandyHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> helpParagraph;
  std::string wildSentence = " All 2s (Deuces) are wild and can substitute for any other card.";
  bool isWild = false;

  void Open(float unused = 0) override;
};

}  // namespace Poker::Pollandy
