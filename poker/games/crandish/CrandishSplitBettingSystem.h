#pragma once
// CrandishSplitBettingSystem: the bet model of the best-of-three-hands game: 1 to 5 coins on each of three hands
// and a bonus bet of 5 per hand. The bonus round is on exactly when every hand carries 5 + 5; the model switches
// the bonus manager, the hold-advice light and the play screen's bet nag with it.
//
// Press tables (each press in waiting-for-deal; the round's first press starts from nothing):
//   Bet One        1-0-0, 1-1-0, 1-1-1, 2-2-2, ..., 5-5-5, 5+5 on every hand (the bonus round), then 1-0-0.
//   Bet All Hands  1-1-1, 2-2-2, ..., 5-5-5, 5+5 on every hand, then 1-0-0.
//   Bet Max        5+5 on every hand and the deal at once.
// Credits: every raise is checked against the credits with the whole raise counted, bonus bets included, so a
// placed bet never exceeds the credits (a raise the credits do not cover is skipped; the bet numbers still
// refresh). The one-coin step onto the next hand asks the total plus one coin per hand already bet.
#include "engine/core/Ref.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Crandish {

class CrandishAudioManager;
class CrandishPlayScreenInterfaceBehaviour;

class CrandishSplitBettingSystem : public SplitBetBettingSystem {
 public:
  // ---- state
  int betIndex = -1;
  Engine::Ref<CrandishPlayScreenInterfaceBehaviour> playScreenInterface;
  Engine::Ref<CrandishAudioManager> audioManager;

  static CrandishSplitBettingSystem* Current();

  int GetCurrentBetWithoutBonus(int hand) override { return Bets.empty() ? 0 : BetAt(hand); }
  void SetInitialBet() override;
  int GetCurrentDealBet(int hand) override;
  void OnStart() override;
  int GetDealHandsBet() override;
  void OnAutoDeal(float ignored) override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;

  // Every hand at the maximum with its bonus bet.
  bool IsBonusRound() const;
  void ActivateBonusRound(bool ignored = true);
  void DeactivateBonusRound();
  void ResetBets();
  void PlayBetSounds();
  void PlayBetNag();

 private:
  CrandishPlayScreenInterfaceBehaviour* Screen();
  CrandishAudioManager* Audio();
  bool CreditsCover(int raise);
  void AfterRaise();
};

}  // namespace Poker::Crandish
