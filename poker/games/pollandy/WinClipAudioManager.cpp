/*
 * Chooses and plays the win clips. A result is mapped to a group, the group to a clip, and the
 * clip goes to winSource, whose playing state the dealing system polls; the dealt-winner clip goes
 * to Source instead.
 */
#include "poker/games/pollandy/WinClipAudioManager.h"

#include "engine/core/Log.h"

namespace Poker::Pollandy {

namespace {
using R = HandResultType;
}  // namespace

WinClipAudioManager* WinClipAudioManager::GetWinClipInstance() {
  return dynamic_cast<WinClipAudioManager*>(AudioManagerBehaviour::Instance());
}

// No result maps to group 5. Results outside the list give -1, which CategoryClip accepts.
int WinClipAudioManager::FiveCardGroup(HandResultType result) {
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourW:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FiveK:
    case R::FourOfAKind_234Kicker:
    case R::FiveDeuces: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourTwoPlusAce:
    case R::FourOfAKind_5ThruK: return 6;
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::FiveOfAKind_Aces:
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    default: return -1;
  }
}

// An index out of range, -1 included, gives an empty clip, so callers need no check of their own.
Engine::AudioClip WinClipAudioManager::CategoryClip(int group) const {
  return group >= 0 && group < static_cast<int>(categorySounds.size()) ? categorySounds[static_cast<size_t>(group)]
                                                                       : Engine::AudioClip{};
}

// The win source is separate from the base's sounds, so it is given currentVolume here, after the
// base has handled the level.
void WinClipAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  if (winSource) winSource->SetVolume(currentVolume);
}

float WinClipAudioManager::PlayDealtWinnerSound() {
  if (!dealtWinnerSound) return 0;
  if (Source) Source->PlayOneShot(dealtWinnerSound);
  return dealtWinnerSound.length;
}

// Without a clip it returns before touching the source, so a clip already playing there runs on.
void WinClipAudioManager::PlayWinSoundFromResult(HandResultType result) {
  if (WinClipsSilenced()) return;
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  const Engine::AudioClip clip = WinClipFor(result);
  if (!clip || !winSource) return;
  winSource->clip = clip;
  winSource->Play();
}

}  // namespace Poker::Pollandy
