#pragma once
// HalvoryWheelHandInterface: the hand view of the HalvoryWheel game. Win amounts show the hand's pay times its
// multiplier (the engine passes the pay unmultiplied), the hand indicator takes its pay category's colour, and a
// final result sounds its category (or the miss) unless turbo is on.
#include <vector>

#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void BaseShowProspectiveEvaluation(int pay) override;
  void SetWinningIndicator(int pay) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowFinalEvaluation(HandResultType result) override;

  // The images of the hand's five card places (the bonus card lines up with them).
  std::vector<Engine::Image*> Cards() const;

 private:
  int Multiplied(int pay);
  void ColourIndicator(HandResultType result);
};

}  // namespace Poker::HalvoryWheel
