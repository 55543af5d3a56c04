/*
 * Fills the pay window from the evaluator's table and steps the highlighted bet through its
 * columns. OnPaytableSet copies a model text per column into one row per category, and
 * UpdateColumnDisplay later rewrites the coin cells it made whenever the bet moves the shown
 * stakes. Both rely on the inherited PayList and NumCategories, and on the coin cells lying row by
 * row in frontPayColumns. Steps inside the range go to the base class; only the wraps are handled
 * here.
 */
#include "poker/games/ossiric/OssiricSeePays.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricEval.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Ossiric {

namespace {
using Table::kLeastType;
void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

OssiricSeePays* OssiricSeePays::Instance() { return Engine::InstanceSlot<OssiricSeePays>::Get(); }

bool OssiricSeePays::IsBonusEval(HandResultType eval) { return OssiricBonusManager::IsEightsCategory(eval); }

void OssiricSeePays::Awake() {
  // Set before the base Awake runs, so that the base already sees it there.
  betLabelNewLine = false;
  ScrollingSeePaysTable::Awake();
  Engine::InstanceSlot<OssiricSeePays>::Set(this);
}

void OssiricSeePays::OnDestroy() {
  Engine::InstanceSlot<OssiricSeePays>::Release(this);
  ScrollingSeePaysTable::OnDestroy();
}

std::string OssiricSeePays::CoinCell(HandResultType category, int stake, bool bonusList) const {
  return IsBonusEval(category) ? std::string("BET UP") : std::to_string(Pay(category, stake, bonusList));
}

void OssiricSeePays::OnPaytableSet(Paytable* paytable) {
  // The old columns go before the checks below, so a null paytable or an evaluator without a table
  // does not leave the previous paytable's columns up.
  RemoveExistingPayColumns();
  const OssiricEval* evaluator = OssiricEval::Instance();
  if (paytable == nullptr || evaluator == nullptr || evaluator->EvalTable().empty()) return;
  std::vector<HandResultType> list;
  for (const EvaluationTableEntry& row : evaluator->EvalTable()) list.push_back(row.Result);
  BuildNames(paytable, std::move(list), paytable->CountPayCats(Paytable::PaytableType::Bonus));
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    for (int c = 0; c < kCoinColumns; ++c) {
      const Engine::Text* model = static_cast<size_t>(c) < payColumns.size() ? payColumns[static_cast<size_t>(c)].Get() : nullptr;
      Engine::Text* cell = model != nullptr ? CopyRow(*model, model->gameObject()->parent(), k, CoinCell(category, c + 1, true)) : nullptr;
      // "BET UP" is wider than any pay: it reads smaller so the columns stay apart.
      if (cell != nullptr && IsBonusEval(category)) {
        cell->fontSize = std::max(kLeastType, model->fontSize * 2 / 3);
        cell->font = "DejaVuSansCondensed";
      }
      // A null cell is stored too when its column has no model, which keeps the index at k * 4 +
      // c: row 2, column 3 is entry 11.
      frontPayColumns.emplace_back(cell);
    }
    if (const Engine::Text* model = payColumns.size() > kCoinColumns ? payColumns[kCoinColumns].Get() : nullptr) {
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, bonusBet, true))));
    }
  }
  hasCreatedNames = true;
}

void OssiricSeePays::UpdateColumnDisplay() {
  for (size_t c = 0; c < coinHeadings.size() && c < kCoinColumns; ++c) {
    // At a bet of 3 the headings read 1 to 4; at 5 they move up by one and read 2 to 5. The cells
    // below use the same shift.
    if (coinHeadings[c]) coinHeadings[c]->text = std::to_string(Bet > 4 ? c + 2 : c + 1);
  }
  for (int k = 0; k < NumCategories; ++k) {
    for (int c = 0; c < kCoinColumns; ++c) {
      const size_t i = static_cast<size_t>(k * kCoinColumns + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text == nullptr) continue;
      text->text = CoinCell(PayList[static_cast<size_t>(k)], Bet > 4 ? c + 2 : c + 1, false);
    }
  }
}

// A mark outside the range puts them all out.
void OssiricSeePays::LightOnly(int mark) {
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == mark);
}

// The scrolling window's steps, with the wrap at both ends; the bet wraps, so both buttons always show.
void OssiricSeePays::Open(float ignored) {
  ScrollingSeePaysTable::Open(ignored);
  KeepBothButtons();
}

void OssiricSeePays::BetUp() {
  // Below the bonus bet the base class takes the step. At the bonus bet the code below starts
  // again at one coin and must itself move the mark, the cells and the bet text.
  if (Bet != bonusBet) {
    ScrollingSeePaysTable::BetUp();
    KeepBothButtons();
    return;
  }
  Click();
  Bet = 1;
  LightOnly(0);
  UpdateColumnDisplay();
  ShowBet();
}

void OssiricSeePays::BetDown() {
  if (Bet > 1) {
    ScrollingSeePaysTable::BetDown();
    KeepBothButtons();
    return;
  }
  Click();
  Bet = bonusBet;
  LightOnly(MarkCount() - 1);
  UpdateColumnDisplay();
  ShowBet();
}

// Called after each base step, which may have hidden a button at its end of the range.
void OssiricSeePays::KeepBothButtons() {
  ShowButton(buttonBetUp, true);
  ShowButton(buttonBetDown, true);
}

}  // namespace Poker::Ossiric
