#pragma once
// BasicBetLineHandBettingSystem (Lines_Hands_Bet): the bet model of the pay-line games. The bet unit is a group of
// three hands (3g, 3g + 1, 3g + 2) whose line game pays each bet line at that line's bet. The player chooses the
// lines bet (Select Lines), the groups bet (Select Hands, where the game has it) and the bet per line (Bet Per
// Line), or all of them at the maximum (Bet Max). The counters rise by one when the credits cover the raise and
// wrap to 1 at their limit (a wrap needs no credits).
//
// Invariant: lines 0 .. LinesBet - 1 of groups 0 .. HandsBet - 1 carry BetPerLine and every other cell 0, except
// after Bet Max in a game without a hands label, which fills every group. The bonus cells stay 0 here.
#include <algorithm>
#include <vector>

#include "poker/core/bets/BettingSystem.h"

namespace Poker {

class BasicBetLineHandBettingSystem : public BettingSystem {
 public:
  std::vector<std::vector<int>> Bets;       // [group][line]
  std::vector<std::vector<int>> BonusBets;  // [group][line]; variants may set it
  int32_t MaximumLinesPerHand = 9;
  int32_t LinesBet = 1;
  int32_t HandsBet = 1;
  int32_t BetPerLine = 1;
  Engine::Ref<Engine::Text> BetPerLineLabel;
  Engine::Ref<Engine::Text> SelectLinesLabel;
  Engine::Ref<Engine::Text> SelectHandsLabel;  // optional; without it Bet Max bets every group

  BetSystemType GetBetSystemType() override { return BetSystemType::Lines_Hands_Bet; }
  void CreateInstance() override;
  // n groups, every cell 0, one line of one group at one credit.
  void SetNumberOfHandsAvailable(int groups) override;
  int GetMaximumLinesPerHand() override { return MaximumLinesPerHand; }
  void SetInitialBet() override;
  int GetLinesBet() override { return LinesBet; }
  int GetHandsBet() override { return HandsBet; }
  int GetBetPerHand() override { return BetPerLine; }
  int GetHandsToDrawTo() override { return GetHandsBet() * 3; }
  int GetVirtualHands() override { return GetHandsBet() * 3; }
  // Line 0 of the hand's group (hand / 3).
  int GetCurrentBet(int hand) override { return Cell(Bets, hand / 3, 0); }
  int GetCurrentBetIncludingBonus(int hand) override { return GetCurrentBetIncludingBonus(hand, 0); }
  int GetCurrentBet(int hand, int line) override { return Cell(Bets, hand / 3, line); }
  int GetCurrentBetIncludingBonus(int hand, int line) override {
    return Cell(Bets, hand / 3, line) + Cell(BonusBets, hand / 3, line);
  }
  // The bet lines of the bet groups, bonus included.
  int GetTotalBet() override;
  // One collection per bet group: the sum over all its lines.
  void CollectAllBets() override;
  // 1 + the groups 1 .. n - 1 whose line 0 is bet.
  void AnnounceHandsBet(float ignored) override;
  void BetPerLineLabelAnnounced(Engine::Text* label) override { BetPerLineLabel = label; }
  void SelectLinesLabelAnnounced(Engine::Text* label) override { SelectLinesLabel = label; }
  void SelectHandsLabelAnnounced(Engine::Text* label) override { SelectHandsLabel = label; }
  void BetPerLineButtonAnnounced(Engine::Button* button) override;
  void BetPerHandButtonAnnounced(Engine::Button* button) override;
  void SelectLinesButtonAnnounced(Engine::Button* button) override;
  void SelectHandsButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;
  // Every line of the groups Bet Max bets (all of them with a hands label, else the groups bet now) at the
  // maximum with its bonus: what the deal collects after Bet Max.
  int BetMaxCost() const override {
    return std::max(MaximumLinesPerHand, 0) * (SelectHandsLabel ? NumberOfHandsAvailable : HandsBet) *
           (MaximumBetPerHand + std::max(BonusBetPerHand, 0));
  }

  // ---- own virtual operations, in slot order
  virtual void SelectLinesClicked();
  virtual void SelectHandsClicked();
  virtual void BetPerLineClicked();
  virtual void SetBet();
  virtual void BetMax();

  void BetMaxClicked();

 protected:
  static int Cell(const std::vector<std::vector<int>>& table, int group, int line);
  void UpdateLabels();
  // Stores the cell and tells the group's line game.
  void SetCell(int group, int line, int bet);
};

}  // namespace Poker
