/*
 * Maps a hand result to a slot, the slot to a clip in categorySounds, and plays that clip on the
 * win source. Clips started through PlayOnWinSource are the ones preRollupSoundsPlaying can
 * report, so they hold up the callers that poll it. Bet clips and PlayLoseSound go through OneShot
 * instead and leave the win source alone.
 */
#include "poker/games/ombrisk/OmbriskAudioManager.h"

#include "engine/core/Log.h"

namespace Poker::Ombrisk {

namespace {
using R = HandResultType;

struct SlotOf {
  R result;
  int slot;
};
// Several results may share a slot, but a result needs only one row: the search stops at the first
// match. The numbers index a list filled in the scene, so renumbering a row changes which clip is
// heard.
constexpr SlotOf kSlots[] = {
    {R::RoyalFlush, 0},
    {R::StraightFlush, 1},
    {R::FourW, 2}, {R::FourOfAKind_AceKicker, 2},
    {R::FiveK, 3}, {R::FourOfAKind_234Kicker, 3}, {R::FiveDeuces, 3},
    {R::FourOfAKind_Aces, 4},
    {R::FourOfAKind_234, 5},
    {R::FourTwoPlusAce, 6}, {R::FourOfAKind_5ThruK, 6}, {R::FourOfAKind, 6},
    {R::FullHouse, 8},
    {R::Flush, 9},
    {R::Straight, 10},
    {R::FiveOfAKind_Aces, 11}, {R::ThreeOfAKind, 11},
    {R::TwoPair, 12},
    {R::JacksOrBetter, 13},
    {R::Ombrisk_RedRoyalFlush, 14}, {R::Ombrisk_BlackRoyalFlush, 14},
    {R::Ombrisk_RedStraightFlush, 15}, {R::Ombrisk_BlackStraightFlush, 15},
    {R::Ombrisk_RedFlush, 16}, {R::Ombrisk_BlackFlush, 16},
};
// Shared with FourOfAKind_234, so a result without a row sounds like that category.
constexpr int kFallbackSlot = 5;
}  // namespace

OmbriskAudioManager* OmbriskAudioManager::GetInstance() {
  return dynamic_cast<OmbriskAudioManager*>(AudioManagerBehaviour::Instance());
}

int OmbriskAudioManager::CategorySlot(HandResultType result) {
  for (const SlotOf& entry : kSlots)
    if (entry.result == result) return entry.slot;
  return -1;
}

void OmbriskAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  // Runs after the base call so that Source->volume is read once the base has handled the new
  // level; without a main source the level is converted directly.
  if (Engine::AudioSource* win = winSource.Get()) win->SetVolume(Source ? Source->volume : VolumeOf(level));
}

void OmbriskAudioManager::BetUp(int betStep) {
  if (betStep < 0 || static_cast<size_t>(betStep) >= betSounds.size()) return;
  OneShot(betSounds[static_cast<size_t>(betStep)]);
}

void OmbriskAudioManager::BetMax() { OneShot(BetMaxSound); }

void OmbriskAudioManager::PlayDealtWinner() { PlayOnWinSource(DealWinSound); }

void OmbriskAudioManager::PlayLoseSound() { OneShot(loseSound); }

void OmbriskAudioManager::PlayWinSoundFromResult(HandResultType result) {
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  const int slot = CategorySlot(result);
  if (slot < 0 && playLoseSoundOnNoWin) {
    PlayOnWinSource(loseSound);
    return;
  }
  // JacksOrBetter gives index 13, which needs at least 14 entries in categorySounds; a shorter
  // list means silence, not an error.
  const auto index = static_cast<size_t>(slot < 0 ? kFallbackSlot : slot);
  if (index < categorySounds.size()) PlayOnWinSource(categorySounds[index]);
}

bool OmbriskAudioManager::preRollupSoundsPlaying() const {
  const Engine::AudioSource* win = winSource.Get();
  return win != nullptr && win->isPlaying();
}

void OmbriskAudioManager::PlayOnWinSource(const Engine::AudioClip& clip) {
  Engine::AudioSource* win = winSource.Get();
  if (!clip || win == nullptr) return;
  // The clip is assigned to the source rather than layered over it, so a new win clip replaces the
  // one before and isPlaying answers for the latest.
  win->clip = clip;
  win->Play();
}

}  // namespace Poker::Ombrisk
