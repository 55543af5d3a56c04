#include "poker/games/pollandy/PollandyAudioManager.h"

#include "engine/core/Log.h"
#include "foundation/AppHooks.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"

namespace Poker::Pollandy {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;

Engine::AudioClip At(const std::vector<Engine::AudioClip>& clips, int index) {
  return index >= 0 && index < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(index)] : Engine::AudioClip{};
}

// The five-card clip index of a result; every result not listed shares clip 5.
int CategoryIndex(R result) {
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
    default: return 5;
  }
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

PollandyAudioManager* PollandyAudioManager::GetInstance() {
  return dynamic_cast<PollandyAudioManager*>(AudioManagerBehaviour::Instance());
}

bool PollandyAudioManager::DrawJammed() {
  auto* dealer = dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance());
  return dealer != nullptr && dealer->drawJammed;
}

void PollandyAudioManager::OnEnable() {
  AudioManagerBehaviour::OnEnable();
  Listen(true);
}

void PollandyAudioManager::OnDisable() {
  AudioManagerBehaviour::OnDisable();
  Listen(false);
}

void PollandyAudioManager::Listen(bool add) {
  WirePublic<P::PollandyBonusEnabled>(add, {this, [this](const bool& on) { BonusActive(on); }});
}

void PollandyAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  if (jamDrawSource) jamDrawSource->SetVolume(currentVolume);
  if (winSource) winSource->SetVolume(currentVolume);
}

void PollandyAudioManager::PlayDealCardSoundOverride(int hand) {
  if (DrawJammed() || !DealCardSound || !Source) return;
  if (hand != 0 && bSkipDealSoundsIfFastestSpeed &&
      Common::Core::AppHooks::Call(Common::Core::AppHooks::round.IsTurboDealing, false)) {
    return;
  }
  Source->PlayOneShot(DealCardSound);
}

void PollandyAudioManager::BonusActive(bool on) {
  if (!on) return;
  PlayBetMaxSound();
  nextBetSoundIdx = 0;
}

void PollandyAudioManager::PlayBetUpSound() {
  if (betSounds.empty()) return;
  const int last = static_cast<int>(betSounds.size()) - 1;
  if (nextBetSoundIdx > last) nextBetSoundIdx = last;
  if (Source) Source->PlayOneShot(betSounds[static_cast<size_t>(nextBetSoundIdx)]);
  if (nextBetSoundIdx < last) ++nextBetSoundIdx;
}

float PollandyAudioManager::PlayDealtWinnerSound() {
  if (!dealtWinnerSound) return 0;
  if (Source) Source->PlayOneShot(dealtWinnerSound);
  return dealtWinnerSound.length;
}

void PollandyAudioManager::PlayJamDrawSound() {
  if (!jamDrawSound || !jamDrawSource) return;
  jamDrawSource->clip = jamDrawSound;
  jamDrawSource->Play();
  StartRoutine(StopJamDrawSoundAfterDelay(kJamClipSeconds));
}

Engine::Routine PollandyAudioManager::StopJamDrawSoundAfterDelay(float seconds) {
  co_await Engine::Seconds(seconds);
  StopJamDrawSound();
}

void PollandyAudioManager::StopJamDrawSound() {
  if (jamDrawSound && jamDrawSource) jamDrawSource->Stop();
}

Engine::AudioClip PollandyAudioManager::WinClipFor(HandResultType result) const {
  const int bonus = BonusCategoryIndex(result);
  return bonus >= 0 ? At(bonusCategorySounds, bonus) : At(categorySounds, CategoryIndex(result));
}

void PollandyAudioManager::PlayWinSoundFromResult(HandResultType result) {
  if (DrawJammed()) return;
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  const Engine::AudioClip clip = WinClipFor(result);
  if (!clip || !winSource) return;
  winSource->clip = clip;
  winSource->Play();
}

}  // namespace Poker::Pollandy
