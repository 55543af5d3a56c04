/*
 * Fills the pays window for the bet chosen in it. OnPaytableSet builds the rows, writes the
 * full-bet column once and takes its cells off the row lists, so later bet changes touch only the
 * sliding columns. Open and the two bet buttons all go through SetBet, which changes the shared
 * Bet and then redraws buttons, columns and label from it.
 */
#include "poker/games/vornicwheel/VornicWheelSeePays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"

namespace Poker::VornicWheel {

namespace {
using Type = Paytable::PaytableType;
}

// A result that starts the wheel gets the wheel text before the base is asked for a multiplier;
// without a dealer the base text is used.
std::string VornicWheelSeePays::GetMultTextFor(GameType gameType, int hands, HandResultType result) {
  VornicWheelDealingSystem* dealer = VornicWheelDealingSystem::GetInstance();
  if (dealer != nullptr && dealer->ResultActivatesWheel(result)) return "Wheel Spin";
  return VornicSeePays::GetMultTextFor(gameType, hands, result);
}

void VornicWheelSeePays::OnPaytableSet(Paytable* paytable) {
  BuildTable(paytable);
  if (paytable == nullptr) return;
  // The last column is the full bet's; the others slide with the bet.
  const int fullBet = FullBet();
  for (size_t k = 0; k < payColumnsVals.size() && k < PayList.size(); ++k) {
    auto& cells = payColumnsVals[k];
    if (cells.size() > static_cast<size_t>(kSlidingColumns)) {
      if (Engine::Text* last = cells[kSlidingColumns].Get()) {
        last->text = std::to_string(paytable->CalculateWinnings(PayList[k], fullBet, Type::Standard));
      }
      cells.resize(kSlidingColumns);
    }
  }
  if (columnHeadings.size() > static_cast<size_t>(kSlidingColumns)) {
    if (Engine::Text* heading = columnHeadings[kSlidingColumns].Get()) heading->text = std::to_string(fullBet);
  }
  UpdateColumns();
}

void VornicWheelSeePays::ShowBet() {
  Engine::Log::Info("Show Bet ", Bet);
  if (Engine::Text* label = betLabel.Get()) label->text = Bet > kShownCoins ? "BET 5 + BONUS" : "BET " + std::to_string(Bet);
}

void VornicWheelSeePays::Open(float) {
  Engine::Log::Info("OPEN!");
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  SetBet(bet);
}

void VornicWheelSeePays::BetUp() { SetBet(Bet + 1); }
void VornicWheelSeePays::BetDown() { SetBet(Bet - 1); }

// With a limit of 5, up from 5 asks for 6, which passes the limit from below and becomes the full
// bet. Down from a full bet of 10 asks for 9, still past the limit but from above, and lands on 5.
// A value below 1 or equal to Bet only redraws the label.
void VornicWheelSeePays::SetBet(int value) {
  if (value >= 1 && value != Bet) {
    const int max = MaximumWithoutBonus();
    // Past the last coin the bet is the full bet with bonus, in both directions.
    if (value > max) value = Bet > max ? max : FullBet();
    Bet = value;
    UpdateBetButtons();
    UpdateColumns();
  }
  ShowBet();
}

void VornicWheelSeePays::UpdateBetButtons() {
  // Up stays available at the last coin, since one more step leads to the full bet.
  ShowButton(buttonBetUp, Bet <= MaximumWithoutBonus());
  ShowButton(buttonBetDown, Bet > 0);
}

void VornicWheelSeePays::UpdateColumns() {
  Paytable* paytable = activePaytable.Get();
  const int first = Bet == 1 ? 1 : 2;
  if (paytable != nullptr) {
    for (size_t k = 0; k < payColumnsVals.size() && k < PayList.size(); ++k) {
      for (size_t j = 0; j < payColumnsVals[k].size() && j < static_cast<size_t>(kSlidingColumns); ++j) {
        if (Engine::Text* cell = payColumnsVals[k][j].Get()) {
          cell->text = std::to_string(paytable->CalculateWinnings(
              PayList[k], static_cast<int>(j) + first, Type::Standard));
        }
      }
    }
  }
  for (size_t j = 0; j < columnHeadings.size() && j < static_cast<size_t>(kSlidingColumns); ++j) {
    if (Engine::Text* heading = columnHeadings[j].Get()) heading->text = std::to_string(static_cast<int>(j) + first);
  }
  // The mark follows the column that holds the bet: bet 1 is column 0, bet 4 under headings 2 to 5
  // is column 4 - 2 = 2, and the full bet takes the last mark.
  const int r = Bet == 1 ? 0 : Bet <= kShownCoins ? Bet - 2 : MarkCount() - 1;
  for (int k = 0; k < MarkCount(); ++k) ShowMark(k, k == r);
  ShowBonusColumn(Bet > kShownCoins);
}

}  // namespace Poker::VornicWheel
