#pragma once
// OmbriskAudioManager: the colour game's sound manager. Beside the main source it keeps a win source of its own,
// on which the category win clips and the dealt-winner clip play; the dealing system and the play screen wait for
// it to fall silent (they poll preRollupSoundsPlaying: no notice comes when a clip ends). It also plays the rising
// bet clips of the bet ladder and the lose clip. Two other families derive their sound managers from it and
// override BetUp and PlayWinSoundFromResult.
//
// categorySounds slots (slot 7 is not used): 0 royal flush; 1 straight flush; 2 four deuces, four with an ace
// kicker; 3 five of a kind, four with a 2-4 kicker, five deuces; 4 four aces; 5 four 2s-4s; 6 four deuces with an
// ace, four 5s-Ks, four of a kind; 8 full house; 9 flush; 10 straight; 11 five aces, three of a kind; 12 two pair;
// 13 jacks or better; 14 both colour royals; 15 both colour straight flushes; 16 both colour flushes. Any other
// result: loseSound with playLoseSoundOnNoWin, else slot 5. An empty slot plays nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ombrisk {

class OmbriskAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  static constexpr int kCategorySlots = 17;

  // ---- set in the scene
  std::vector<Engine::AudioClip> categorySounds;  // kCategorySlots entries
  std::vector<Engine::AudioClip> betSounds;       // one per step of the bet ladder (betIndex)
  Engine::AudioClip loseSound;
  Engine::Ref<Engine::AudioSource> winSource;
  bool playLoseSoundOnNoWin = false;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static OmbriskAudioManager* GetInstance();
  // The slot of a result, -1 for the fallback.
  static int CategorySlot(HandResultType result);

  // The base's volume on every source, then the win source at the main source's.
  void SetActualVolume(int level) override;

  // ---- own virtual operations, in slot order
  virtual void BetUp(int betStep);
  virtual void PlayWinSoundFromResult(HandResultType result);

  void BetMax();
  void PlayDealtWinner();
  void PlayLoseSound();
  bool preRollupSoundsPlaying() const;
  bool isPlayingWinSound() const { return preRollupSoundsPlaying(); }

 protected:
  void PlayOnWinSource(const Engine::AudioClip& clip);
};

}  // namespace Poker::Ombrisk
