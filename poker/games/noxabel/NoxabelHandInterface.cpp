/*
 * Shows what a hand has won: banner text, amount and the mark on a panel or guide. The standard
 * evaluation labels and marks the hand, and the final evaluation also works out the winnings; both
 * use the same label lookup and Mark. ShowHandIndicator takes no result but reads it from the
 * dealing system, so the hand's result must be set before its banner is shown.
 */
#include "poker/games/noxabel/NoxabelHandInterface.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"

namespace Poker::Noxabel {

namespace {
// The engine's hand labels, by result value.
constexpr std::array<const char*, 38> kLabels = {
    "Royal Flush", "Royal Flush no Deuces", "4 Deuces Plus Ace", "4 Deuces", "Royal Flush w/ Deuces", "5 Aces",
    "5 3s to 5s", "5 6s to Ks", "5K w/ 1 Deuce", "5 of a Kind", "Straight Flush", "4 Aces + BlackJack",
    "4 2s,3s,4s + BlackJack", "4 of a Kind + BlackJack", "4 Aces or 4 Jacks", "4 Aces w/ any 2,3,4",
    "4 2s,3s,4s w/Ace 2,3,4", "4 Aces", "4 2s,3s,4s", "4 5s thru Ks", "4 Js,Qs,Ks", "4 2s thru 10s",
    "4K w/ no Deuces", "4 of a kind", "4 2s,3s,4s", "4 5s thru Ks", "4 of a Kind", "Full House", "Flush", "Straight",
    "3 of a Kind", "2 Pair", "Pair of Aces", "Queens or Better", "Jacks / 2 Pair", "Jacks or Better",
    "Pair of 5s Thru 10s", "5 Deuces"};
}  // namespace

std::string NoxabelHandInterface::EngineLabel(HandResultType result) {
  // The result's number is the index into kLabels, so the order of that table must not change. The
  // bounds test turns negative numbers and those past 37 into an empty label.
  const int value = static_cast<int>(result);
  return value >= 0 && value < static_cast<int>(kLabels.size()) ? kLabels[static_cast<size_t>(value)] : "";
}

std::string NoxabelHandInterface::LabelOf(HandResultType result) {
  const int value = static_cast<int>(result);
  if (value >= 0 && value < static_cast<int>(kLabels.size())) return EngineLabel(result);
  if (NoxabelEvalManager::IsBonusEval(result)) return std::string(EvalManagerBehaviour::GetHandName(result));
  return {};
}

std::string NoxabelHandInterface::SetHandIndicatorLabel(HandResultType result) { return LabelOf(result); }

HandResultType NoxabelHandInterface::HandResult() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int index = GetHandIndex();
  // The index is checked against the hand count before Hands is read; a missing dealer, hand or
  // index counts as Nothing.
  if (dealer == nullptr || index < 0 || index >= dealer->HandCount()) return HandResultType::Nothing;
  Hand* hand = dealer->Hands[static_cast<size_t>(index)].Get();
  return hand != nullptr ? hand->GetResult() : HandResultType::Nothing;
}

void NoxabelHandInterface::ShowHandIndicator() {
  Engine::Button* indicator = handIndicatorObject.Get();
  if (indicator == nullptr) return;
  indicator->gameObject()->SetActive(true);
  // Set at every showing, because the same button serves later rounds and must take taps again
  // after a face-card win.
  indicator->interactable = !NoxabelEvalManager::IsBonusEval(HandResult());
}

// Each win is marked in one place only, and Nothing is marked nowhere. Marking does not start the
// blinking, which the play screen does once the final win is shown.
void NoxabelHandInterface::Mark(HandResultType result) {
  if (NoxabelEvalManager::IsBonusEval(result)) {
    if (NoxabelBonusCatsInterface* cats = NoxabelBonusCatsInterface::Instance()) cats->ShowBonusWin(result);
  } else if (result != HandResultType::Nothing) {
    if (NoxabelHandGuideInterface* guides = NoxabelHandGuideInterface::GetInstance()) guides->FlashResult(result);
  }
}

void NoxabelHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  Engine::Text* label = handIndicatorLabel.Get();
  // Without a label the method leaves before Mark, so neither the category nor the banner is
  // shown.
  if (label == nullptr) return;
  Mark(result);
  label->text = SetHandIndicatorLabel(result);
  ShowHandIndicator();
}

void NoxabelHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int index = GetHandIndex();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(index) : 0;
  // Assigned before the test for Nothing, so a losing hand also replaces the amount of the round
  // before. Aces full at 5+1 is priced at bet 6, where its row holds 120.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, index, true, false);
  if (result == HandResultType::Nothing) {
    HideHandIndicator();
    return;
  }
  if (Engine::Text* label = handIndicatorLabel.Get()) label->text = SetHandIndicatorLabel(result);
  SetWinningIndicator(Winnings);
  Mark(result);
}

// Does not mark the category: RoyalFlushDealt lights the panel or guide once for the whole table
// after it has gone through the hands.
void NoxabelHandInterface::OnTopAwardWin(HandResultType result) {
  if (Engine::Text* label = handIndicatorLabel.Get()) label->text = SetHandIndicatorLabel(result);
  ShowHandIndicator();
  Invoke("ShowAllCards", [this] { ShowAllCards(); }, kShowCardsDelay);
}

void NoxabelHandInterface::ShowAllCards() {
  for (int slot = 0; slot < 5; ++slot) ShowCard(slot);
}

}  // namespace Poker::Noxabel
