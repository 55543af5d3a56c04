#pragma once
// NoxabelAudioManager: the face-card game's sound manager, the colour game's with a clip for every face-card win,
// a source of its own for the dealt-winner clip (the draw of a whole-held winner waits for it) and bet clips
// ordered by the table size: betSounds holds 16 clips, slots 0 to 13 for the base-bet ladder and 14, 15 for the
// two bonus levels, and each table size reads its ladder's steps through its own order.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"

namespace Poker::Noxabel {

class NoxabelAudioManager : public Ombrisk::OmbriskAudioManager {
 public:
  // ---- set in the scene
  Engine::AudioClip bonusWin;
  Engine::Ref<Engine::AudioSource> dealtWinSource;
  std::vector<int> betSoundSortOrders_3{0, 1, 2, 3, 4, 5, 6, 14, 15};
  std::vector<int> betSoundSortOrders_5{0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15};
  std::vector<int> betSoundSortOrders_10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

  static NoxabelAudioManager* Instance();

  // The base's volumes, then the dealt-win source at the current volume.
  void SetActualVolume(int level) override;
  // The clip slot of the ladder step on the dealing system's table size (3, 5 or 10 hands; -1 for any other size
  // or a step beyond the ladder).
  int BetSoundSlot(int step) const;
  void BetUp(int betStep) override;
  void PlayWinSoundFromResult(HandResultType result) override;

  void PlayDealtWinAllHeld();
  bool IsPlayingDealtWin() const;
};

}  // namespace Poker::Noxabel
