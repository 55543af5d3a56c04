#pragma once
// GastrelDealingSystem: the peek game's deal and draw. Both are the engine's timed steps with two gates that the
// controller works: the deal evaluates a complete hand only once canProceedToEvaluate is open (hand 0's five
// dealt cards have landed), and the draw goes past hand 0's peek slot and on to the next hand only once
// canProceedToNextHand is open (the peek card has landed). Both gates are open outside peek rounds. The two steps
// go on while the game is paused, as the machine's own did. A turbo deal or draw (no time per card) finishes in
// one frame only once its gate is open.
//
// SetPeekCard gives every hand the peek card as its next replacement card; ClearPeekCards takes it back.
// Win sounds: the last bet hand (and any hand after it) is silent; the others play their category's clip, or the
// lose clip when the sounds do not count up or the hand won nothing.
#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker {
class BettingSystem;
}

namespace Poker::Gastrel {

class GastrelDealingSystem : public DealingSystem {
 public:
  // ---- state
  Engine::Ref<BettingSystem> bettingSystem;
  bool canProceedToEvaluate = true;
  bool canProceedToNextHand = true;

  static GastrelDealingSystem* Instance();

  void SetPeekCard(const Card& card);
  void ClearPeekCards();
  bool IsPeekRound() const;

  void UpdateDeal() override;
  void UpdateDraw() override;
  void OnStart() override;
  void PlayWinSound(int hand, HandResultType result) override;
};

}  // namespace Poker::Gastrel
