#pragma once
// FennochHandInterfaceBehaviour: the hand view of the animal-bank game. While the banks are armed and the hand's
// multiplier is above 1 its win reads "pay x m = product" ("10 x 4 = 40"); a dealt royal, whose win already holds
// the multiplier, shows its unmultiplied pay the same way. Disarmed, or at multiplier 1, it reads the pay alone. A
// hand without a bet greys its card buttons (0.6039216); betting it turns them white again.
#include <string>

#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Fennoch {

class FennochHandInterfaceBehaviour : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void Disable() override;
  void Enable() override;
  void SetWinningIndicator(int Winnnings) override;
  void BaseShowWinnings(HandResultType Result, int iWinnings) override;

  // "w x m = w*m".
  static std::string MultipliedLabel(int pay, int multiplier);

 private:
  int Multiplier();
  bool Multiplied();
  void TintCardButtons(Engine::Color color);
};

}  // namespace Poker::Fennoch
