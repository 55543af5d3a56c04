/*
 * Drives one hand's bet box and win label. Enabling and disabling repaint the box, with the bet
 * read afresh from the betting system by hand index, while the preview writes the label and then
 * picks which indicator to show with it.
 */
#include "poker/games/melquade/MelquadeNoSplitHandInterfaceBehaviour.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/melquade/MelquadeBonusBoxManager.h"

namespace Poker::Melquade {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
constexpr Engine::Color kIdleBetBox = Engine::Color::FromBytes(154, 154, 154, 255);
}  // namespace

// The product is left unworked: 40 with 8 gives "8 x 40", not 320, while 40 with 1 or 0 gives
// plain "40".
std::string MelquadeNoSplitHandInterfaceBehaviour::OfferForm(int winnings, int multiplier) {
  return multiplier >= 2 ? std::to_string(multiplier) + " x " + std::to_string(winnings) : std::to_string(winnings);
}

void MelquadeNoSplitHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int pretendWinnings, int multiplier) {
  Engine::Text* label = winIndicatorLabel.Get();
  if (label == nullptr) return;
  label->text = OfferForm(pretendWinnings, multiplier);
  label->gameObject()->SetActive(true);
  BettingSystem* bets = BettingSystem::GetInstance();
  // A hand with a deal bet shows its deal indicator and hides the ordinary one, so the two don't
  // stand together; otherwise the inherited choice applies.
  if (dealHandIndicatorObject && bets != nullptr && bets->GetCurrentDealBet(GetHandIndex()) > 0) {
    dealHandIndicatorObject->gameObject()->SetActive(true);
    if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
  } else {
    ShowHandIndicator();
  }
}

void MelquadeNoSplitHandInterfaceBehaviour::HideHandIndicator() {
  VornicNoSplitHandInterfaceBehaviour::HideHandIndicator();
  if (MelquadeBonusBoxManager* box = MelquadeBonusBoxManager::Instance()) box->hasHandIndicatorBeenHiddenThisGame = true;
}

void MelquadeNoSplitHandInterfaceBehaviour::Disable() {
  if (Engine::Image* box = betIndicator.Get()) box->color = kIdleBetBox;
  // Only the display drops to 0; the stake in the betting system is untouched, which is why Enable
  // can read it back.
  if (Engine::Text* text = betIndicatorText.Get()) text->text = "0";
  BaseDisable();
}

void MelquadeNoSplitHandInterfaceBehaviour::Enable() {
  if (Engine::Image* box = betIndicator.Get()) box->color = Engine::Color::white();
  if (Engine::Text* text = betIndicatorText.Get()) {
    BettingSystem* bets = BettingSystem::GetInstance();
    text->text = std::to_string(bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : 0);
  }
  BaseEnable();
}

void MelquadeNoSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  // The broadcast goes out before this view's own text is written, and the text then takes the bet
  // exactly as passed, with no bonus added here.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (Engine::Text* text = betIndicatorText.Get()) text->text = std::to_string(bet);
}

}  // namespace Poker::Melquade
