/*
 * Fills the pays window's rows by copying model texts, and keeps the bet columns in step with the
 * bet shown. OnPaytableSet builds the names, the bet columns and the bonus column for a new
 * paytable. UpdateColumnDisplay then remakes only the bet columns, from the stored paytable, the
 * row order in PayList and Bet. Open takes Bet from the betting system before refreshing the
 * columns, marks and buttons, since all of them depend on it.
 */
#include "poker/games/pollandy/PollandySeePaysTable.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBonus.h"

namespace Poker::Pollandy {

namespace {
using Type = Paytable::PaytableType;
constexpr int kBetColumns = 4;
std::string PayText(int pay) { return pay == 0 ? "-" : std::to_string(pay); }
}  // namespace

void PollandySeePaysTable::ShowBonusFrame(bool shown) {
  if (bonusRedColumn) bonusRedColumn->SetActive(shown);
}

// A null paytable leaves the present rows as they are. Otherwise the old copies are removed before
// PayList is rebuilt, because a row's index in PayList is also the row number given to CopyRow.
void PollandySeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  // Names are made anew for every paytable here, so the ones made for the last go first.
  RemoveExistingEvalNames();
  activePaytable = paytable;
  // The five-card rows, one line each in paytable order: a six-card row takes no line, so none after it is lost.
  PayList.clear();
  for (const PaytableValue& row : paytable->GetValues(Type::Standard)) {
    if (!PollandyBonus::IsSixCardPayCategory(row.eval)) PayList.push_back(row.eval);
  }
  NumCategories = static_cast<int>(PayList.size());
  // The column texts set in the scene serve as models for the copies, so their own text is blanked
  // and only the copied rows show.
  if (Engine::Text* name = nameColumns.Get()) name->text.clear();
  for (const Engine::Ref<Engine::Text>& column : payColumns) {
    if (column) column->text.clear();
  }
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    if (const Engine::Text* name = nameColumns.Get()) {
      createdEvalNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), r,
                                            std::string(EvalManagerBehaviour::GetHandName(category, paytable)) + dotString));
    }
    for (int i = 0; i < kBetColumns; ++i) {
      // A column with no model is skipped, so a scene with fewer columns still gets the remaining
      // ones.
      const Engine::Text* model = i < static_cast<int>(payColumns.size()) ? payColumns[static_cast<size_t>(i)].Get() : nullptr;
      if (model == nullptr) continue;
      frontPayColumns.emplace_back(
          CopyRow(*model, model->gameObject()->parent(), r, PayText(paytable->CalculateWinnings(category, i + 1, Type::Standard))));
    }
    // The fifth column is priced at the fixed bonus stake and does not depend on Bet, so it is
    // built here once and UpdateColumnDisplay leaves it alone.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      const int bonus = paytable->CalculateWinnings(category, GameStateManagerBehaviour::kBonusBetStake, Type::Bonus);
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, std::to_string(bonus)));
    }
  }
  hasCreatedNames = true;
}

void PollandySeePaysTable::UpdateColumnDisplay() {
  // The row objects are destroyed before the list is cleared, as the list is what finds them
  // again; clearing it first would leave the old figures under the new ones.
  for (const Engine::Ref<Engine::Text>& ref : frontPayColumns) {
    if (ref) Engine::Destroy(ref->gameObject());
  }
  frontPayColumns.clear();
  Paytable* paytable = activePaytable.Get();
  // Scrolling shifts the four columns by one coin: at Bet 3 they read 1 2 3 4, at Bet 5 or the
  // bonus level 2 3 4 5.
  const bool scrolled = Bet == 5 || Bet == kBonusLevel;
  for (int i = 0; i < kBetColumns && i < static_cast<int>(columnHeadings.size()); ++i) {
    if (columnHeadings[static_cast<size_t>(i)]) columnHeadings[static_cast<size_t>(i)]->text = std::to_string(scrolled ? i + 2 : i + 1);
  }
  // The headings are already written by now, so they follow the bet even with no paytable set.
  if (paytable == nullptr) return;
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    for (int i = 0; i < kBetColumns; ++i) {
      const Engine::Text* model = i < static_cast<int>(payColumns.size()) ? payColumns[static_cast<size_t>(i)].Get() : nullptr;
      if (model == nullptr) continue;
      const int stake = scrolled ? i + 2 : i + 1;
      const int standard = paytable->CalculateWinnings(category, stake, Type::Standard);
      const std::string text = standard != 0 ? std::to_string(paytable->CalculateWinnings(category, stake, Type::Bonus)) : "-";
      frontPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, text));
    }
  }
}

void PollandySeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 1;
  // The level is an index, not a coin count: a bet of 5 with 5 bonus coins totals 10, which
  // reaches 6 and becomes kBonusLevel.
  if (bets != nullptr && bets->GetCurrentBetIncludingBonus(0) >= kBonusLevel) Bet = kBonusLevel;
  Engine::Log::Info("Bet is ", Bet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  ShowBonusFrame(false);
  UpdateColumnDisplay();
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  // Bet 3 lights mark 2. Bet 5 lights mark 3, because the scrolled fourth column now stands for 5
  // coins, and the bonus level lights mark 4.
  if (Bet <= 4) {
    ShowMark(Bet - 1, true);
  } else if (Bet == 5) {
    ShowMark(3, true);
  } else {
    ShowMark(4, true);
    ShowBonusFrame(true);
  }
  ShowButton(buttonBetDown, Bet > 1);
  ShowButton(buttonBetUp, Bet <= 5);
  ShowBet();
}

void PollandySeePaysTable::BetUp() {
  // Tested before the base call, while Bet is still the level being left: going up from 5 enters
  // the bonus level.
  if (Bet == 5) ShowBonusFrame(true);
  ScrollingSeePaysTable::BetUp();
}

void PollandySeePaysTable::BetDown() {
  if (Bet != 5) ShowBonusFrame(false);
  ScrollingSeePaysTable::BetDown();
}

void PollandySeePaysTable::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet == kBonusLevel ? 10 : Bet);
}

}  // namespace Poker::Pollandy
