#pragma once
// YendrickKenoBettingSystem: one bet per card of a several-card keno game, in whole credits from initialBet (no
// bet) to maxBet; the round takes the sum. It is the engine's betting instance: GetCurrentBet is the bet of the
// card last shown (currentCard), GetTotalBet the sum, GetMaximumBet the total maximum (maxBet x cards).
//
// Bet one in the overview raises the first card holding the lowest bet, so the cards fill evenly, lowest index
// first; on a card it raises that card. Bet max sets every card in the overview, the shown card on a card.
// After a round (recentlyDrawn, set by start) the first bet change starts a new set of bets: in the overview from
// all zeros, on a card from that card alone (the other cards' bets go to 0).
//
// The round may start (CanStartRound) when the total is above initialBet and every card with a bet above
// initialBet holds at least KenoGame::minimumPicks marks. The several places where a bet of 0 counts as no bet
// agree with the ones that read initialBet when the scene sets initialBet to 0.
#include <vector>

#include "engine/core/Event.h"
#include "keno/core/KenoBettingSystem.h"

namespace Keno::Yendrick {

class YendrickKenoBettingSystem : public KenoBettingSystem {
 public:
  static YendrickKenoBettingSystem* GetInstance();

  // ---- set in the scene
  int cardCount = 4;

  bool recentlyDrawn = false;
  int currentCard = 0;

  void SetInitialBet() override;
  bool IncreaseBet(int amount) override;
  void MaxBet() override;
  int GetCurrentBet() const override;
  int GetMaximumBet() const override { return maxBet * static_cast<int>(currentBets_.size()); }
  int GetTotalBet() const override;
  bool IsBetMax() const override { return GetCurrentBet() == maxBet; }
  void DisplayBet() override;
  void OnBetChange() override;
  virtual void OnCardSwitched();

  int GetBetAtIndex(int index) const;
  int GetBetCount() const;
  int GetHighestBet() const;
  bool IsTotalMax() const { return GetTotalBet() == GetMaximumBet(); }
  bool CanStartRound() const;
  bool AllBetsEqual() const;
  void SetAllBets(const std::vector<int>& bets);
  const std::vector<int>& GetAllBets() const { return currentBets_; }
  void DisplayTotalBet();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The card manager shows the overview.
  static bool InOverview();
  void SetBetAtIndex(int index, int bet);
  // Bet buttons on, or off at the total maximum, unless a round was just played.
  void SetOverviewBetButtons();
  static void RefreshOverviewRows();
  // The overview after a round: the round's look goes, the rows leave their hits.
  void LeaveRoundInOverview();
  // A card after a round: betting on it starts a new set of bets holding that card alone.
  void LeaveRoundOnCard();
  static void RefreshOverviewRowsWithoutHits();
  // The bet that OnBetChanged carries: the total in the overview, the shown card's bet on a card.
  int ShownBet() const { return InOverview() ? GetTotalBet() : GetCurrentBet(); }

  std::vector<int> currentBets_;

 private:
  Engine::EventHandle cardSwitched_;
};

}  // namespace Keno::Yendrick
