/*
 * Turns a hand's result into a clip index and plays that clip, with separate sources for the
 * category clips, the all-held clip and the queue, so that one need not cut off another. Play
 * starts the first two and stays silent when the source or the clip is missing. Update takes clips
 * from the front of nextSound, at most one a call, and nextTime paces them.
 */
#include "poker/games/superglendor/SuperGlendorAudioManager.h"

#include "engine/core/Time.h"

namespace Poker::SuperGlendor {

namespace {
using R = HandResultType;

void Play(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}
}  // namespace

// The cast gives nullptr both when there is no instance and when the instance is of another class,
// so callers need only one test.
SuperGlendorAudioManager* SuperGlendorAudioManager::Get() { return dynamic_cast<SuperGlendorAudioManager*>(Instance()); }

int SuperGlendorAudioManager::CategoryIndex(HandResultType result) {
  switch (result) {
    case R::FourTwoPlusAce: return 0;
    case R::FiveK: return 1;
    case R::FourW:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FiveDeuces: return 3;
    case R::RoyalFlush_Wild:
    case R::StraightFlush:
    case R::FourOfAKind_Aces: return 4;
    case R::FourOfAKind_234Kicker: return 5;
    case R::FourOfAKind_5ThruK: return 6;
    case R::FourOfAKind_234:
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::FiveOfAKind_Aces:
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    case R::Nothing: return kLoser;
    default: return kSilent;
  }
}

void SuperGlendorAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  // Read after the base has handled the change; without a Source, currentVolume stands in.
  const float volume = Source ? Source->volume : currentVolume;
  if (allHeldSource) allHeldSource->SetVolume(volume);
  if (winSource) winSource->SetVolume(volume);
}

void SuperGlendorAudioManager::PlayCategoryClip(int index) {
  // Both negative codes must be dealt with before the cast to size_t below, which would turn them
  // into huge indexes.
  if (index == kSilent) return;
  Play(winSource.Get(), index == kLoser ? loserSound : categorySounds[static_cast<size_t>(index)]);
}

void SuperGlendorAudioManager::PlayWinSoundFromResult(HandResultType result) { PlayCategoryClip(CategoryIndex(result)); }

void SuperGlendorAudioManager::PlayAllHeldDealtWin() { Play(allHeldSource.Get(), allHeldDealtWin); }

bool SuperGlendorAudioManager::isPlayingAllHeldDealtWin() const {
  const Engine::AudioSource* source = allHeldSource.Get();
  return source != nullptr && source->isPlaying();
}

void SuperGlendorAudioManager::Update() {
  if (nextSound.empty()) return;
  Engine::AudioSource* source = Source2.Get();
  const float now = Engine::Time::time();
  // Waits only while Source2 sounds and the pace has not run out. After a clip at 10.0 s nextTime
  // is 10.4: at 10.2 a sounding source holds the queue, a silent one takes the next clip at once.
  if (source != nullptr && source->isPlaying() && now < nextTime) return;
  // Queued clips overlap whatever Source2 still plays, so they never wait longer than the queue's pace.
  if (source != nullptr && nextSound.front()) source->PlayOneShot(nextSound.front());
  // The entry goes even when nothing could play it, so an empty clip cannot block those behind it.
  nextSound.erase(nextSound.begin());
  nextTime = now + kQueueSeconds;
}

}  // namespace Poker::SuperGlendor
