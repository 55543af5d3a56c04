/*
 * Static calls look up the scene's current manager and forward to its instance methods, so a
 * variant's overrides take part wherever the forwarded method is virtual. Short sounds end in
 * OneShot, while the roll-up and the royal flush take over Source by setting its clip. That clip
 * then serves as shared state: the skip operations compare it with their own clip to decide
 * whether the sound is still theirs to stop. Roll-ups also share bRollingUp, bPlayRollUpEnd and
 * rollupRoutine_, which the start, repeat and skip methods must keep in step.
 */
#include "foundation/audio/AudioManagerBehaviour.h"

#include <cmath>

#include "engine/core/InstanceSlot.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"

namespace Common::Core::Audio {

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// Null when no manager is registered, so each static operation tests the result before using it.
AudioManagerBehaviour* Manager() { return Engine::InstanceSlot<AudioManagerBehaviour>::Get(); }

// The element, or an empty clip for an index outside the array.
AudioClip At(const std::vector<AudioClip>& clips, int index) {
  // Index 9 into nine clips gives an empty clip, which OneShot then ignores.
  return index >= 0 && index < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(index)] : AudioClip{};
}

}  // namespace

AudioManagerBehaviour* AudioManagerBehaviour::Instance() { return Manager(); }

// ---------------------------------------------------------------- lifecycle

void AudioManagerBehaviour::Awake() {
  Engine::InstanceSlot<AudioManagerBehaviour>::Set(this);
  // The starting volume is whatever the scene gave Source, not one of the levels; without a Source
  // it is 0.
  currentVolume = Source ? Source->volume : 0.0f;
  BroadcastVolume(currentVolume);
}

void AudioManagerBehaviour::OnDestroy() { Engine::InstanceSlot<AudioManagerBehaviour>::Release(this); }

void AudioManagerBehaviour::OnEnable() {
  Messenger<float>::AddListener(MessengerMessageType::UpdateBetPreviews,
                                Callback<float>(this, &AudioManagerBehaviour::OnBetPreviewsUpdated));
}

void AudioManagerBehaviour::OnDisable() {
  // Built from the same object and method as in OnEnable, so that the two registrations match;
  // change both together.
  Messenger<float>::RemoveListener(MessengerMessageType::UpdateBetPreviews,
                                   Callback<float>(this, &AudioManagerBehaviour::OnBetPreviewsUpdated));
}

// The amount is ignored: any bet change cuts the sound, and it does so on the registered manager.
void AudioManagerBehaviour::OnBetPreviewsUpdated(const float&) { SkipRoyalFlushSound(); }

void AudioManagerBehaviour::BroadcastVolume(float volume) {
  PublicMessenger<float>::Broadcast(PublicMessengerMessageType::VolumeChanged, volume);
}

// Tests both the clip and Source, so callers can hand over scene fields without checking them
// first.
void AudioManagerBehaviour::OneShot(const AudioClip& clip) {
  if (clip && Source) Source->PlayOneShot(clip);
}

// ---------------------------------------------------------------- volume

float AudioManagerBehaviour::VolumeOf(int level) {
  switch (level) {
    case 0:
      return 0.0f;
    case 1:
      return 0.3f;
    case 2:
      return 0.6f;
    case 3:
      return 1.0f;
    default:
      return 0.3f;
  }
}

void AudioManagerBehaviour::SetVolume(int level) {
  if (AudioManagerBehaviour* manager = Manager()) manager->SetActualVolume(level);
}

// Level 2 puts 0.6 on each source that is set, then broadcasts 0.6. currentVolume is stored before
// the broadcast and the hook, so both already see the new value.
void AudioManagerBehaviour::SetActualVolume(int level) {
  const float volume = VolumeOf(level);
  if (Source) Source->SetVolume(volume);
  if (Source2) Source2->SetVolume(volume);
  if (evalWinSource) evalWinSource->SetVolume(volume);
  currentVolume = volume;
  BroadcastVolume(volume);
  OnVolumeChanged();
}

// ---------------------------------------------------------------- plain sounds

void AudioManagerBehaviour::PlayButtonClick() {
  if (AudioManagerBehaviour* manager = Manager()) manager->OneShot(manager->sound_press);
}

void AudioManagerBehaviour::StopAll() {
  if (AudioManagerBehaviour* manager = Manager()) manager->StopAllInternal();
}

// Stops only these two sources; evalWinSource and the roll-up's flags and routine stay as they
// are.
void AudioManagerBehaviour::StopAllInternal() {
  if (Source) Source->Stop();
  if (Source2) Source2->Stop();
}

void AudioManagerBehaviour::PlayDealCardSound(int hand) {
  AudioManagerBehaviour* manager = Manager();
  // The clip is tested before the virtual call, so an override is not reached while DealCardSound
  // is empty.
  if (manager && manager->DealCardSound) manager->PlayDealCardSoundOverride(hand);
}

void AudioManagerBehaviour::PlayDealCardSoundOverride(int hand) {
  // At the fastest speed only hand 0's cards sound, or the many hands would drown the table.
  if (hand != 0 && bSkipDealSoundsIfFastestSpeed && AppHooks::Call(AppHooks::round.IsTurboDealing, false)) return;
  OneShot(DealCardSound);
}

void AudioManagerBehaviour::PlayCardClick() {
  if (AudioManagerBehaviour* manager = Manager()) manager->OneShot(manager->CardClickSound);
}

void AudioManagerBehaviour::PlayMissSound() {
  if (AudioManagerBehaviour* manager = Manager()) manager->OneShot(manager->MissSound);
}

void AudioManagerBehaviour::PlayBetMaxSound() {
  if (AudioManagerBehaviour* manager = Manager()) manager->OneShot(manager->BetMaxSound);
}

void AudioManagerBehaviour::PlayEmptyHand() {
  // Needs at least ten entries in Trans; a shorter list plays nothing.
  if (AudioManagerBehaviour* manager = Manager()) manager->OneShot(At(manager->Trans, 9));
}

// ---------------------------------------------------------------- wins

void AudioManagerBehaviour::PlayWinSound(int index) {
  if (AudioManagerBehaviour* manager = Manager()) manager->PlayWinSoundInternal(index);
}

void AudioManagerBehaviour::PlayWinSoundInternal(int index) {
  // Trans must have entries even when the bonus list would be used.
  if (Trans.empty()) return;
  // The bonus clip sits at the same index as the plain one. If TransBonus is shorter, the hand is
  // silent and does not fall back to Trans.
  const bool bonus = UseBonusSounds && AppHooks::Call(AppHooks::round.HandHasDrawBonus, false, index);
  OneShot(At(bonus ? TransBonus : Trans, index));
}

void AudioManagerBehaviour::PlayDealWinSound() {
  AudioManagerBehaviour* manager = Manager();
  // DealWinSound also gates the bonus variant, which is not played without it.
  if (!manager || !manager->DealWinSound) return;
  const bool bonus = manager->UseBonusSounds && AppHooks::Call(AppHooks::round.DealEarnedBonus, false);
  manager->OneShot(bonus ? manager->DealWinSoundBonus : manager->DealWinSound);
}

bool AudioManagerBehaviour::IsDealWinSoundPlaying() {
  const AudioManagerBehaviour* manager = Manager();
  return manager && manager->Source && manager->DealWinSound && manager->Source->clip == manager->DealWinSound &&
         manager->Source->isPlaying();
}

// Uses a source of its own, so whatever is on Source keeps its clip.
void AudioManagerBehaviour::PlayEvalNoWinSound() {
  if (!evalNoWinSound || !evalWinSource) return;
  evalWinSource->clip = evalNoWinSound;
  evalWinSource->Play();
}

// ---------------------------------------------------------------- the roll-up

void AudioManagerBehaviour::PlayCreditsRollupSound(float duration) {
  AudioManagerBehaviour* manager = Manager();
  if (!manager || !manager->RollupSound || !manager->Source) return;
  const float length = manager->RollupSound.length;
  // A clip of length 0 skips the division and leaves 0.5. A 0.3 s roll-up over a 2 s clip gives
  // 0.15 + 0.5 = 0.65, so one pass.
  const float passes = (length > 0 ? duration / length : 0.0f) + 0.5f;
  // Halves go to the even neighbour: 2.5 passes are 2, 3.5 are 4.
  const int count = static_cast<int>(std::nearbyint(passes));
  // The count can be 0: a duration of 0 gives 0.5, which rounds to the even 0, and the routine
  // plays nothing. The direct Play below is what still starts the clip once.
  manager->PlayCreditsRollup(count);
  manager->Source->clip = manager->RollupSound;
  manager->Source->Play();
  manager->bPlayRollUpEnd = true;
}

// The flag is set before the routine starts because the loop tests it. An earlier routine is
// stopped first, or two loops would restart the clip on the same Source.
void AudioManagerBehaviour::PlayCreditsRollup(int count) {
  bRollingUp = true;
  if (rollupRoutine_) StopRoutine(rollupRoutine_);
  rollupRoutine_ = StartRoutine(PlayRollup(count));
}

// bRollingUp is not touched, so PlayingRollup keeps its answer.
void AudioManagerBehaviour::StopCreditsRollup() {
  if (rollupRoutine_) StopRoutine(rollupRoutine_);
  rollupRoutine_ = {};
}

// Each pass restarts the clip and waits its length, then tests the flag, the count and Source
// again. The flag outlasts the final pass; within this class only SkipRollUpSound clears it.
Engine::Routine AudioManagerBehaviour::PlayRollup(int count) {
  while (bRollingUp && count >= 1 && Source) {
    Source->clip = RollupSound;
    Source->Play();
    bPlayRollUpEnd = true;
    co_await Engine::Seconds(RollupSound.length);
    --count;
  }
  // Drops the handle of the finished routine, so that later calls do not try to stop it.
  rollupRoutine_ = {};
}

void AudioManagerBehaviour::SkipRollUpSound() {
  AudioManagerBehaviour* manager = Manager();
  if (!manager) return;
  // Cleared before the clip test, so a repeat loop ends at its next check even when another clip
  // has taken Source.
  manager->bRollingUp = false;
  if (!manager->Source || !manager->RollupSound || !(manager->Source->clip == manager->RollupSound)) return;
  if (manager->rollupRoutine_) manager->StopRoutine(manager->rollupRoutine_);
  manager->rollupRoutine_ = {};
  manager->Source->Stop();
  // With the clip gone, a second skip returns at the test above and the end clip is not repeated.
  manager->Source->clip = {};
  if (manager->bPlayRollUpEnd) {
    manager->OneShot(manager->RollUpEndSound);
    manager->bPlayRollUpEnd = false;
  }
}

float AudioManagerBehaviour::GetRollUpSoundLength() {
  const AudioManagerBehaviour* manager = Manager();
  return manager && manager->RollupSound ? manager->RollupSound.length : 0.0f;
}

// ---------------------------------------------------------------- the royal flush

void AudioManagerBehaviour::PlayRoyalFlushSound() {
  AudioManagerBehaviour* manager = Manager();
  if (!manager || !manager->Source || !manager->RoyalFlushSound) return;
  manager->Source->clip = manager->RoyalFlushSound;
  manager->Source->Play();
  // The clip would otherwise stay on Source after the sound ends, so a routine watches for silence
  // and removes it.
  manager->StartRoutine(manager->ClearRoyalFlushWhenDone());
}

Engine::Routine AudioManagerBehaviour::ClearRoyalFlushWhenDone() {
  while (Source && Source->isPlaying()) co_await Engine::NextFrame();
  // Another sound may have taken Source during the wait; its clip must be left in place.
  if (Source && Source->clip == RoyalFlushSound) Source->clip = {};
}

// Only stops the playback; ClearRoyalFlushWhenDone then finds Source silent and removes the clip.
void AudioManagerBehaviour::SkipRoyalFlushSound() {
  AudioManagerBehaviour* manager = Manager();
  if (manager && manager->Source && manager->RoyalFlushSound && manager->Source->clip == manager->RoyalFlushSound)
    manager->Source->Stop();
}

// ---------------------------------------------------------------- clips on the manager

void AudioManagerBehaviour::PlayClip(const AudioClip& clip) { OneShot(clip); }

void AudioManagerBehaviour::PlayClip(const AudioClip& clip, bool) { StartRoutine(PlayNextFrame(clip)); }

void AudioManagerBehaviour::PlayClip(const AudioClip& clip, float delay) { StartRoutine(WaitAndPlay(clip, delay)); }

// The clip is taken by value because the routine resumes after the caller's reference may have
// gone. WaitAndPlay does the same.
Engine::Routine AudioManagerBehaviour::PlayNextFrame(AudioClip clip) {
  co_await Engine::NextFrame();
  OneShot(clip);
}

Engine::Routine AudioManagerBehaviour::WaitAndPlay(AudioClip clip, float delay) {
  co_await Engine::Seconds(delay);
  OneShot(clip);
}

}  // namespace Common::Core::Audio
