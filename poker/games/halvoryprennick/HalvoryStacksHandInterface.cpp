/*
 * Shows a hand's wins, result and bet. Amounts arrive without the multiplier and are multiplied
 * here, just before they become text, while the multiplier itself is read from the dealer at each
 * call. Both evaluation displays run the engine's version first and then colour the indicator by
 * result.
 */
#include "poker/games/halvoryprennick/HalvoryStacksHandInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryWheelColours.h"

namespace Poker::HalvoryPrennick {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

int HalvoryStacksHandInterface::Multiplier() {
  // The view's own Manager comes before the global dealer; with neither, amounts are shown times
  // 1.
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

void HalvoryStacksHandInterface::BaseShowProspectiveEvaluation(int winnings) {
  if (Engine::Text* label = winIndicatorLabel.Get()) {
    // A win of 25 on a hand with multiplier 4 reads 100. Only the text is multiplied, so callers
    // must not pass an amount that already includes the multiplier.
    label->text = std::to_string(winnings * Multiplier());
    label->gameObject()->SetActive(true);
  }
  ShowHandIndicator();
}

void HalvoryStacksHandInterface::SetWinningIndicator(int winnings) {
  // Unlike the prospective display, this does not switch the label's object on.
  if (Engine::Text* label = winIndicatorLabel.Get()) label->text = std::to_string(winnings * Multiplier());
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->gameObject()->SetActive(true);
}

void HalvoryStacksHandInterface::ShowStandardEvaluation(HandResultType eval) {
  StandardNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(eval);
  // Set after the base call so that this colour is the one that stays.
  SetHandIndicatorColour(eval);
}

void HalvoryStacksHandInterface::ShowFinalEvaluation(HandResultType eval) {
  StandardNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(eval);
  SetHandIndicatorColour(eval);
  // Turbo leaves here with the result and colour already shown; only the sound is skipped.
  if (GameStateManagerBehaviour::IsTurboSpeed()) return;
  if (eval == HandResultType::Nothing) {
    Common::Core::Audio::AudioManagerBehaviour::PlayMissSound();
  } else {
    Games::Poker::Halvory::HalvoryAudioManager::PlayWinSoundFromResult(eval);
  }
}

void HalvoryStacksHandInterface::SetCurrentBet(int bet) {
  // Listeners get the bet as passed in, without the bonus bet.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  StandardNoSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (Engine::Text* text = betIndicatorText.Get(); text != nullptr && bets != nullptr) {
    // Written after the base call, so the amount including the bonus bet is what remains on the
    // chip.
    text->text = std::to_string(bets->GetCurrentBetIncludingBonus(GetHandIndex()));
  }
}

void HalvoryStacksHandInterface::SetHandIndicatorColour(HandResultType eval) {
  const Engine::Color colour = Games::Poker::Halvory::HalvoryWheelColours::GetColour(eval);
  Engine::Button* indicator = handIndicatorObject.Get();
  // The indicator's image takes the colour if there is one; the name label is coloured only in its
  // absence.
  if (auto* image = indicator != nullptr ? indicator->gameObject()->GetComponent<Engine::Image>() : nullptr) {
    image->color = colour;
  } else if (Engine::Text* name = handIndicatorLabel.Get()) {
    name->color = colour;
  }
}

}  // namespace Poker::HalvoryPrennick
