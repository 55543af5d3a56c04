#pragma once
// FennochAudioManager: the animal-bank game's sound manager: each animal's "appears", "grows" and "blows" clips,
// the register clips of the bank counters, the tunes of a blown bank and the lose-on-draw sound, each a one-shot
// on the manager's source. It is the scene's process-wide sound manager (the base registers it when it wakes).
// A list is drawn from uniformly with the app's generator; an empty list or clip plays nothing.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/games/fennoch/FennochAnimal.h"

namespace Poker::Fennoch {

class FennochAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  using Clips = std::vector<Engine::AudioClip>;

  // ---- set in the scene
  Engine::AudioClip loseSound;
  Clips fennochTunes;
  Engine::AudioClip cowAppears;
  Clips cowGrows, cowBlows;
  Engine::AudioClip goatAppears;
  Clips goatGrows, goatBlows;
  Engine::AudioClip sheepAppears;
  Clips sheepGrows, sheepBlows;
  Engine::AudioClip pigAppears;
  Clips pigGrows, pigBlows;
  Engine::AudioClip goldenPigAppears;
  Clips goldenPigGrows, goldenPigBlows;
  std::array<Engine::AudioClip, 5> registerUp;
  Engine::AudioClip registerDown;

  // The scene's sound manager when it is this game's; nullptr otherwise.
  static FennochAudioManager* GetInstance();

  // Any value outside the five animals plays the cow's clips.
  void PlayAnimalAppears(Animal animal);
  void PlayAnimalGrows(Animal animal);
  void PlayAnimalBlows(Animal animal);
  void PlayMultiplierDistributed();
  void PlayLoseOnDrawSound();
  void PlayRegisterUp(int multiplier);
  void PlayRegisterDown();

  // Which entry of registerUp a bank of that size plays: 2-4 (and the small sizes 1 and 5, which the brackets
  // leave out: a bank of 5 comes from three hands and a low pair) the first, 6-11 the second, 12-19 the third,
  // 20-27 the fourth, 28 and above the last.
  static int RegisterClipIndex(int multiplier);

 private:
  void PlayOneOf(const Clips& clips);
  const Clips& Grows(Animal animal) const;
  const Clips& Blows(Animal animal) const;
};

}  // namespace Poker::Fennoch
