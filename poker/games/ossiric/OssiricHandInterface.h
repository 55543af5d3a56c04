#pragma once
// OssiricHandInterface: one hand's view: the eights results named and coloured as the game shows them (other
// results keep the table's labels and indicator colours), and the bonus mark on the result indicator of a hand
// whose dealt result earns the wheel - only while dealing and only with the bonus bet on.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Ossiric {

class OssiricHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> handIndicatorBonusIcon;

  // The label of an eights result, the base's table for any other.
  std::string SetHandIndicatorLabel(HandResultType eval) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;
  void BaseShowStandardEvaluation(HandResultType eval) override;
  void BaseShowWinnings(HandResultType eval, int winnings) override;
  void SetBonusHandIcon(HandResultType eval);
  void SetHandIndicatorColour(HandResultType eval);
  static Engine::Color IndicatorColour(HandResultType eval);
};

}  // namespace Poker::Ossiric
