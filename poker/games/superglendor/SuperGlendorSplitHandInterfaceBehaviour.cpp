/*
 * Shows one hand's bet chip and win, with a special look for a bonus four of a kind. SetCurrentBet
 * passes the base coins to the base class and asks the betting system for the figure on the chip.
 * Both result methods let the base class draw first and then go through ShowBonusLook.
 */
#include "poker/games/superglendor/SuperGlendorSplitHandInterfaceBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::SuperGlendor {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void SuperGlendorSplitHandInterfaceBehaviour::Start() {
  StandardNoSplitHandInterfaceBehaviour::Start();
  SetManager(DealingSystem::GetInstance());
  // Hidden until a result calls for it.
  if (Engine::Image* back = bonusBackground.Get()) back->gameObject()->SetActive(false);
}

void SuperGlendorSplitHandInterfaceBehaviour::SetChipTouchable(bool touchable) {
  Engine::Image* chip = betIndicator.Get();
  if (chip == nullptr) return;
  if (auto* button = chip->gameObject()->GetComponent<Engine::Button>()) button->interactable = touchable;
}

void SuperGlendorSplitHandInterfaceBehaviour::Enable() {
  StandardNoSplitHandInterfaceBehaviour::Enable();
  // A placeholder for a hand just enabled; SetCurrentBet replaces it with the real bet.
  if (betIndicatorText) betIndicatorText->text = "1";
  SetChipTouchable(true);
}

void SuperGlendorSplitHandInterfaceBehaviour::Disable() {
  StandardNoSplitHandInterfaceBehaviour::Disable();
  if (betIndicatorText) betIndicatorText->text = "0";
  SetChipTouchable(false);
}

// For a hand on 5 coins plus the bonus coin, bet is 5 and the chip reads 6. Without a betting
// system the chip reads "0", whatever the bet.
void SuperGlendorSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (!betIndicatorText) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bet > 0 && bets != nullptr) {
    betIndicatorText->text = std::to_string(bets->GetCurrentBetIncludingBonus(GetHandIndex()));
    SetChipTouchable(true);
  } else {
    betIndicatorText->text = "0";
    SetChipTouchable(false);
  }
}

bool SuperGlendorSplitHandInterfaceBehaviour::IsBonusLook(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->GetCurrentBetIncludingBonus(GetHandIndex()) == BonusManager::kBonusBet &&
         BonusManager::IsFourOfAKind(result);
}

// Sets the background and the label colour both ways, so a plain result also undoes the bonus look
// left by an earlier one.
void SuperGlendorSplitHandInterfaceBehaviour::ShowBonusLook(HandResultType result) {
  const bool bonus = IsBonusLook(result);
  if (Engine::Image* back = bonusBackground.Get()) back->gameObject()->SetActive(bonus);
  if (winIndicatorLabel) winIndicatorLabel->color = bonus ? bonusLabelColor : plainLabelColor;
}

void SuperGlendorSplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  StandardNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
  ShowBonusLook(result);
}

void SuperGlendorSplitHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  StandardNoSplitHandInterfaceBehaviour::ShowWinnings(result, amount);
  ShowBonusLook(result);
}

}  // namespace Poker::SuperGlendor
