#pragma once
// BrunkeelBettingSystem: the free-games game's bet model, the split model whose bonus bet makes a round eligible
// for the free games. In the single-hand layout a Bet 5 button alternates between five credits and five credits
// plus the bonus bet. During a bonus round no bet is taken: each deal counts a free game instead, at the bet of
// the triggering round, and the total bet reads 0. Bet sounds follow the bet size; the max-bet clip is silent.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Brunkeel {

class BrunkeelBettingSystem : public InitialSplitBetBettingSystem {
 public:
  static BrunkeelBettingSystem* GetInstance();

  void CollectAllBets() override;
  int GetTotalBet() override;
  void PlaySoundForBet(int totalBet) override;
  void PlayMaxBetSound() override {}

  void BetFiveButtonAnnounced(Engine::Button* button);
  void BetFive();
  Engine::Button* BetFiveButton() const { return _betFiveButton.Get(); }

 private:
  Engine::Ref<Engine::Button> _betFiveButton;
};

}  // namespace Poker::Brunkeel
