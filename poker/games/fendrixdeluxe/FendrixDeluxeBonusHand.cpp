/*
 * Sorts a hand's result by its number: past the dealer's main hands it goes to the bonus round,
 * otherwise it takes the plain hand's path. Dealing a given card first makes sure the hand has
 * slots to deal into.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusHand.h"

#include "engine/core/Log.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"

namespace Poker::FendrixDeluxe {

void FendrixDeluxeBonusHand::ReceiveEvaluation(HandResultType result) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int mainHands = dealer != nullptr ? static_cast<int>(dealer->Hands.size()) : 0;
  // With 3 main hands, 0 to 2 are plain and 3 is the first bonus hand. Without a dealer the count
  // is 0, so 0 is already a bonus number.
  if (HandIndex > mainHands - 1) {
    ReceiveBonusEvaluation(result);
    return;
  }
  Hand::ReceiveEvaluation(result);
}

void FendrixDeluxeBonusHand::ReceiveBonusEvaluation(HandResultType result) {
  Result = result;
  Winnings = 0;
  HandInterfaceBehaviour* view = GetInterface();
  if (result == HandResultType::Nothing) {
    if (view != nullptr) view->ShowNoWinnings();
    return;
  }
  if (FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance()) game->OnEvalReceived(result);
  if (view != nullptr) view->ShowFinalEvaluation(result);
}

Card FendrixDeluxeBonusHand::DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  if (!CardsInitialized) {
    // A hand of a panel never shown before has not started: its slots are made here.
    Engine::Log::Info("Cards Length is ", 0, " on Hand ", gameObject()->name());
    // The flag goes up together with the clearing, so the second card dealt does not wipe the
    // first.
    Cards = {};
    CardsInitialized = true;
  }
  return Hand::DealSpecific(slot, card, instant, draw, skipSound);
}

}  // namespace Poker::FendrixDeluxe
