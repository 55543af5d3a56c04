/*
 * Draws one hand's bet box, win label colour and joker badge on top of the inherited view. Enable
 * and Disable switch the bet box between the hand's current stake and a grey 0, and SetCurrentBet
 * updates it in between. The badge is set from outside through SetWildIndicators and disappears
 * together with the win label. Scene references are checked before use, so a missing picture or
 * text is skipped.
 */
#include "poker/games/skarnet/SkarnetHandInterfaceBehaviour.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/skarnet/SkarnetSideCats.h"

namespace Poker::Skarnet {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
constexpr Engine::Color kIdleBetBox = Engine::Color::FromBytes(154, 154, 154, 255);
}  // namespace

void SkarnetHandInterfaceBehaviour::Disable() {
  if (Engine::Image* box = betIndicator.Get()) box->color = kIdleBetBox;
  if (Engine::Text* text = betIndicatorText.Get()) text->text = "0";
  BaseDisable();
}

// Disable wrote 0 into the box, so the stake, bonus included, is read again from the betting
// system; without one the text stays 0.
void SkarnetHandInterfaceBehaviour::Enable() {
  if (Engine::Image* box = betIndicator.Get()) box->color = Engine::Color::white();
  if (Engine::Text* text = betIndicatorText.Get()) {
    BettingSystem* bets = BettingSystem::GetInstance();
    text->text = std::to_string(bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : 0);
  }
  BaseEnable();
}

void SkarnetHandInterfaceBehaviour::SetCurrentBet(int bet) {
  // The bet is broadcast before this view updates itself, so listeners are told even if the hand
  // has no bet text.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (Engine::Text* text = betIndicatorText.Get()) text->text = std::to_string(bet);
}

// Colours the background here and leaves the label text to the parent class, whose result is
// returned.
std::string SkarnetHandInterfaceBehaviour::SetHandIndicatorLabel(HandResultType result) {
  if (Engine::Image* background = winIndicatorBG.Get()) background->color = SkarnetSideCatController::GetWinColour(result);
  return VornicNoSplitHandInterfaceBehaviour::SetHandIndicatorLabel(result);
}

void SkarnetHandInterfaceBehaviour::HideHandIndicator() {
  HideWildsIndicator();
  VornicNoSplitHandInterfaceBehaviour::HideHandIndicator();
}

void SkarnetHandInterfaceBehaviour::ShowProspectiveEvaluation(int pretendWinnings, int multiplier) {
  BaseShowProspectiveEvaluation(pretendWinnings, multiplier);
}

// The base version takes a single amount, so the multiplier is applied here: 25 with a multiplier
// of 3 is shown as 75.
void SkarnetHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int pretendWinnings, int multiplier) {
  HandInterfaceBehaviour::BaseShowProspectiveEvaluation(pretendWinnings * multiplier);
}

void SkarnetHandInterfaceBehaviour::SetWildIndicators(int wilds) {
  // A count outside 1 to 3 leaves the badge as it is; hiding it takes a call to
  // HideWildsIndicator.
  if (wilds < 1 || wilds > 3) return;
  Engine::Image* badge = wildsIndicator.Get();
  if (badge == nullptr) return;
  // Pictures start at one joker, so 2 jokers use entry 1. If the entry is missing, the badge keeps
  // its previous picture but still appears with the new count.
  if (static_cast<size_t>(wilds - 1) < wildsCardImages.size()) badge->sprite = wildsCardImages[static_cast<size_t>(wilds - 1)];
  if (Engine::Text* count = wildsIndicatorCount.Get()) count->text = wilds == 1 ? "1 JOKER" : std::to_string(wilds) + " JOKERS";
  badge->gameObject()->SetActive(true);
}

void SkarnetHandInterfaceBehaviour::HideWildsIndicator() {
  if (Engine::Image* badge = wildsIndicator.Get()) badge->gameObject()->SetActive(false);
}

}  // namespace Poker::Skarnet
