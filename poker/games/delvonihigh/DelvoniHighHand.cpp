/*
 * Turns clicks on a hand's cards into holds and, on hand 0, decides whether these arm the bonus
 * stack. Click flips the hold first, then CheckHeldBonusCards judges the whole hand and passes the
 * verdict to the dealer, which stacks, shows or hides the bonus hands. Clicks do nothing while the
 * dealer is stacking.
 */
#include "poker/games/delvonihigh/DelvoniHighHand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighAudio.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighHandInterface.h"

namespace Poker::DelvoniHigh {

DelvoniHighHandInterface* DelvoniHighHand::Interface() { return dynamic_cast<DelvoniHighHandInterface*>(GetInterface()); }

int DelvoniHighHand::CountCards(Card::Value rank) const {
  int count = 0;
  for (const std::optional<Card>& card : Cards) {
    if (card && card->GetValue() == rank) ++count;
  }
  return count;
}

bool DelvoniHighHand::IsBonusHandValid() const {
  const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  if (HandIndex != 0 || dealer == nullptr) return false;
  const Card::Value rank = dealer->BonusCardRank();
  int held = 0;
  for (const std::optional<Card>& card : Cards) {
    if (!card || !card->IsHeld()) continue;
    if (card->GetValue() != rank) return false;
    ++held;
  }
  // Holding two of three dealt aces fails, since held is 2 but CountCards gives 3; holding all
  // three and nothing else passes.
  return (held == 2 || held == 3) && held == CountCards(rank);
}

void DelvoniHighHand::Click(int slot) {
  DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  if (dealer != nullptr && dealer->StackingHands) return;
  std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  if (!card) return;
  HandInterfaceBehaviour* view = GetInterface();
  bool held = !card->IsHeld();
  if (view != nullptr) {
    view->HideHandIndicator();
    // The view's answer replaces the flip computed above, which serves only when there is no view.
    held = view->ToggleHold(slot, *card);
  }
  if (held) {
    card->Hold();
  } else {
    card->Unhold();
  }
  // A false return means the bonus had no say and no sound was chosen there, so the plain hold
  // sound plays.
  if (!CheckHeldBonusCards(slot, held)) {
    if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->HoldCard();
  }
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) screen->CardClicked();
}

bool DelvoniHighHand::CheckHeldBonusCards(int cardIndex, bool held) {
  DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  if (dealer == nullptr || !dealer->BonusAvailableThisRound) return false;
  const bool valid = IsBonusHandValid();
  const std::optional<Card>& card = GetCard(cardIndex);
  const bool triggerJustHeld = held && card && card->GetValue() == dealer->BonusCardRank();
  // Until the first stacking, holding one more trigger card counts as progress and gets the hold
  // sound, not the warning.
  if (valid || (!dealer->BonusHandsStacked && triggerJustHeld)) {
    if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->HoldCard(true);
  } else {
    dealer->InvalidBonusHold();
  }
  // Runs for invalid holds too, so that breaking a hold hides the stack and disarms the draw.
  dealer->OnBonusHandsEnabled(valid);
  return true;
}

float DelvoniHighHand::GetYPos() {
  // Looked up once and kept for later calls.
  if (rect_ == nullptr) rect_ = &Engine::RectTransform::On(*gameObject());
  return rect_->anchoredPosition().y;
}

int DelvoniHighHand::ProspectiveWin(HandResultType result) const {
  // Every pay of this game is taken at the bet including the bonus: the bonus hands' stake is maximum plus bonus.
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(HandIndex) : 0;
  return GameStateManagerBehaviour::CollectWinnings(result, bet, HandIndex, true, true);
}

}  // namespace Poker::DelvoniHigh
