/*
 * Writes the bet, marks, catches and pay of a card into its row and runs the winners' flashing.
 * Entering Pick after a draw starts FlashRows, which alternates the row colours and calls the
 * board's Flash in step with them. StopFlashing ends it and refreshes the overview. The
 * subscriptions made in OnEnable bring in the state and bet changes that drive this.
 */
#include "keno/games/obrellan/ObrellanKenoPaytableBoardManager.h"

#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/obrellan/ObrellanKenoBettingSystem.h"
#include "keno/games/obrellan/ObrellanKenoBoard.h"

namespace Keno::Obrellan {

namespace {

Engine::Ref<Engine::Text> TextAt(Engine::GameObject& row, const char* name) {
  // A row without this child, or a child without a text, gives an empty reference, which the
  // writers skip.
  Engine::GameObject* object = row.Find(name);
  return Engine::Ref<Engine::Text>(object != nullptr ? object->GetComponent<Engine::Text>() : nullptr);
}

void SetNumber(const Engine::Ref<Engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

ObrellanKenoPaytableBoardManager* ObrellanKenoPaytableBoardManager::GetInstance() {
  return dynamic_cast<ObrellanKenoPaytableBoardManager*>(Instance());
}

void ObrellanKenoPaytableBoardManager::SwitchBoard(int boardIndex) {
  ShowView(boardIndex, true);
  RefreshOverview();
}

const ObrellanKenoPaytableBoardManager::Row* ObrellanKenoPaytableBoardManager::RowAt(int index) {
  if (index < 0 || index >= static_cast<int>(cardRows.size()) || !cardRows[static_cast<size_t>(index)]) return nullptr;
  // A changed row count drops the cached texts, and each row is looked up again on its next use.
  if (rows_.size() != cardRows.size()) rows_.assign(cardRows.size(), {});
  Row& row = rows_[static_cast<size_t>(index)];
  // The list gets five entries even when some texts are missing, so a missing text does not repeat
  // the lookup.
  if (row.all.empty()) {
    Engine::GameObject& object = *cardRows[static_cast<size_t>(index)].Get();
    row.bet = TextAt(object, "TXT_Bet");
    row.marked = TextAt(object, "TXT_Marked");
    row.hit = TextAt(object, "TXT_Hit");
    row.pay = TextAt(object, "TXT_Pay");
    row.all = {TextAt(object, "TXT_Card"), row.bet, row.marked, row.hit, row.pay};
  }
  return &row;
}

void ObrellanKenoPaytableBoardManager::RefreshField(int fieldIndex, int bet, int picks, int hits, int payout) {
  const Row* row = RowAt(fieldIndex);
  if (row == nullptr) return;
  SetNumber(row->bet, bet);
  SetNumber(row->marked, picks);
  SetNumber(row->hit, hits);
  SetNumber(row->pay, payout);
  // Pay is tested before bet: bet 5 with pay 10 takes the winning colour, bet 5 with pay 0 the
  // default, and 0 with 0 white.
  RefreshField(fieldIndex, payout >= 1 ? winningRowColor : bet >= 1 ? defaultRowColor : Engine::Color::white());
}

void ObrellanKenoPaytableBoardManager::RefreshField(int fieldIndex, Engine::Color color) {
  const Row* row = RowAt(fieldIndex);
  if (row == nullptr) return;
  for (const auto& text : row->all) {
    if (text) text->color = color;
  }
}

// ---------------------------------------------------------------- the winners' flashing

void ObrellanKenoPaytableBoardManager::StopFlashing() {
  StopRoutine(flashRoutine_);
  // A stopped routine does not reach its own last line, so the flag is cleared here.
  flashing_ = false;
  RefreshOverview();
}

void ObrellanKenoPaytableBoardManager::OnGameStateBegins(GameState state) {
  if (state != GameState::Pick) {
    if (flashStarted_) StopFlashing();
    return;
  }
  const ObrellanKenoBettingSystem* betting = ObrellanKenoBettingSystem::GetInstance();
  if (betting == nullptr || !betting->recentlyDrawn) return;
  std::vector<int> winning = betting->GetWinningCards();
  if (winning.empty()) return;
  // An earlier flash is ended first, so two routines do not colour the rows at once.
  StopRoutine(flashRoutine_);
  flashStarted_ = true;
  flashing_ = true;
  flashRoutine_ = StartRoutine(FlashRows(std::move(winning)));
}

void ObrellanKenoPaytableBoardManager::OnBetChanged(int bet) {
  (void)bet;
  if (flashStarted_) StopFlashing();
}

Engine::Routine ObrellanKenoPaytableBoardManager::FlashRows(std::vector<int> winningRows) {
  co_await Engine::Seconds(1);
  // Three winners give 150 turns of one second. Turns 0 to 4 flash the first, 5 to 9 the second,
  // 10 to 14 the third, then it starts over, so each gets ten spells of five.
  const int turns = static_cast<int>(winningRows.size()) * kTurnsPerWinner;
  size_t current = 0;
  for (int turn = 0; turn < turns; ++turn) {
    const int card = winningRows[current];
    ObrellanKenoBoard* board = ObrellanKenoBoard::GetInstance();
    RefreshField(card, defaultRowColor);
    if (board != nullptr) board->Flash(card, false, false);
    co_await Engine::Seconds(0.5f);
    RefreshField(card, winningRowColor);
    if (board != nullptr) board->Flash(card, true, false);
    co_await Engine::Seconds(0.5f);
    if (turn % kFlashesPerTurn == kFlashesPerTurn - 1) {
      if (board != nullptr) board->Flash(card, true, true);
      // An empty list gives zero turns, so this modulo never sees a size of 0.
      current = (current + 1) % winningRows.size();
    }
  }
  flashing_ = false;
}

// ---------------------------------------------------------------- lifecycle

void ObrellanKenoPaytableBoardManager::OnEnable() {
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void ObrellanKenoPaytableBoardManager::OnDisable() {
  // The lambdas hold this object, so they are removed here by the handles that OnEnable kept.
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

}  // namespace Keno::Obrellan
