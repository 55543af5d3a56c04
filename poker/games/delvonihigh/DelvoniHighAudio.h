#pragma once
// DelvoniHighAudio: the sticky trigger-card game's sound manager: the stack clips (one per hit of the round, the
// first for every stacked hand), the trigger, feature and award clips, the two hold clips, and a win sound per pay
// category in the order of the active paytable's standard rows. Every clip plays once on the main source; a clip
// left unset plays nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::DelvoniHigh {

class DelvoniHighAudio : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> stackClips;
  Engine::AudioClip featureTriggered_2Card, featureTriggered_3Card, featureActive, bonusAwarded, thirdCardAwarded,
      fourthCardAwarded, holdCard_bonusValid, holdCard_bonusInvalid;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static DelvoniHighAudio* Instance();

  void PlayEvalWinSound(HandResultType result) override;
  void PlayStack(int numHit);
  void PlayFeatureTriggered(int numDealt);
  void PlayFeatureActive();
  void PlayBonusAwarded();
  void PlayThirdCardAwarded();
  void PlayFourthCardAwarded();
  void HoldCard();
  void HoldCard(bool bonusValid);
  void PlayWarning();
};

}  // namespace Poker::DelvoniHigh
