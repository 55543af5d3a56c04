#pragma once
// FennochHelpScreen: the animal-bank game's help: opened while the round waits for the deal it starts at page 0,
// in the middle of a round at firstMidGamePageIndex (the banks' pages), which a help of fewer pages caps at its last.
#include "shell/help/HelpScreen.h"

namespace Poker::Fennoch {

class FennochHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  int firstMidGamePageIndex = 5;  // set in the scene

  void Open(float unused = 0) override;
};

}  // namespace Poker::Fennoch
