#include "poker/games/ruddeval/RuddevalAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Poker::Ruddeval {

RuddevalAudioManager* RuddevalAudioManager::Instance() {
  return dynamic_cast<RuddevalAudioManager*>(AudioManagerBehaviour::Instance());
}

void RuddevalAudioManager::PlayClip(const Engine::AudioClip& clip) {
  Engine::AudioSource* source = Source2.Get();
  if (!clip || source == nullptr) return;
  source->clip = clip;
  source->Play();
}

void RuddevalAudioManager::PlayBonusHandHighlight(int clip) {
  if (clip >= 0 && clip < static_cast<int>(bonusHandHighlights.size())) {
    PlayClip(bonusHandHighlights[static_cast<size_t>(clip)]);
  }
}

void RuddevalAudioManager::PlayBonusRankHit() { PlayClip(bonusRankHit); }
void RuddevalAudioManager::PlayBonusRankHeld() { PlayClip(bonusRankHeld); }

}  // namespace Poker::Ruddeval
