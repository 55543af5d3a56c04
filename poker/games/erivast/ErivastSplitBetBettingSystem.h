#pragma once
// ErivastSplitBetBettingSystem: the royal hunt's bet: three hands of 1 to 5 coins each and a bonus bet of 5 a
// hand that only comes once every hand bets 5. The buttons climb a fixed ladder and wrap:
//   Bet One:        1-0-0, 1-1-0, 1-1-1, 2-2-2, 3-3-3, 4-4-4, 5-5-5, bonus, then 1-0-0 again;
//   Bet All Hands:  1-1-1 .. 5-5-5, bonus, then 1-1-1 again;
//   Bet Max:        5-5-5 with the bonus, dealt at once.
// The bonus step announces ErivastActivateBonusRound; every fresh bet (ZeroBet) ErivastDeactivateBonusRound. Each
// step plays its clip (betIndex 0 .. 6; the bonus step replays 6). The model also keeps the round's bonus wins.
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Erivast {

class ErivastSplitBetBettingSystem : public SplitBetBettingSystem {
 public:
  // ---- state
  int bonusWins = 0;
  int betIndex = -1;

  static ErivastSplitBetBettingSystem* GetInstance();

  void AddToBonusWins(int amount) { bonusWins += amount; }
  int GetBonusWins() const { return bonusWins; }
  void ResetBonusWins() { bonusWins = 0; }

  // The bonus hands (index above 2) always; a main hand when it carries the bonus bet.
  bool IsBonusBetActive(int hand) override;
  using BettingSystem::IsBonusBetActive;
  void SetInitialBet() override;
  void ActivateBonusRound(bool playBetMaxClip);
  void DeactivateBonusRound() {}
  void OnAutoDeal(float ignored) override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void ResetBets(bool betAllHands);

 private:
  void BetMaxAndDeal();
  void PlayBetClip();
  bool CreditsCover(int cost) const;
};

}  // namespace Poker::Erivast
