/*
 * Puts the hand's multiplier into the amounts a hand view shows and broadcasts results, with the
 * hand's index, for the win indicator. The standard, final and winnings overrides broadcast first
 * and then let the base view draw. A prospective pay is multiplied on its way into the base call,
 * while the final pay is written over the label after it.
 */
#include "poker/games/halvory/HalvoryNoSplitHandInterface.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryWheelColours.h"

namespace Games::Poker::Halvory {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

int HalvoryNoSplitHandInterface::Multiplied(int pay) {
  const ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  // Without a bet model, a dealer or the permission for per-hand multipliers, the pay comes back
  // plain.
  if (bets == nullptr || dealer == nullptr || !bets->bPermitPerHandMultipliers) return pay;
  const int m = dealer->GetHandMultiplier(GetHandIndex());
  // A multiplier of 0 or 1 leaves the pay alone, so 0 cannot wipe it out: 15 stays 15 at 0 and
  // becomes 60 at 4.
  return m > 1 ? pay * m : pay;
}

// The image takes the colour when both are set; the name label is coloured only when there is no
// image.
void HalvoryNoSplitHandInterface::SetHandIndicatorColor(::Poker::HandResultType result) {
  const Engine::Color colour = HalvoryWheelColours::GetColour(result);
  if (Engine::Image* indicator = HandIndicator.Get()) {
    indicator->color = colour;
  } else if (Engine::Text* name = handIndicatorLabel.Get()) {
    name->color = colour;
  }
}

void HalvoryNoSplitHandInterface::ShowStandardEvaluation(::Poker::HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(::Poker::HandResultInfo(result, GetHandIndex()));
  StandardNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
}

void HalvoryNoSplitHandInterface::ShowProspectiveEvaluation(int pay) {
  StandardNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(Multiplied(pay));
}

void HalvoryNoSplitHandInterface::ShowFinalEvaluation(::Poker::HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(::Poker::HandResultInfo(result, GetHandIndex()));
  StandardNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  // Read after the base call; a hand that wins nothing stops here, with neither a multiplied
  // amount nor a clip.
  if (Winnings <= 0) return;
  if (Engine::Text* win = winIndicatorLabel.Get()) win->text = std::to_string(Multiplied(Winnings));
  if (PlaysCategoryClip()) HalvoryAudioManager::PlayWinSoundFromResult(result);
}

bool HalvoryNoSplitHandInterface::PlaysCategoryClip() { return !::Poker::GameStateManagerBehaviour::IsTurboSpeed(); }

void HalvoryNoSplitHandInterface::ShowWinnings(::Poker::HandResultType result, int pay) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(::Poker::HandResultInfo(result, GetHandIndex()));
  StandardNoSplitHandInterfaceBehaviour::ShowWinnings(result, pay);  // the pay comes multiplied already
}

}  // namespace Games::Poker::Halvory
