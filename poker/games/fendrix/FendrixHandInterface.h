#pragma once
// FendrixHandInterface: the view of a wheel-bonus hand, a split view with a second result indicator for a hand
// whose four of a kind spins (or would spin) the wheel at the full bet of 6 (5 + the bonus 1; the game's views
// assume that bet). After the deal it shows the four of a kind's 6-credit pay from the bonus paytable; after the
// draw the hand's pay followed by " + spin", which the wheel turns into " + <amount>" once it has gone.
//
// The bet texts show the hand's bet with the bonus while the hand is among those bet, "0" otherwise.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Fendrix {

class FendrixHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr int kFullBet = 6;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusHandIndicatorObject;
  Engine::Ref<Engine::Text> bonusWinIndicatorLabel;
  Engine::Ref<Engine::Text> bonusHandIndicatorLabel;
  bool showBonusIndicatorOnDeal = true;

  void HideHandIndicator() override;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  void SetGold(bool gold) override;

  // ---- own virtual operation
  virtual void replaceSpinText(int32_t amount);

  void replaceSpinText(const std::string& text);
  // The hand's bet with the bonus.
  int getBet();

 private:
  bool WinsTheWheel(HandResultType result);
  // The bonus indicator in place of the plain one, named as the plain label names the result.
  void ShowBonusIndicator(const std::string& win);
};

}  // namespace Poker::Fendrix
