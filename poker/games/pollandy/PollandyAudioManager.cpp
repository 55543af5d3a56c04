/*
 * Plays the six-card game's sounds on top of the shared win-clip manager. The dealing system's
 * drawJammed flag is read afresh whenever a deal or win clip is due, so a jam takes effect at
 * once. The bet-up clips climb through nextBetSoundIdx, which the bonus message sends back to the
 * start, and the jam clip has a source of its own so that stopping it leaves other sounds alone.
 */
#include "poker/games/pollandy/PollandyAudioManager.h"

#include "engine/core/Log.h"
#include "foundation/AppHooks.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"

namespace Poker::Pollandy {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;

// Any index outside the list, -1 included, gives an empty clip, so a scene with too few clips is
// no error.
Engine::AudioClip At(const std::vector<Engine::AudioClip>& clips, int index) {
  return index >= 0 && index < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(index)] : Engine::AudioClip{};
}

// The six-card clip index, -1 for a five-card result.
int BonusCategoryIndex(R result) {
  switch (result) {
    case R::SixCards_RoyalFlush:
    case R::SixCards_RoyalFlush_NoWild: return 0;
    case R::SixCards_StraightFlush:
    case R::SixCards_FourW_wPair: return 1;
    case R::SixCards_FourOfAKind_wPair:
    case R::SixCards_SixOfAKind: return 2;
    case R::SixCards_RoyalFlush_Wild:
    case R::SixCards_TwoThreeOfAKinds: return 3;
    case R::SixCards_Flush: return 4;
    case R::SixCards_Straight: return 5;
    case R::SixCards_ThreePairs: return 6;
    default: return -1;
  }
}
}  // namespace

// Null when there is no manager or when it is of another class, so callers must test it.
PollandyAudioManager* PollandyAudioManager::GetInstance() {
  return dynamic_cast<PollandyAudioManager*>(AudioManagerBehaviour::Instance());
}

bool PollandyAudioManager::DrawJammed() {
  auto* dealer = dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance());
  return dealer != nullptr && dealer->drawJammed;
}

void PollandyAudioManager::OnEnable() {
  WinClipAudioManager::OnEnable();
  Listen(true);
}

void PollandyAudioManager::OnDisable() {
  WinClipAudioManager::OnDisable();
  Listen(false);
}

void PollandyAudioManager::Listen(bool add) {
  WirePublic<P::PollandyBonusEnabled>(add, {this, [this](const bool& on) { BonusActive(on); }});
}

void PollandyAudioManager::SetActualVolume(int level) {
  WinClipAudioManager::SetActualVolume(level);
  if (jamDrawSource) jamDrawSource->SetVolume(currentVolume);
}

// Hand 0's cards are heard even in a turbo deal; the other hands fall silent only when the skip
// setting and turbo dealing are both on.
void PollandyAudioManager::PlayDealCardSoundOverride(int hand) {
  if (DrawJammed() || !DealCardSound || !Source) return;
  if (hand != 0 && bSkipDealSoundsIfFastestSpeed &&
      Common::Core::AppHooks::Call(Common::Core::AppHooks::round.IsTurboDealing, false)) {
    return;
  }
  Source->PlayOneShot(DealCardSound);
}

// Only switching on matters here; the message for switching off leaves the ladder where it is.
void PollandyAudioManager::BonusActive(bool on) {
  if (!on) return;
  PlayBetMaxSound();
  nextBetSoundIdx = 0;
}

// The index stops at the last clip, which then repeats. With five clips and a start at 1, the
// presses play 1, 2, 3, 4, 4; after a bonus they begin at 0. The clamp at the top covers a list
// shorter than the stored index.
void PollandyAudioManager::PlayBetUpSound() {
  if (betSounds.empty()) return;
  const int last = static_cast<int>(betSounds.size()) - 1;
  if (nextBetSoundIdx > last) nextBetSoundIdx = last;
  if (Source) Source->PlayOneShot(betSounds[static_cast<size_t>(nextBetSoundIdx)]);
  if (nextBetSoundIdx < last) ++nextBetSoundIdx;
}

void PollandyAudioManager::PlayJamDrawSound() {
  if (!jamDrawSound || !jamDrawSource) return;
  jamDrawSource->clip = jamDrawSound;
  jamDrawSource->Play();
  // The cut runs as a routine, so the call returns at once while the clip plays on.
  StartRoutine(StopJamDrawSoundAfterDelay(kJamClipSeconds));
}

Engine::Routine PollandyAudioManager::StopJamDrawSoundAfterDelay(float seconds) {
  co_await Engine::Seconds(seconds);
  StopJamDrawSound();
}

void PollandyAudioManager::StopJamDrawSound() {
  if (jamDrawSound && jamDrawSource) jamDrawSource->Stop();
}

// Six-card results are looked up first because the five-card groups would send them to the
// fallback. SixCards_Flush plays bonusCategorySounds[4]; a result in neither list plays category
// clip 5.
Engine::AudioClip PollandyAudioManager::WinClipFor(HandResultType result) const {
  const int bonus = BonusCategoryIndex(result);
  if (bonus >= 0) return At(bonusCategorySounds, bonus);
  const int group = FiveCardGroup(result);
  return CategoryClip(group < 0 ? 5 : group);
}

}  // namespace Poker::Pollandy
