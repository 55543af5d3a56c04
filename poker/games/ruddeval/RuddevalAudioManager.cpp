/*
 * Plays each clip through PlayOn, which makes it the source's current clip and starts that source;
 * the lightning's two clips go to different sources so that they can sound together.
 */
#include "poker/games/ruddeval/RuddevalAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::Ruddeval {

RuddevalAudioManager* RuddevalAudioManager::Instance() {
  return dynamic_cast<RuddevalAudioManager*>(AudioManagerBehaviour::Instance());
}

void RuddevalAudioManager::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (!clip || source == nullptr) return;
  source->clip = clip;
  source->Play();
}

void RuddevalAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  Engine::AudioSource* main = Source.Get();
  // The base call has to come first, because the bonus source copies the volume that call leaves
  // on the main source.
  if (Engine::AudioSource* bonus = BonusSource.Get(); bonus != nullptr && main != nullptr) bonus->SetVolume(main->volume);
}

void RuddevalAudioManager::PlayBonusHandHighlight(int index) {
  // An index outside the list is silent, including the -1 that HighlightClipFor gives when it has
  // no clips.
  if (index >= 0 && index < bonusHandSoundLength()) PlayOn(BonusSource.Get(), bonusHandHighlights[static_cast<size_t>(index)]);
}

void RuddevalAudioManager::PlayLightningEffects() {
  if (!lightningBoom || !lightningFizzle) return;
  PlayOn(BonusSource.Get(), lightningBoom);
  PlayOn(Source2.Get(), lightningFizzle);
}

void RuddevalAudioManager::PlayBonusRankHit() { PlayOn(BonusSource.Get(), bonusRankHit); }
void RuddevalAudioManager::PlayBonusRankHeld() { PlayOn(Source2.Get(), bonusRankHeld); }
void RuddevalAudioManager::PlayPlayStickyHandWarning() { PlayOn(BonusSource.Get(), stickyHandWarning); }

}  // namespace Poker::Ruddeval
