#include "poker/games/lutteram/LutteramBettingSystemInterface.h"

#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Lutteram {

bool LutteramBettingSystemInterface::TestBetButtons() {
  Engine::Button* selectHands = selectHandsButton.Get();
  const bool wasUsable = Usable(selectHands);
  const bool dealable = BasicBetHandBettingSystemInterfaceBehaviour::TestBetButtons();
  // With a credit or more the button is left as it was.
  if (GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDeal && CountedCredits() >= 1) {
    SetUsable(selectHands, wasUsable);
  }
  return dealable;
}

}  // namespace Poker::Lutteram
