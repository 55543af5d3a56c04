/*
 * Fills the pay column for ActiveCard and colours the row that matches its catch count. OnHit
 * stores the count in hits_, DisplayWinnings looks for it among the row texts and records the row
 * in winningTextIndex_, and StopDisplayingWins puts that row back to rest.
 */
#include "keno/games/obrellan/ObrellanKenoPaytableBoard.h"

#include "engine/io/Invariant.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Obrellan {

using Yendrick::YendrickKenoBettingSystem;
using Yendrick::YendrickKenoCardManager;

void ObrellanKenoPaytableBoard::CallUpdateDisplay() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const int picks = card != nullptr ? card->Picks : 0;
  const int bet = betting != nullptr ? betting->GetCurrentBet() : 0;
  // Without a mark or a bet there is nothing to pay on, so the column is emptied rather than
  // computed with zeros.
  if (picks < 1 || bet < 1) {
    ClearBoard();
  } else {
    const KenoGame* game = KenoGame::Instance();
    UpdateDisplay(picks, bet, game != nullptr ? game->Multiplier() : 1.0f);
  }
  if (playedLabel) playedLabel->text = std::to_string(betting != nullptr ? betting->GetBetCount() : 0);
}

void ObrellanKenoPaytableBoard::HideHitLabel() {
  hits_ = 0;
  StopDisplayingWins();
}

void ObrellanKenoPaytableBoard::StopDisplayingWins() {
  // The routine is stopped first, so it cannot colour the row after it is put to rest.
  StopRoutine(winDisplay_);
  RestRow(winningTextIndex_);
}

Engine::Routine ObrellanKenoPaytableBoard::DisplayWinnings() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const KenoGame* game = KenoGame::Instance();
  // ActiveCard outlives the return to the overview, so ActiveIndex is tested too: no row is
  // coloured there.
  if (cards == nullptr || cards->ActiveIndex == -1 || card == nullptr || betting == nullptr) co_return;
  if (betting->GetCurrentBet() < 1 || (game != nullptr && card->Picks < game->minimumPicks)) co_return;
  for (size_t i = 0; i < hitTexts.size(); ++i) {
    const std::optional<int> caught = hitTexts[i] ? Engine::Invariant::ParseInt(hitTexts[i]->text) : std::nullopt;
    // Rows are read until the first text that is not a number. With hits_ 4 and rows 6, 5, 4, the
    // loop ends at i = 2 and colours that row.
    if (!caught) break;
    if (*caught != hits_) continue;
    winningTextIndex_ = static_cast<int>(i);
    SetRowColor(winningTextIndex_, hitTextFlashColor);
    break;
  }
  co_return;
}

}  // namespace Keno::Obrellan
