/*
 * Shows a hand's result with the pay already multiplied and the indicator coloured by its rank,
 * and plays the closing sound. The multiplier is fetched from the dealing system each time a pay
 * is shown, so a label written before a multiplier is applied keeps its old number until it is
 * written again.
 */
#include "poker/games/halvorywheel/HalvoryWheelHandInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryWheelColours.h"

namespace Poker::HalvoryWheel {

// A pay of 25 on a hand with multiplier 4 gives 100; without a dealing system the pay is returned
// as it is.
int HalvoryWheelHandInterface::Multiplied(int pay) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? pay * dealer->GetHandMultiplier(GetHandIndex()) : pay;
}

std::vector<Engine::Image*> HalvoryWheelHandInterface::Cards() const {
  std::vector<Engine::Image*> cards;
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    Engine::Button* b = button.Get();
    // A missing button adds a null entry rather than being skipped, so positions in the list still
    // match cardButtons. Callers must check each entry.
    cards.push_back(b != nullptr ? b->gameObject()->GetComponent<Engine::Image>() : nullptr);
  }
  return cards;
}

void HalvoryWheelHandInterface::BaseShowProspectiveEvaluation(int pay) {
  if (Engine::Text* label = winIndicatorLabel.Get()) {
    label->text = std::to_string(Multiplied(pay));
    // The label is also switched on here, while SetWinningIndicator only changes its text.
    label->gameObject()->SetActive(true);
  }
  ShowHandIndicator();
}

void HalvoryWheelHandInterface::SetWinningIndicator(int pay) {
  if (Engine::Text* label = winIndicatorLabel.Get()) label->text = std::to_string(Multiplied(pay));
  ShowHandIndicator();
}

void HalvoryWheelHandInterface::ColourIndicator(HandResultType result) {
  Engine::Button* indicator = handIndicatorObject.Get();
  Engine::Image* image = indicator != nullptr ? indicator->gameObject()->GetComponent<Engine::Image>() : nullptr;
  if (image != nullptr) image->color = Games::Poker::Halvory::HalvoryWheelColours::GetColour(result);
}

void HalvoryWheelHandInterface::ShowStandardEvaluation(HandResultType result) {
  // The base runs first, so the colour set here is the one that remains.
  StandardNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
  ColourIndicator(result);
}

void HalvoryWheelHandInterface::ShowFinalEvaluation(HandResultType result) {
  StandardNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  ColourIndicator(result);
  // Turbo speed skips only the sounds; the result and its colour are already in place.
  if (GameStateManagerBehaviour::IsTurboSpeed()) return;
  if (result == HandResultType::Nothing) {
    Common::Core::Audio::AudioManagerBehaviour::PlayMissSound();
  } else {
    Games::Poker::Halvory::HalvoryAudioManager::PlayWinSoundFromResult(result);
  }
}

}  // namespace Poker::HalvoryWheel
