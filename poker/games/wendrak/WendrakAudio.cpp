/*
 * Plays the extra-card and win clips through one shared source, so starting a clip replaces the
 * one before it, and adds one bonus test to the evaluator.
 */
#include "poker/games/wendrak/WendrakAudio.h"

namespace Poker::Wendrak {

WendrakAudio* WendrakAudio::Instance() { return dynamic_cast<WendrakAudio*>(AudioManagerBehaviour::Instance()); }

void WendrakAudio::PlayOnBonusSource(const Engine::AudioClip& clip) {
  Engine::AudioSource* source = bonusSource.Get();
  if (source == nullptr) return;
  source->clip = clip;
  source->Play();
}

void WendrakAudio::SpreadBonusCards() { PlayOnBonusSource(spreadBonusCards); }
void WendrakAudio::DealBonusCard() { PlayOnBonusSource(dealBonusCard); }
void WendrakAudio::FlipBonusCard() { PlayOnBonusSource(flipBonusCardBack); }
void WendrakAudio::ReturnPackToDeck() { PlayOnBonusSource(returnBonusToDeck); }
void WendrakAudio::PlayBonusWin() { PlayOnBonusSource(bonusWin); }
void WendrakAudio::PlayDealtWinAllHeld() { PlayOnBonusSource(DealWinSound); }

// The source may be playing another of the bonus clips, so the clip's name is compared as well.
bool WendrakAudio::IsPlayingDealtWin() const {
  const Engine::AudioSource* source = bonusSource.Get();
  return source != nullptr && source->isPlaying() && source->clip.name == DealWinSound.name;
}

// bonusSource is declared in this class, not in the base, so the volume has to be passed on to it
// here.
void WendrakAudio::OnVolumeChanged() {
  OmbriskAudioManager::OnVolumeChanged();
  if (Engine::AudioSource* source = bonusSource.Get()) source->volume = currentVolume;
}

bool WendrakEvalManager::EvaluateBonusHand_FourToRoyalFlush(const EvaluationHand& hand) {
  return Evaluate(hand.GetCards(), hand.GetWildcards(), 83);
}

}  // namespace Poker::Wendrak
