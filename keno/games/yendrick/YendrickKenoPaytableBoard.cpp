/*
 * Keeps the pay column in step with the shown card: the change handlers ignore their arguments and
 * go through CallUpdateDisplay, which reads marks, bet and multiplier afresh. A won row is handled
 * by a routine that looks up the row for the stored catch count and blinks it until
 * StopDisplayingWins ends it. CallDisplayWinnings ties the two together by storing the count
 * before it starts the routine.
 */
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"

#include "engine/io/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

namespace {

// Null without a card manager or an active card, so callers test the result.
YendrickKenoCard* ShownCard() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  return cards != nullptr ? cards->ActiveCard.Get() : nullptr;
}

float GameMultiplier() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->Multiplier() : 1.0f;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

YendrickKenoPaytableBoard* YendrickKenoPaytableBoard::GetInstance() {
  // Gives null when the current pay column is of another class, as well as when there is none.
  return dynamic_cast<YendrickKenoPaytableBoard*>(instance());
}

// ---------------------------------------------------------------- the column

void YendrickKenoPaytableBoard::CallUpdateDisplay() {
  const YendrickKenoCard* card = ShownCard();
  // With no card shown, the rows and both labels keep what they last said.
  if (card == nullptr) return;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const int bet = ShownCardBet();
  const int picks = card->Picks;
  // A paytable row needs both a bet and marks. A card with 5 marks and bet 0 gets a cleared
  // column, yet the labels below still update and read 5 marks.
  if (bet < 1 || picks < 1) {
    ClearBoard();
  } else {
    UpdateDisplay(picks, bet, GameMultiplier());
  }
  SetText(pickedLabel, std::to_string(picks));
  SetText(playedLabel, std::to_string(betting != nullptr ? betting->GetBetCount() : 0));
}

void YendrickKenoPaytableBoard::OnUpdatePaytable(const KenoPaytable* table) {
  // Stored before the redraw, so the new table is in place when UpdateDisplay runs.
  paytable_ = table;
  CallUpdateDisplay();
}

void YendrickKenoPaytableBoard::OnMultiplierUpdated(float multi) {
  (void)multi;
  CallUpdateDisplay();
}

void YendrickKenoPaytableBoard::OnBetChanged(int bet) {
  (void)bet;
  // The blinking row was found for the old bet, so it is put to rest before the column is redrawn.
  StopDisplayingWins();
  HideHitLabel();
  CallUpdateDisplay();
}

void YendrickKenoPaytableBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::CollectWinnings) {
    // Leaves hits_ alone: the row is looked up with the count stored last.
    StartWinDisplay();
  } else if (state == GameState::Draw) {
    HideHitLabel();
  }
}

void YendrickKenoPaytableBoard::OnCardSwitched() {
  if (ShownCard() == nullptr) return;
  // The card's rows are rebuilt by the betting system's switch handler in this same raise: flash after it.
  StartRoutine(WaitForEndOfFrame([self = Engine::Ref<YendrickKenoPaytableBoard>(this)] {
    // The board may be gone by the end of the frame, hence the Ref and this test. The shown card
    // is read again too, as it may have changed during the wait.
    if (!self) return;
    const YendrickKenoCard* card = ShownCard();
    if (card != nullptr) self->CallDisplayWinnings(card->Draws);
  }));
}

// The function is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by then.
Engine::Routine YendrickKenoPaytableBoard::WaitForEndOfFrame(std::function<void()> action) {
  co_await Engine::EndOfFrame();
  if (action) action();
}

// ---------------------------------------------------------------- the won row

void YendrickKenoPaytableBoard::SetRowHighlight(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(hitTexts.size()) || !hitTexts[static_cast<size_t>(index)]) return;
  Engine::GameObject* row = hitTexts[static_cast<size_t>(index)]->gameObject()->parent();
  if (row == nullptr) return;
  if (auto* image = row->GetComponent<Engine::Image>()) image->SetEnabled(on);
}

void YendrickKenoPaytableBoard::RestRow(int index) { SetRowColor(index, hitTextNormalColor_); }

void YendrickKenoPaytableBoard::CallDisplayWinnings(int hits) {
  // Stopping comes first because it hides the header and blanks the label, which are then set for
  // the new count. With 6 hits the header shows, the label reads 6 and the row routine starts;
  // with 0 everything stays hidden.
  StopDisplayingWins();
  hits_ = hits;
  if (hitHeader) hitHeader->SetActive(hits > 0);
  SetText(hitLabel, hits > 0 ? std::to_string(hits) : std::string());
  if (hits > 0) StartWinDisplay();
}

void YendrickKenoPaytableBoard::StartWinDisplay() {
  // Ends the earlier run, so that two blink loops never work on the column at once.
  StopRoutine(winDisplay_);
  winDisplay_ = StartRoutine(DisplayWinnings());
}

// Puts back both the background image and the text colour, since stopping the routine leaves the
// row in whichever blink phase it had reached.
void YendrickKenoPaytableBoard::StopDisplayingWins() {
  StopRoutine(winDisplay_);
  SetRowHighlight(winningTextIndex_, false);
  RestRow(winningTextIndex_);
  if (hitHeader) hitHeader->SetActive(false);
  SetText(hitLabel, "");
}

// Ends without touching a row unless the shown card has enough marks, a bet and winnings of at
// least 1.
Engine::Routine YendrickKenoPaytableBoard::DisplayWinnings() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  const YendrickKenoCard* card = ShownCard();
  const KenoGame* game = KenoGame::Instance();
  if (cards == nullptr || cards->ActiveIndex == -1 || card == nullptr) co_return;
  if ((game != nullptr && card->Picks < game->minimumPicks) || ShownCardBet() < 1 ||
      cards->GetCardWinnings(cards->ActiveIndex) < 1) {
    co_return;
  }
  int found = -1;
  for (size_t i = 0; i < hitTexts.size() && found < 0; ++i) {
    if (!hitTexts[i] || hitTexts[i]->text.find_first_not_of(" \t") == std::string::npos) continue;
    // Rows are matched by the number written in them, not by position: with hits_ at 5 the first
    // row whose text reads 5 is taken. Blank rows are skipped before parsing.
    if (Engine::Invariant::ParseInt(hitTexts[i]->text) == hits_) found = static_cast<int>(i);
  }
  if (found < 0) co_return;
  // Recorded before the row changes, because StopDisplayingWins uses this index to restore it.
  winningTextIndex_ = found;
  if (enableWinHighlight) SetRowHighlight(found, true);
  SetRowColor(found, hitTextFlashColor);
  co_await Engine::Seconds(1);
  // Has no end of its own and runs until StopRoutine. The first pass sets the flash colour again,
  // so with a flashRate of 0.5 the row holds that colour for 1.5 s before its first 0.5 s at rest.
  for (bool flash = true;; flash = !flash) {
    SetRowColor(found, flash ? hitTextFlashColor : hitTextNormalColor_);
    OnRowFlash(flash);
    co_await Engine::Seconds(flashRate);
  }
}

int YendrickKenoPaytableBoard::ShownCardBet() const {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

// ---------------------------------------------------------------- lifecycle

void YendrickKenoPaytableBoard::OnEnable() {
  KenoPaytableBoard::OnEnable();
  cardSwitched_ = YendrickKenoCardManager::OnCardSwitched.Add([this] { OnCardSwitched(); });
}

void YendrickKenoPaytableBoard::OnDisable() {
  KenoPaytableBoard::OnDisable();
  // The event is static and outlives this component, so the handler that captured this must be
  // taken off.
  YendrickKenoCardManager::OnCardSwitched.Remove(cardSwitched_);
}

}  // namespace Keno::Yendrick
