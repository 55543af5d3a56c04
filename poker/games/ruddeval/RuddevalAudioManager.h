#pragma once
// RuddevalAudioManager: the stacked-bonus game's sound manager: a highlight clip per lit bonus hand (the last for
// the round's last hand), and the sticky hit and held clips. A clip left unset plays nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Ruddeval {

class RuddevalAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> bonusHandHighlights;
  Engine::AudioClip bonusRankHit, bonusRankHeld;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static RuddevalAudioManager* Instance();
  void PlayBonusHandHighlight(int clip);
  void PlayBonusRankHit();
  void PlayBonusRankHeld();

 private:
  void PlayClip(const Engine::AudioClip& clip);
};

}  // namespace Poker::Ruddeval
