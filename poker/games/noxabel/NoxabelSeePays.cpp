/*
 * Fills two pays windows from a paytable and moves the shown bet through the first one.
 * OnPaytableSet stores the table and the list of ordinary categories, and UpdateColumnDisplay
 * later reads both to redraw the scrolling cells in the same row order as the names. Open takes
 * the bet from the bet system, then BetUp and BetDown change only the window's own Bet, leaving
 * the real stake alone. The face-card window keeps no bet: it rewrites fixed text rows whenever a
 * paytable arrives.
 */
#include "poker/games/noxabel/NoxabelSeePays.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"

namespace Poker::Noxabel {

namespace {
using Type = Paytable::PaytableType;
using R = HandResultType;
constexpr int kCoinColumns = 4;

void Click() { RoundServices::Get().PlayButtonClick(); }
std::string Capitals(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: toupper is undefined for negative values other than EOF,
  // which a plain char may hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}
// A row beyond the list or an unset text is skipped, so the three lists of the face-card window
// may differ in length.
void Write(const std::vector<Engine::Ref<Engine::Text>>& texts, size_t row, const std::string& text) {
  if (row < texts.size() && texts[row]) texts[row]->text = text;
}
}  // namespace

// ================================================================ the base-game window

int NoxabelSeePays::MarkerOf(int bet) {
  // Up to 3 the leftmost column itself carries the bet: at a bet of 2 the offset is 1, so its
  // heading reads 2.
  if (bet <= 3) return 0;
  if (bet == 4) return 1;
  if (bet == 5) return 2;
  return bet == kFirstLevel ? 3 : 4;
}

int NoxabelSeePays::ColumnOffset(int bet) { return bet <= 1 ? 0 : bet == 2 ? 1 : 2; }

void NoxabelSeePays::ResetRedColumns() {
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
}

void NoxabelSeePays::SetBonusColumns() {
  if (Engine::GameObject* first = bonusRedColumn.Get()) first->SetActive(Bet == kFirstLevel);
  if (Engine::GameObject* second = bonusMaxBetRedColumn.Get()) second->SetActive(Bet == kSecondLevel);
}

void NoxabelSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet);
}

// A null table leaves the window as it was. Otherwise the old rows go first, because PayList and
// NumCategories are rebuilt and the row indexes change meaning.
void NoxabelSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  RemoveExistingEvalNames();
  activePaytable = paytable;
  PayList.clear();
  for (const PaytableValue& row : paytable->GetValues(Type::Standard)) {
    if (!NoxabelEvalManager::IsBonusEval(row.eval)) PayList.push_back(row.eval);
  }
  NumCategories = static_cast<int>(PayList.size());
  // The scene's texts serve only as models for CopyRow, so their own text is blanked and the
  // copies carry the rows.
  if (Engine::Text* name = nameColumns.Get()) name->text.clear();
  for (const Engine::Ref<Engine::Text>& column : payColumns) {
    if (column) column->text.clear();
  }
  for (int r = 0; r < NumCategories; ++r) {
    const R category = PayList[static_cast<size_t>(r)];
    if (const Engine::Text* name = nameColumns.Get()) {
      createdEvalNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), r,
                                            Capitals(EvalManagerBehaviour::GetHandName(category, paytable)) + dotString));
    }
    for (int c = 0; c < kCoinColumns && c < static_cast<int>(payColumns.size()); ++c) {
      // These cells show stakes 1 to 4 and last until UpdateColumnDisplay replaces them, which
      // Open does each time.
      if (const Engine::Text* model = payColumns[static_cast<size_t>(c)].Get())
        frontPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r,
                                             std::to_string(paytable->CalculateWinnings(category, c + 1, Type::Standard))));
    }
    // The fifth column always shows the pay at a bet of 10, so it is kept apart from
    // frontPayColumns and survives scrolling.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r,
                                             std::to_string(paytable->CalculateWinnings(category, kSecondLevel, Type::Bonus))));
    }
  }
  hasCreatedNames = true;
}

// Destroys and recreates the scrolling cells for the current Bet. At a bet of 3 the offset is 2,
// so the headings read 3, 4, 5, 6 and each cell is priced at its heading's stake. Without a
// paytable the headings still change but no cells are made.
void NoxabelSeePays::UpdateColumnDisplay() {
  for (const Engine::Ref<Engine::Text>& ref : frontPayColumns) {
    if (ref) Engine::Destroy(ref->gameObject());
  }
  frontPayColumns.clear();
  const int offset = ColumnOffset(Bet);
  for (int c = 0; c < kCoinColumns && c < static_cast<int>(columnHeadings.size()); ++c) {
    if (columnHeadings[static_cast<size_t>(c)]) columnHeadings[static_cast<size_t>(c)]->text = std::to_string(offset + c + 1);
  }
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  for (int r = 0; r < NumCategories; ++r) {
    const R category = PayList[static_cast<size_t>(r)];
    for (int c = 0; c < kCoinColumns && c < static_cast<int>(payColumns.size()); ++c) {
      const Engine::Text* model = payColumns[static_cast<size_t>(c)].Get();
      if (model == nullptr) continue;
      const int pay = paytable->CalculateWinnings(category, offset + c + 1, Type::Bonus);
      frontPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, std::to_string(pay)));
    }
  }
}

void NoxabelSeePays::Open(float) {
  NoxabelBetSystem* bets = NoxabelBetSystem::GetInstance();
  // The window opens on at least 1, even with no bet system or no bet placed; an active bonus
  // level then overrides the ordinary bet.
  Bet = bets != nullptr ? std::max(1, bets->GetCurrentBetWithoutBonus(0)) : 1;
  if (bets != nullptr && bets->IsBonusBetActive(0)) Bet = bets->IsSecondBonusBetActive() ? kSecondLevel : kFirstLevel;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  // Marks are cleared before one is shown, so a mark left from an earlier visit cannot stay lit
  // beside the new one. Bet must already be set here, as every step below reads it.
  ResetRedColumns();
  UpdateColumnDisplay();
  ShowMark(MarkerOf(Bet), true);
  ShowButton(buttonBetDown, Bet > 1);
  ShowButton(buttonBetUp, Bet <= 9);
  SetBonusColumns();
  ShowBet();
}

void NoxabelSeePays::BetUp() {
  Click();
  // Leaves before the marks are cleared, so a press at the top still clicks but keeps the current
  // marker.
  if (Bet >= kSecondLevel) return;
  ResetRedColumns();
  // Only the steps 1 to 2 and 2 to 3 change the offset and need a redraw. From 3 the columns stand
  // still: 5 + 1 gives 6, the first level, and the next press jumps to 10.
  if (Bet < 3) {
    ++Bet;
    UpdateColumnDisplay();
  } else {
    Bet = Bet == kFirstLevel ? kSecondLevel : Bet + 1;
  }
  ShowMark(MarkerOf(Bet), true);
  if (Bet >= 2) ShowButton(buttonBetDown, true);
  ShowButton(buttonBetUp, Bet < kSecondLevel);
  ShowBet();
  SetBonusColumns();
}

// Retraces BetUp's ladder: 10 falls straight to 6, then one at a time down to 1.
void NoxabelSeePays::BetDown() {
  Click();
  if (Bet <= 1) return;
  ResetRedColumns();
  if (Bet == kSecondLevel) {
    Bet = kFirstLevel;
  } else if (Bet > 3) {
    --Bet;
  } else {
    --Bet;
    // Going from 4 to 3 keeps the offset at 2, whereas 3 to 2 and 2 to 1 scroll the columns back.
    if (Bet <= 2) UpdateColumnDisplay();
  }
  ShowMark(MarkerOf(Bet), true);
  ShowButton(buttonBetDown, Bet > 1);
  ShowButton(buttonBetUp, true);
  ShowBet();
  SetBonusColumns();
}

// ================================================================ the face-card window

const std::array<HandResultType, 23> NoxabelBonusSeePays::kOrder = {
    R::Noxabel_FourAceswJQK,    R::Noxabel_Four234wJQKA,    R::Noxabel_Four234wJQK,     R::Noxabel_FourKind5thruK_A,
    R::Noxabel_FourKind5thruK_K, R::Noxabel_FourKind5thruK_Q, R::Noxabel_FourKind5thruK_J, R::Noxabel_FourKind_A,
    R::Noxabel_FourKind_K,      R::Noxabel_FourKind_Q,      R::Noxabel_FourKind_J,      R::Noxabel_FourW_A,
    R::Noxabel_FourW_K,         R::Noxabel_FourW_Q,         R::Noxabel_FourW_J,         R::Noxabel_FiveK_A,
    R::Noxabel_FiveK_K,         R::Noxabel_FiveK_Q,         R::Noxabel_FiveK_J,         R::Noxabel_FullHouse_3A,
    R::Noxabel_FullHouse_3K,    R::Noxabel_FullHouse_3Q,    R::Noxabel_FullHouse_3J};

void NoxabelBonusSeePays::OnPaytableSet(Paytable* paytable) {
  // Every row of the longest list is blanked first, so a shorter new table leaves no old names or
  // pays below its last row. A null table leaves the window blank.
  const size_t rows = std::max({nameColumns.size(), payColumns.size(), maxBetPayColumns.size()});
  for (size_t row = 0; row < rows; ++row) {
    Write(nameColumns, row, "");
    Write(payColumns, row, "");
    Write(maxBetPayColumns, row, "");
  }
  if (paytable == nullptr) return;
  const std::vector<PaytableValue>& list = paytable->GetValues(Type::Bonus);
  // n counts filled rows, not positions in kOrder: if the second category is not listed, the third
  // is written on row 1.
  size_t n = 0;
  for (const R category : kOrder) {
    const bool listed = std::any_of(list.begin(), list.end(), [category](const PaytableValue& row) { return row.eval == category; });
    if (!listed) continue;
    Write(nameColumns, n, Capitals(EvalManagerBehaviour::GetHandName(category, paytable)));
    Write(payColumns, n, std::to_string(paytable->CalculateWinnings(category, NoxabelSeePays::kFirstLevel, Type::Bonus)));
    Write(maxBetPayColumns, n, std::to_string(paytable->CalculateWinnings(category, NoxabelSeePays::kSecondLevel, Type::Bonus)));
    ++n;
  }
}

}  // namespace Poker::Noxabel
