/*
 * Ties a hand to the game's effects and to its win label: showing a card first clears the award
 * effects, and a preview request turns the hand's current result into a pay and passes it to the
 * hand's view.
 */
#include "poker/games/melquade/MelquadeHand.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/melquade/MelquadeAnimationManager.h"
#include "poker/games/melquade/MelquadeAudioManager.h"
#include "poker/games/melquade/MelquadeNoSplitHandInterfaceBehaviour.h"

namespace Poker::Melquade {

void MelquadeHand::ShowCard(int slot) {
  if (MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance()) animations->OnMultiplierAwardedAnimationComplete();
  if (MelquadeAudioManager* audio = MelquadeAudioManager::Instance()) audio->StopAllSounds();
  Hand::ShowCard(slot);
}

void MelquadeHand::UpdateHandIndicator(int multiplier) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  const HandResultType result = GetResult();
  const int pay = GameStateManagerBehaviour::CollectDealWinnings(result, bets->GetMaximumBetPerHand(true), true);
  // A result that pays nothing leaves the label as it was; no "8 x 0" is written.
  if (pay == 0) return;
  // With another kind of view, or none, the cast gives null and the label is skipped, but the line
  // below still logs.
  if (auto* view = dynamic_cast<MelquadeNoSplitHandInterfaceBehaviour*>(GetInterface())) {
    view->BaseShowProspectiveEvaluation(pay, multiplier);
  }
  Engine::Log::Info(ToString(result) + " : " + std::to_string(pay) + " + " + std::to_string(multiplier));
}

}  // namespace Poker::Melquade
