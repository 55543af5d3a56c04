/*
 * Moves a viewed bet between 1 and 6 and keeps the mark, label, buttons and coin columns in step
 * with it. Opening takes the bet from the betting system; after that the two buttons move it by
 * one, without placing a bet here. A step rewrites the column texts only between 1 and 2, and
 * other steps just move the mark. A new paytable rebuilds the pay rows, then applies the bet in
 * view to them.
 */
#include "poker/games/tirwell/TirwellSeePays.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Tirwell {

void TirwellSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // With no betting system the window opens at 1. The clamp lifts a bet of 0 to 1, and an active
  // bonus is the one way to open at 6.
  Bet = bets == nullptr ? 1 : bets->IsBonusBetActive() ? kBonusBet : std::clamp(bets->GetCurrentBetWithoutBonus(0), 1, 5);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  ShowMark(MarkOf(Bet), true);
  ShowButton(buttonBetDown, Bet != 1);
  // Up to the bonus column, the last of the marks.
  ShowButton(buttonBetUp, Bet < kBonusBet);
  ShowBet();
  UpdateColumnDisplay();
}

void TirwellSeePays::ShowBet() {
  if (!betLabel) return;
  betLabel->text = Bet == kBonusBet ? "(BASE + BONUS BET)\tBET 10" : "BET " + std::to_string(Bet);
}

void TirwellSeePays::BetUp() {
  if (Bet >= kBonusBet) return;
  RoundServices::Get().PlayButtonClick();
  // Bets 1 and 2 share the mark on column 0, so the mark stays and the coins shift under it.
  if (Bet == 1) {
    Bet = 2;
    Engine::Log::Warning("Bet Up Shift");
    UpdateColumnDisplay();
  } else {
    ShowMark(MarkOf(Bet), false);
    ++Bet;
    ShowMark(MarkOf(Bet), true);
  }
  ShowButton(buttonBetDown, Bet > 1);
  if (Bet == kBonusBet) ShowButton(buttonBetUp, false);
  ShowBet();
}

void TirwellSeePays::BetDown() {
  if (Bet <= 1) return;
  RoundServices::Get().PlayButtonClick();
  if (Bet == 2) {
    Bet = 1;
    UpdateColumnDisplay();
  } else {
    ShowMark(MarkOf(Bet), false);
    --Bet;
    ShowMark(MarkOf(Bet), true);
  }
  if (Bet != kBonusBet) {
    ShowButton(buttonBetDown, Bet > 1);
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

void TirwellSeePays::UpdateColumnDisplay() {
  const int first = Bet == 1 ? 1 : 2;
  for (size_t c = 0; c < coinHeadings.size() && c < 4; ++c) {
    if (coinHeadings[c]) coinHeadings[c]->text = std::to_string(static_cast<int>(c) + first);
  }
  for (int k = 0; k < NumCategories; ++k) {
    for (int c = 0; c < 4; ++c) {
      // Cells lie row by row, four to a category: category 2, column 1 is entry 2 * 4 + 1 = 9, and
      // at bet 3 it shows coin 1 + 2 = 3.
      const size_t i = static_cast<size_t>(k * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text != nullptr) text->text = std::to_string(Pay(PayList[static_cast<size_t>(k)], c + first, false));
    }
  }
}

void TirwellSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  std::vector<HandResultType> list;
  for (const PaytableValue& row : paytable->GetValues(Paytable::PaytableType::Standard)) list.push_back(row.eval);
  // Another paytable's categories get their own names (the first paytable's would name the wrong rows).
  if (hasCreatedNames && DoesPaytableDifferEvals(list)) {
    RemoveExistingEvalNames();
    hasCreatedNames = false;
  }
  BuildNames(paytable);
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    for (size_t c = 0; c < 4; ++c) {
      const Engine::Text* model = c < payColumns.size() ? payColumns[c].Get() : nullptr;
      // A missing model still adds a null entry, which keeps later categories at their k * 4 + c
      // index.
      frontPayColumns.emplace_back(
          model != nullptr ? CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, static_cast<int>(c) + 1, false)))
                           : nullptr);
    }
    // The bonus column is filled once here at stake 5; UpdateColumnDisplay leaves it alone.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, 5, false))));
    }
  }
  hasCreatedNames = true;
  // The rows above were made for coins 1 to 4, so a bet above 1 needs them rewritten.
  UpdateColumnDisplay();
}

}  // namespace Poker::Tirwell
