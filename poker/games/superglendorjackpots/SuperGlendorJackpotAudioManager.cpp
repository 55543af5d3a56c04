/*
 * Plays the jackpot game's win clips, wheel sounds and fast-deal sound. The turning, stopping and
 * pending sounds share wheelSpinSource, so starting one ends the one before. A pending wheel runs
 * from PlayWheelPending through a delayed LoopPending, and wheelIsPending tells that delayed call
 * whether the loop is still wanted. The spin count and the spinning state come from the bonus
 * manager.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"

#include "engine/core/Log.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/TableSounds.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using R = HandResultType;

// With no source or no clip, whatever is playing goes on. The loop flag is set on every play, so a
// single sound after the pending loop does not repeat.
void PlayOnce(Engine::AudioSource* source, const Engine::AudioClip& clip, bool loop = false) {
  if (source == nullptr || !clip) return;
  source->Stop();
  source->clip = clip;
  source->loop = loop;
  source->Play();
}
}  // namespace

SuperGlendorJackpotAudioManager* SuperGlendorJackpotAudioManager::Get() {
  return dynamic_cast<SuperGlendorJackpotAudioManager*>(Instance());
}

// Nothing maps to the loser clip, while a result without a table entry is silent instead of
// sounding like a loss.
int SuperGlendorJackpotAudioManager::JackpotCategoryIndex(HandResultType result) {
  if (result == R::Nothing) return kLoser;
  const int entry = WildWinClipEntry(result);
  return entry < 0 ? kSilent : entry;
}

void SuperGlendorJackpotAudioManager::OnVolumeChanged() {
  SuperGlendorAudioManager::OnVolumeChanged();
  const float volume = Source ? Source->volume : currentVolume;
  for (Engine::AudioSource* source : {wheelSpinSource.Get(), winSource.Get(), fastDealSource.Get()}) {
    if (source != nullptr) source->SetVolume(volume);
  }
}

void SuperGlendorJackpotAudioManager::PlayWinSoundFromResult(HandResultType result) {
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  PlayCategoryClip(JackpotCategoryIndex(result));
}

void SuperGlendorJackpotAudioManager::PlayWinSoundInternal(int index) {
  if (Trans.empty()) return;
  const SuperGlendorJackpotBonusManager* bonus = SuperGlendorJackpotBonusManager::GetInstance();
  if (UseBonusSounds && bonus != nullptr && bonus->IsDrawBonus(index)) {
    const DealingSystem* dealer = DealingSystem::GetInstance();
    // With three hands bet this is 2: bonus hands 0 and 1 queue their own TransBonus clips and
    // hand 2 queues last4KSound.
    const int lastBetHand = dealer != nullptr ? const_cast<DealingSystem*>(dealer)->GetHandsBet() - 1 : 0;
    if (index < lastBetHand) {
      if (index >= 0 && index < static_cast<int>(TransBonus.size())) nextSound.push_back(TransBonus[static_cast<size_t>(index)]);
    } else {
      nextSound.push_back(last4KSound);
    }
    // A bonus hand ends here, so its plain transition clip is not played as well.
    return;
  }
  if (UseBonusSounds && (index < 0 || index >= static_cast<int>(Trans.size()))) return;
  if (index >= 0 && index < static_cast<int>(Trans.size())) OneShot(Trans[static_cast<size_t>(index)]);
}

void SuperGlendorJackpotAudioManager::PlayFastDeal() { PlayOnce(fastDealSource.Get(), fastDealClip); }
void SuperGlendorJackpotAudioManager::StopFastDeal() {
  if (Engine::AudioSource* source = fastDealSource.Get()) source->Stop();
}

bool SuperGlendorJackpotAudioManager::IsWheelSpinningSoundPlaying() const {
  const Engine::AudioSource* source = wheelSpinSource.Get();
  // The clip is compared as well, because the same source also plays the pending and stop sounds.
  return source != nullptr && source->isPlaying() && source->clip == wheelSpin;
}

void SuperGlendorJackpotAudioManager::PlayWheelSpin() {
  // Cleared before the turning sound starts: a LoopPending still due from the intro would
  // otherwise replace that sound with the loop.
  wheelIsPending = false;
  PlayOnce(wheelSpinSource.Get(), wheelSpin);
}

void SuperGlendorJackpotAudioManager::PlayWheelSpinStop(bool topAward) {
  PlayOnce(wheelSpinSource.Get(), topAward ? wheelStopTopAward : wheelStop);
}

void SuperGlendorJackpotAudioManager::PlayWheelPending() {
  const SuperGlendorJackpotBonusManager* bonus = SuperGlendorJackpotBonusManager::GetInstance();
  if (bonus == nullptr || bonus->GetSpinsRemaining() < 1 || bonus->IsWheelSpinning()) return;
  wheelIsPending = true;
  PlayOnce(wheelSpinSource.Get(), wheelPendingIntro);
  Invoke([this] { LoopPending(); }, wheelPendingIntro.length);
  Invoke([this] { PlayBonusAnnouncement(); }, kAnnouncementSeconds);
}

void SuperGlendorJackpotAudioManager::LoopPending() {
  if (wheelIsPending) PlayOnce(wheelSpinSource.Get(), wheelPendingLoop, true);
}

void SuperGlendorJackpotAudioManager::PlayValueFlies() {
  OneShot(valueFlies);
  const SuperGlendorJackpotBonusManager* bonus = SuperGlendorJackpotBonusManager::GetInstance();
  // The count is tested now and again in PlayWheelPending, as it or the spinning state may change
  // during the delay.
  if (bonus != nullptr && bonus->GetSpinsRemaining() > 0) Invoke([this] { PlayWheelPending(); }, kNextPendingSeconds);
}

void SuperGlendorJackpotAudioManager::PlayBonusAnnouncement() { OneShot(bonusWheelAnnouncement); }

}  // namespace Poker::SuperGlendorJackpots
