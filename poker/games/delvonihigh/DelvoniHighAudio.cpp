/*
 * Chooses a clip for each game event and hands it to the inherited PlayClip; only the win sounds
 * depend on the active paytable.
 */
#include "poker/games/delvonihigh/DelvoniHighAudio.h"

#include <algorithm>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::DelvoniHigh {

DelvoniHighAudio* DelvoniHighAudio::Instance() { return dynamic_cast<DelvoniHighAudio*>(AudioManagerBehaviour::Instance()); }

void DelvoniHighAudio::PlayEvalWinSound(HandResultType result) {
  if (result == HandResultType::Nothing) return PlayEvalNoWinSound();
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return;
  // The row's position doubles as the clip index: a result in the third standard row plays
  // evalWinSounds[2]. A result without a row gives rows.size(), which the bound check drops as
  // long as there are no more clips than rows.
  const std::vector<PaytableValue>& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  const auto row = std::ranges::find(rows, result, &PaytableValue::eval);
  const size_t i = static_cast<size_t>(row - rows.begin());
  if (i < evalWinSounds.size()) PlayClip(evalWinSounds[i]);
}

void DelvoniHighAudio::PlayStack(int numHit) {
  // Hits count from 1, so hit 1 plays stackClips[0]; with four clips, hit 5 plays nothing.
  if (numHit >= 1 && numHit <= static_cast<int>(stackClips.size())) PlayClip(stackClips[static_cast<size_t>(numHit - 1)]);
}

void DelvoniHighAudio::PlayFeatureTriggered(int numDealt) {
  // Every count other than 2 takes the three-card clip.
  PlayClip(numDealt == 2 ? featureTriggered_2Card : featureTriggered_3Card);
}

void DelvoniHighAudio::PlayFeatureActive() { PlayClip(featureActive); }
void DelvoniHighAudio::PlayBonusAwarded() { PlayClip(bonusAwarded); }
void DelvoniHighAudio::PlayThirdCardAwarded() { PlayClip(thirdCardAwarded); }
void DelvoniHighAudio::PlayFourthCardAwarded() { PlayClip(fourthCardAwarded); }
void DelvoniHighAudio::HoldCard() { PlayClip(holdCard_bonusValid); }
void DelvoniHighAudio::HoldCard(bool bonusValid) { PlayClip(bonusValid ? holdCard_bonusValid : holdCard_bonusInvalid); }
void DelvoniHighAudio::PlayWarning() { PlayClip(holdCard_bonusInvalid); }

}  // namespace Poker::DelvoniHigh
