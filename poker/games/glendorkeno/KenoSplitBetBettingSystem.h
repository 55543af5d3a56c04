#pragma once
// KenoSplitBetBettingSystem: the split bet of the keno side game: Bet One, Bet All Hands and Bet Max raise the three
// poker hands as the engine's split bet does, and a keno bet of 5 or 10 credits (KenoSetBet, app-wide) is offered
// only beside the maximum poker bet on every hand. Bet One and Bet All Hands never deal by themselves once the
// hands are full: the keno buttons show instead. Bet Max bets the keno maximum too and deals when at least two
// spots are marked, or else opens the keno screen. The deal takes the poker bets first, then the keno bet.
//
// Every path that leaves a hand below the maximum clears the keno bet, so a keno bet never stands beside a lower
// poker bet. The keno bet changes only while the round waits for the deal. The panel is
// KenoSplitBettingSystemInterface (its keno buttons and labels).
#include "engine/core/Ref.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker {
class CoreButtonState;
}

namespace Poker::GlendorKeno {

class KenoSplitBettingSystemInterface;

class KenoSplitBetBettingSystem : public SplitBetBettingSystem {
 public:
  // ---- set in the scene
  int KenoMaxBet = 10;

  // ---- state
  int kenoBet = 0;
  int kenoSpotsMarked = 0;
  Engine::Ref<CoreButtonState> KenoBet5Button, KenoBet10Button;
  bool kenoScreenOpen = false;

  void CollectAllBets() override;
  int GetTotalBet() override;
  void BetOneClicked() override;
  void BetMaxClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

  // The keno bet: stored, the toggles set to match, and announced (KenoSetBet).
  void KenoSetBet(int bet);
  void KenoBet5Clicked();
  void KenoBet10Clicked();
  void KenoBet5Announced(CoreButtonState* button);
  void KenoBet10Announced(CoreButtonState* button);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  KenoSplitBettingSystemInterface* Panel() const;
  void ShowKenoBetButtons(bool show);
  // The keno bet cleared with its screen and buttons: the bet below the maximum has no keno beside it.
  void ClearKeno();
  // Bet Max's ending: deal when the keno bet has its spots, else the 10 bet and the keno screen to mark them.
  void DealOrMark();
  void KenoBetClicked(int bet);
};

}  // namespace Poker::GlendorKeno
