#pragma once
// HalvoryAudioManager: the pay-multiplier games' sounds on top of the round's audio manager: the reveal's spin,
// settle, move and X clips, the bet and hands clips, the deal clips and one win clip per pay category. Every
// operation is static and does nothing when the scene's audio manager is not of this kind.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Games::Poker::Halvory {

class HalvoryAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  Engine::AudioClip MultiplySpinClip;
  Engine::AudioClip MultiplySpinHitClip;
  std::vector<Engine::AudioClip> BetPerHandClips;
  Engine::AudioClip HandsOneClip;
  Engine::AudioClip HandsOtherClip;
  Engine::AudioClip MultiplyMoveClip;
  Engine::AudioClip MultiplyXHitClip;
  Engine::AudioClip DealingClip;
  Engine::AudioClip TurboDealClip;
  std::vector<Engine::AudioClip> CategorySound;  // by the entry of ::Poker::CategoryWinSoundEntry

  static HalvoryAudioManager* HalvoryInstance();

  // Fills every clip above with the family's own sounds; each game of the family adds its extras after.
  void LoadClips();

  static void PlayMultiplySpin();
  static void PlayMultiplyHit();
  static void PlayBetPerHand(int bet);
  static void PlaySelectHands(int hands);
  static void PlayMultiplyMoveClip();
  static void PlayMultiplyXHitClip();
  static void PlayDealing();
  static void PlayTurboDeal();
  static void PlayWinSoundFromResult(::Poker::HandResultType result);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Games::Poker::Halvory
