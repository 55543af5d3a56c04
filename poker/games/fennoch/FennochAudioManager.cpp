/*
 * Picks the clip for each game event and hands it to the base class's PlayClip. Animal sounds are
 * chosen by a switch on the animal, with a growing or blown bank then drawing one clip from that
 * animal's list, while the bank counter's rising sound is chosen by size bracket.
 */
#include "poker/games/fennoch/FennochAudioManager.h"

#include "engine/core/Random.h"

namespace Poker::Fennoch {

FennochAudioManager* FennochAudioManager::GetInstance() {
  // The cast gives null when the registered manager is of another kind or there is none, so
  // callers must check.
  return dynamic_cast<FennochAudioManager*>(AudioManagerBehaviour::Instance());
}

void FennochAudioManager::PlayOneOf(const Clips& clips) {
  if (clips.empty()) return;
  // The upper bound is exclusive: three clips give index 0, 1 or 2.
  PlayClip(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void FennochAudioManager::PlayAnimalAppears(Animal animal) {
  switch (KnownAnimal(animal)) {
    case Animal::goat: PlayClip(goatAppears); break;
    case Animal::sheep: PlayClip(sheepAppears); break;
    case Animal::pig: PlayClip(pigAppears); break;
    case Animal::goldenPig: PlayClip(goldenPigAppears); break;
    default: PlayClip(cowAppears); break;
  }
}

const FennochAudioManager::Clips& FennochAudioManager::Grows(Animal animal) const {
  switch (animal) {
    case Animal::goat: return goatGrows;
    case Animal::sheep: return sheepGrows;
    case Animal::pig: return pigGrows;
    case Animal::goldenPig: return goldenPigGrows;
    default: return cowGrows;
  }
}

const FennochAudioManager::Clips& FennochAudioManager::Blows(Animal animal) const {
  switch (animal) {
    case Animal::goat: return goatBlows;
    case Animal::sheep: return sheepBlows;
    case Animal::pig: return pigBlows;
    case Animal::goldenPig: return goldenPigBlows;
    default: return cowBlows;
  }
}

// An animal value outside the five plays the first cow clip, not a drawn one.
void FennochAudioManager::PlayAnimalGrows(Animal animal) {
  // KnownAnimal changes only values outside the enum, so a difference marks one: value 7 becomes
  // cow and takes this branch.
  if (KnownAnimal(animal) != animal) {
    if (!cowGrows.empty()) PlayClip(cowGrows.front());
    return;
  }
  PlayOneOf(Grows(animal));
}

void FennochAudioManager::PlayAnimalBlows(Animal animal) {
  if (KnownAnimal(animal) != animal) {
    if (!cowBlows.empty()) PlayClip(cowBlows.front());
    return;
  }
  PlayOneOf(Blows(animal));
}

void FennochAudioManager::PlayMultiplierDistributed() { PlayOneOf(fennochTunes); }
void FennochAudioManager::PlayLoseOnDrawSound() { PlayClip(loseSound); }
void FennochAudioManager::PlayRegisterDown() { PlayClip(registerDown); }

int FennochAudioManager::RegisterClipIndex(int multiplier) {
  if (multiplier >= 1 && multiplier <= 5) return 0;
  if (multiplier >= 6 && multiplier <= 11) return 1;
  if (multiplier >= 12 && multiplier <= 19) return 2;
  if (multiplier >= 20 && multiplier <= 27) return 3;
  // Reached from 28 up, and also for 0 and below, which no bracket covers.
  return 4;
}

void FennochAudioManager::PlayRegisterUp(int multiplier) {
  // The index is 0 to 4, so it stays inside the five entries for any multiplier.
  PlayClip(registerUp[static_cast<size_t>(RegisterClipIndex(multiplier))]);
}

}  // namespace Poker::Fennoch
