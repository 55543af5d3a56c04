/*
 * Lets the base screen do its work, then adds the wheel bonus to the bet text, and passes
 * deal-button requests on only while the shared wheel is out of view.
 */
#include "poker/games/kordessa/KordessaPlayScreenInterface.h"

#include "poker/games/kordessa/KordessaSplitBettingSystem.h"
#include "poker/games/kordessa/KordessaWheel.h"

namespace Poker::Kordessa {

void KordessaPlayScreenInterface::SetTotalBet(const std::string& text) {
  PlayScreenInterfaceBehaviour::SetTotalBet(text);
  const KordessaSplitBettingSystem* bets = KordessaSplitBettingSystem::Instance();
  if (Engine::Text* label = betLabel.Get(); label != nullptr && bets != nullptr && bets->getBonusAmount() >= 1) {
    label->text += " + " + std::to_string(bets->getBonusAmount());
  }
}

bool KordessaPlayScreenInterface::isWheelVisible() const {
  const KordessaWheel* wheel = KordessaWheel::instance;
  // reEnableGui counts as out of view although the wheel is not yet offline, so a request to
  // enable the deal button in that state still reaches the base screen.
  return wheel != nullptr && wheel->state != KordessaWheel::State::offline &&
         wheel->state != KordessaWheel::State::reEnableGui;
}

void KordessaPlayScreenInterface::SetDealButtonEnabled(float ignored) {
  if (!isWheelVisible()) PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
}

void KordessaPlayScreenInterface::EnableDealButton(float ignored) {
  if (!isWheelVisible()) FendrixPlayScreen::EnableDealButton(ignored);
}

}  // namespace Poker::Kordessa
