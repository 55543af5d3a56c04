#pragma once
// PimsellSplitBettingSystem: the deal-bet game's bet model. Every hand carries a draw bet (paid on its final cards
// from the standard values) and a deal bet (paid on its own dealt cards from the deal values).
//
// The ladder: Bet One gives the hands one draw credit each, hand by hand; after that every Bet One acts as Bet
// All Hands, which gives every hand a deal credit, then raises draw and deal bets together up to the maximum, where
// it deals. Bet Max puts both bets of every hand at the maximum and deals.
//
// Invariants: a deal bet is placed only on every hand at once and only when every hand has a draw bet; a step is
// taken only when the credits cover the whole bet after it (draw and deal bets of every hand), so the bet shown
// can always be dealt.
#include <vector>

#include "poker/core/bets/BettingSystem.h"

namespace Poker::Pimsell {

class PimsellSplitBettingSystem : public BettingSystem {
 public:
  BetSystemType GetBetSystemType() override { return BetSystemType::SplitBet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  // The full bet, both bets of every hand at the maximum (the round's "bet max": what the trainer asks for
  // before it judges a hold); a hand's two bets never equal the maximum plus a bonus.
  bool IsBonusBetActive(int hand) override;
  using BettingSystem::IsBonusBetActive;
  void SetInitialBet() override;
  int GetVirtualHands() override { return GetHandsBet(); }
  int GetCurrentDealBet(int hand) override;
  void AnnounceHandsBet(float ignored) override;
  int GetDealHandsBet() override;
  int GetHandsBet() override;
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  void BetOneClicked();
  void BetOne();
  void StandardBetOne();
  void BetAllHandsClicked();
  void BetAllHands();
  void BetMaxClicked();
  void BetMax();
  void ZeroBet();

  // What every hand's draw and deal bets come to.
  int BetTotal() const;
  // Both bets of every hand at the maximum.
  int BetMaxCost() const override { return 2 * MaximumBetPerHand * static_cast<int>(Bets.size()); }
  // What the next Bet One or Bet All Hands step adds (0 when the bet is full).
  int BetOneStepCost() const;
  int BetAllHandsStepCost() const;

 private:
  std::vector<int> Bets;
  std::vector<int> DealBets;
  std::vector<int> BonusBets;
  Engine::Ref<Engine::Button> BetOneButton;
  Engine::Ref<Engine::Button> BetAllHandsButton;
  Engine::Ref<Engine::Button> BetMaxButton;

  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  bool AllAtMaximum() const;
  void ShowBoth(int hand);
  // The credits cover the bet after a step that adds `cost`.
  bool Affords(int cost) const;
  // Both bet buttons: the first press of a round clears the last bet before stepping, later presses step only
  // while the credits cover it. The cost is asked after the clearing, so it is that of the step from nothing.
  void StepClicked(int (PimsellSplitBettingSystem::*cost)() const, void (PimsellSplitBettingSystem::*step)());
};

}  // namespace Poker::Pimsell
