/*
 * Turns a colour result into Nothing unless the bet-max state is on, passes the result to the base
 * hand, then sounds a losing hand outside the draw. Start caches the betting system that
 * ReceiveEvaluation reads.
 */
#include "poker/games/ombrisk/OmbriskHand.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"

namespace Poker::Ombrisk {

// Relies on the six colour values being contiguous in HandResultType, with the red royal flush
// first and the black flush last.
bool OmbriskHand::IsColourResult(HandResultType result) {
  const auto value = static_cast<int>(result);
  return value >= static_cast<int>(HandResultType::Ombrisk_RedRoyalFlush) &&
         value <= static_cast<int>(HandResultType::Ombrisk_BlackFlush);
}

void OmbriskHand::Start() {
  Hand::Start();
  bettingSystem = OmbriskBettingSystem::GetInstance();
}

void OmbriskHand::ReceiveEvaluation(HandResultType result) {
  // Looks again when Start has not run or found no betting system; if there is still none, a
  // colour result counts as Nothing.
  if (bettingSystem == nullptr) bettingSystem = OmbriskBettingSystem::GetInstance();
  if (IsColourResult(result) && (bettingSystem == nullptr || !bettingSystem->isCurrentlyBetMax))
    result = HandResultType::Nothing;
  Hand::ReceiveEvaluation(result);
  // The engine sounds a losing hand only on the draw; this game says so on the deal too.
  if (result != HandResultType::Nothing) return;
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr || GameStateManagerBehaviour::GetState() == GameStateType::Drawing) return;
  // HandIndex counts from 0: with two hands bet, hands 0 and 1 sound and hand 2 stays silent.
  if (HandIndex < dealer->GetHandsBet()) dealer->PlayWinSound(HandIndex, HandResultType::Nothing);
}

void OmbriskHand::PlayAllHeldWinSound(HandResultType result) {
  (void)result;
  if (OmbriskAudioManager* audio = OmbriskAudioManager::GetInstance()) audio->PlayDealtWinner();
}

}  // namespace Poker::Ombrisk
