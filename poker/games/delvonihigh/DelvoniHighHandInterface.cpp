/*
 * Puts a hand's win, bet and trigger marks on screen. The win and the bet chip depend on the
 * betting system, which is looked up on every call and may be absent. The marks' own active flags
 * are the only record of which cards are highlighted, so GetHighlightedCards reads back what the
 * highlight and hide calls left.
 */
#include "poker/games/delvonihigh/DelvoniHighHandInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::DelvoniHigh {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

using Engine::Show;
}  // namespace

void DelvoniHighHandInterface::StartBase() {
  StandardNoSplitHandInterfaceBehaviour::StartBase();
  HideAllHighlights();
}

void DelvoniHighHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the win is collected at a bet of 0.
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : 0;
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0) SetWinningIndicator(Winnings);
}

void DelvoniHighHandInterface::SetCurrentBet(int bet) {
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  // Written after the base call, so this text stands even if the base sets the chip too.
  if (Engine::Text* text = betIndicatorText.Get()) {
    BettingSystem* bets = BettingSystem::GetInstance();
    // With the bonus bet on, every hand shows the stake its pays are taken at (maximum plus bonus).
    const bool bonus = bets != nullptr && bets->IsBonusBetActive(0);
    text->text = std::to_string(bonus ? bets->GetMaximumBetPerHand(true) : bet);
  }
}

void DelvoniHighHandInterface::HighlightCard(int i) {
  // An index outside the list is ignored: with five highlights, 0 to 4 work while -1 and 5 do
  // nothing.
  if (i >= 0 && i < static_cast<int>(highlights.size())) Show(highlights[static_cast<size_t>(i)], true);
}

void DelvoniHighHandInterface::HideHighlight(int i) {
  if (i >= 0 && i < static_cast<int>(highlights.size())) Show(highlights[static_cast<size_t>(i)], false);
}

void DelvoniHighHandInterface::HideAllHighlights() {
  for (const Engine::Ref<Engine::GameObject>& mark : highlights) Show(mark, false);
}

std::vector<bool> DelvoniHighHandInterface::GetHighlightedCards() const {
  std::vector<bool> shown;
  shown.reserve(highlights.size());
  for (const Engine::Ref<Engine::GameObject>& mark : highlights) {
    const Engine::GameObject* o = mark.Get();
    // An empty reference still adds a false, which keeps flag i matched to card position i.
    shown.push_back(o != nullptr && o->activeSelf());
  }
  return shown;
}

}  // namespace Poker::DelvoniHigh
