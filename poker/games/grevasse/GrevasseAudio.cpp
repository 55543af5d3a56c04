/*
 * Picks and plays the sounds of card turns, highlight steps and wins. The static functions map a
 * category to a clip position, and the play functions check that position against the clips set in
 * the scene, so a short list means silence rather than a read past its end. PlayOn sets the clip
 * on its source before playing it.
 */
#include "poker/games/grevasse/GrevasseAudio.h"

#include "engine/core/Log.h"

namespace Poker::Grevasse {

namespace {
using R = HandResultType;

// One row of the win table: a result and its position in evalWinSounds, or -1 for the no-win
// sound.
struct WinEntry {
  R result;
  int entry;
};
constexpr WinEntry kWinEntries[] = {
    {R::RoyalFlush, 0},          {R::RoyalFlush_NoWild, 0},    {R::FiveOfAKind_Aces, 1},  {R::FiveOfAKind_3Thru5, 1},
    {R::FiveOfAKind_6ThruK, 1},  {R::FiveK, 1},                {R::FourTwoPlusAce, 2},    {R::FourW, 2},
    {R::RoyalFlush_Wild, 2},     {R::FourOfAKind_AceKicker, 2}, {R::StraightFlush, 4},    {R::FourOfAKind_5ThruK, 6},
    {R::FourOfAKind_Aces, 7},    {R::FourOfAKind_234, 7},      {R::FourOfAKind, 7},       {R::FullHouse, 8},
    {R::Flush, 9},               {R::Straight, 10},            {R::ThreeOfAKind, 11},     {R::TwoPair, 12},
    {R::JacksOrBetter, 13},      {R::Nothing, -1},
};

void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip) {
  if (Engine::AudioSource* s = source.Get()) {
    s->clip = clip;
    s->Play();
  }
}
}  // namespace

GrevasseAudio* GrevasseAudio::Instance() { return dynamic_cast<GrevasseAudio*>(AudioManagerBehaviour::Instance()); }

int GrevasseAudio::FlipClipOf(HandResultType category) {
  switch (category) {
    case R::ThreeOfAKind:
    case R::TwoPair:
    case R::JacksOrBetter: return 0;
    case R::FullHouse:
    case R::Flush:
    case R::Straight: return 1;
    // Everything not named above lands here, R::Nothing included.
    default: return 2;
  }
}

std::optional<int> GrevasseAudio::WinEntryOf(HandResultType result) {
  for (const WinEntry& e : kWinEntries) {
    if (e.result == result) return e.entry;
  }
  return std::nullopt;
}

void GrevasseAudio::OnVolumeChanged() {
  for (const Engine::Ref<Engine::AudioSource>& ref : {flipSource, sideCatSource}) {
    if (Engine::AudioSource* source = ref.Get()) source->volume = currentVolume;
  }
}

void GrevasseAudio::PlayUnflip() { PlayOn(flipSource, unflipClip); }

void GrevasseAudio::PlaySideCatHighlighted(int index) {
  // A highlight step beyond the last clip, or a negative one, stays silent.
  if (index >= 0 && index < static_cast<int>(sideCatClips.size())) PlayOn(sideCatSource, sideCatClips[static_cast<size_t>(index)]);
}

void GrevasseAudio::PlayFlipFromTargetEval(HandResultType category) {
  const size_t clip = static_cast<size_t>(FlipClipOf(category));
  if (clip < flipClips.size()) PlayOn(flipSource, flipClips[clip]);
}

void GrevasseAudio::PlayEvalWinSound(HandResultType result) {
  std::optional<int> entry = WinEntryOf(result);
  // An empty optional does not equal -1, so an unlisted result passes this test and is dealt with
  // below.
  if (entry == -1) {
    PlayEvalNoWinSound();
    return;
  }
  if (!entry) {
    Engine::Log::Info("@@ EVAL NOT SET: ", ToString(result));
    // An unlisted result is logged and then plays entry 0, the clip the table gives to
    // R::RoyalFlush.
    entry = 0;
  }
  if (static_cast<size_t>(*entry) < evalWinSounds.size()) PlayOn(evalWinSource, evalWinSounds[static_cast<size_t>(*entry)]);
}

}  // namespace Poker::Grevasse
