/*
 * Builds the pay column from the current marks, bet and multiplier, and lights the row of the
 * round's catch. The bet, picks and multiplier handlers take the value their event carries and
 * read the other two from the live singletons, then hand all three to UpdateDisplay. OnHit stores
 * the running catch; when CollectWinnings begins, the flash routine looks that number up in the
 * texts UpdateDisplay wrote, so what is on screen also serves as the index of winning rows.
 */
#include "keno/display/KenoPaytableBoard.h"

#include <array>
#include <charconv>

#include "engine/core/InstanceSlot.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoBoard.h"

namespace Keno::Classic {

namespace {

// Without a betting system the bet reads as 0, which makes UpdateDisplay return before it clears
// anything.
int CurrentBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

int Picked() {
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->numPicked : 0;
}

float GameMultiplier() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->Multiplier() : 1.0f;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

KenoPaytableBoard* KenoPaytableBoard::instance() { return Engine::InstanceSlot<KenoPaytableBoard>::Get(); }

// With no precision given, to_chars writes the fewest digits that read back as the same float. The
// largest float needs 39 digits in fixed form, so 64 characters are enough; the result has no
// terminator, hence the pointer pair.
std::string KenoPaytableBoard::PayText(float value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// ---------------------------------------------------------------- the handlers

void KenoPaytableBoard::OnUpdatePaytable(const KenoPaytable* table) {
  // Stored before the redraw, because UpdateDisplay reads paytable_. The board only borrows the
  // table, which must stay alive while it is set here.
  paytable_ = table;
  UpdateDisplay(Picked(), CurrentBet(), GameMultiplier());
}

void KenoPaytableBoard::OnBetChanged(int bet) {
  UpdateDisplay(Picked(), bet, GameMultiplier());
  HideHitLabel();
}

void KenoPaytableBoard::OnUpdatePicks(int picks) {
  UpdateDisplay(picks, CurrentBet(), GameMultiplier());
  SetText(pickedLabel, std::to_string(picks));
}

void KenoPaytableBoard::OnMultiplierUpdated(float multi) { UpdateDisplay(Picked(), CurrentBet(), multi); }

void KenoPaytableBoard::OnHit(int hits) {
  SetText(hitLabel, std::to_string(hits));
  hits_ = hits;
}

void KenoPaytableBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::CollectWinnings) {
    StartDisplayingWins();
  } else if (state == GameState::Draw) {
    HideHitLabel();
  }
}

// Ends the round's win display as well as blanking the label. The rows start at a catch of 1, so
// with hits_ at 0 no row can match.
void KenoPaytableBoard::HideHitLabel() {
  SetText(hitLabel, "");
  hits_ = 0;
  StopDisplayingWins();
}

// ---------------------------------------------------------------- the column

void KenoPaytableBoard::ClearBoard() {
  for (const auto& text : hitTexts) SetText(text, "");
  for (const auto& text : winTexts) SetText(text, "");
}

void KenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  if (bet == 0 || paytable_ == nullptr) return;
  ClearBoard();
  if (picks == 0 && !hideNoWinHits) return;
  const std::vector<int>& row = paytable_->GetWinsForPick(picks);
  // Counts the texts filled, apart from the catch. With pays 0, 0, 2, 5 and hideNoWinHits on,
  // catch 3 goes to the top row and catch 4 below it; with it off they land on the third and
  // fourth rows.
  size_t shown = 0;
  for (size_t catchIndex = 0; catchIndex < row.size(); ++catchIndex) {
    const int pay = row[catchIndex];
    if (hideNoWinHits && pay == 0) continue;
    // Only the rows the scene has: a short column is never written past its end.
    if (shown >= hitTexts.size() || shown >= winTexts.size()) break;
    SetText(hitTexts[shown], std::to_string(catchIndex + 1));
    // Bet and pay are multiplied as whole numbers first: bet 5, pay 3 and multiplier 1.5 give 15,
    // then 22.5.
    SetText(winTexts[shown], PayText(static_cast<float>(bet * pay) * multi));
    ++shown;
  }
}

// ---------------------------------------------------------------- the win display

void KenoPaytableBoard::SetRowColor(int index, Engine::Color color) {
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  if (i < hitTexts.size() && hitTexts[i]) hitTexts[i]->color = color;
  if (i < winTexts.size() && winTexts[i]) winTexts[i]->color = color;
}

// Compares with the shown text, not the table, so it works whether or not rows were packed: with
// texts 3, 4, 5 and hits_ at 4 it returns 1.
int KenoPaytableBoard::FindWinningRow() const {
  for (size_t i = 0; i < hitTexts.size(); ++i) {
    const std::optional<int> catchCount = hitTexts[i] ? Engine::Invariant::ParseInt(hitTexts[i]->text) : std::nullopt;
    if (!catchCount) return -1;
    if (*catchCount == hits_) return static_cast<int>(i);
  }
  return -1;
}

void KenoPaytableBoard::StartDisplayingWins() {
  // Stopping first puts the old row's colour back. Otherwise a restart on a lit row would record
  // the flash colour as its rest colour.
  StopDisplayingWins();
  flashWins_ = StartRoutine(DisplayWinnings());
  flashStarted_ = true;
}

Engine::Routine KenoPaytableBoard::DisplayWinnings() {
  const int found = FindWinningRow();
  if (found < 0) co_return;
  winningTextIndex_ = found;
  const auto row = static_cast<size_t>(found);
  // Read before the row is lit, since this is the colour StopDisplayingWins will restore.
  rowRestColor_ = row < hitTexts.size() && hitTexts[row] ? hitTexts[row]->color : hitTextNormalColor_;
  SetRowColor(found, hitTextFlashColor);
  co_await Engine::Seconds(1);
  if (!FlashesWins()) co_return;
  // The first step lights the row again, so it first dims after 1 + flashRate seconds: at a rate
  // of 1 it is lit for two seconds, then rests for one. The loop has no end of its own and runs
  // until StopRoutine.
  for (int step = 1;; ++step) {
    SetRowColor(found, step % 2 == 1 ? hitTextFlashColor : rowRestColor_);
    co_await Engine::Seconds(flashRate);
  }
}

void KenoPaytableBoard::StopDisplayingWins() {
  // Until the first start there is no routine to stop and no recorded colour to restore.
  if (!flashStarted_) return;
  StopRoutine(flashWins_);
  // Follows StopRoutine so the routine cannot recolour the row afterwards. An index of -1, when no
  // row has ever won, is ignored by SetRowColor.
  SetRowColor(winningTextIndex_, rowRestColor_);
}

// ---------------------------------------------------------------- lifecycle

void KenoPaytableBoard::Awake() {
  Engine::InstanceSlot<KenoPaytableBoard>::Set(this);
  if (!hitTexts.empty() && hitTexts.front()) hitTextNormalColor_ = hitTexts.front()->color;
  ClearBoard();
  HideHitLabel();
}

void KenoPaytableBoard::OnEnable() {
  // Through the virtual slots, so a variant's override is what listens.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  picksChanged_ = KenoBoard::OnUpdatePicks.Add([this](int picks) { OnUpdatePicks(picks); });
  paytableChanged_ = KenoGameStateManager::OnUpdatePaytable.Add([this](const KenoPaytable* t) { OnUpdatePaytable(t); });
  hit_ = KenoBoard::OnHit.Add([this](int hits) { OnHit(hits); });
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  multiplierChanged_ = KenoGame::OnMultiplierUpdated.Add([this](float multi) { OnMultiplierUpdated(multi); });
}

// Takes back the handles OnEnable stored. The callbacks capture this, so leaving one registered
// would let an event call into a destroyed board.
void KenoPaytableBoard::OnDisable() {
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoBoard::OnUpdatePicks.Remove(picksChanged_);
  KenoGameStateManager::OnUpdatePaytable.Remove(paytableChanged_);
  KenoBoard::OnHit.Remove(hit_);
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoGame::OnMultiplierUpdated.Remove(multiplierChanged_);
}

void KenoPaytableBoard::OnDestroy() { Engine::InstanceSlot<KenoPaytableBoard>::Release(this); }

}  // namespace Keno::Classic
