#pragma once
// ErivastAudioManager: the royal hunt's own sounds beside the engine's: a trumpet for each count of chosen-suit
// royal cards (a second trumpet waits for the first), the cheering crowd during the roll-up of a round with a
// bonus royal flush, one clip per pay category, the all-held clip, the bet-step clips, the window-move clip and
// the knights' clips (found by the knight state's name). Clips and sources are scene data; a category without a
// clip plays nothing.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Erivast {

class ErivastAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::array<Engine::AudioClip, 4> trumpets;  // 2, 3, 4 and 5 royal cards of the chosen suit
  Engine::AudioClip bonusHandsMove;
  std::vector<Engine::AudioClip> knightSync;
  std::vector<Engine::AudioClip> betSounds;
  std::vector<Engine::AudioClip> categorySounds;
  Engine::AudioClip looseSound;
  Engine::AudioClip dealtWinAllHeld;
  Engine::Ref<Engine::AudioSource> trumpetSource, cheeringSource, allHeldSource, knightSource;

  // The scene's manager when it is this game's, else nullptr.
  static ErivastAudioManager* GetInstance();

  void SetActualVolume(int level) override;
  void BetUp(int step);
  static void PlayLooseSound();
  Engine::Routine PlayCheeringSound(float duration);
  void StartCheering(float duration);
  void StopCheering();
  void PlayRFCardsDealtSound(int count);
  void PlayBonusHandsMoveSound();
  void PlayKnightSync(const std::string& state);
  static void PlayWinSoundFromResult(HandResultType result);
  void PlayDealtWinAllHeld();
  bool IsAllHeldPlaying() const;

  // The index into categorySounds of a result in a game of that type; -1 for a result without a clip.
  static int CategoryIndex(GameType type, HandResultType result);

 private:
  Engine::Routine WaitAndPlayRFCardsDealtSound(int count);
  Engine::RoutineHandle cheering_;
};

}  // namespace Poker::Erivast
