/*
 * Picks a clip for each game event and plays it by one of two routes. Short effects go through
 * Once as one-shots on the inherited Source, while win, coin-shower, all-held and bet-max clips
 * have sources of their own. WinClipOf and BetClipFor only choose a clip; the Play methods sound
 * it. The deal roll-up spans two calls: PlayDealCreditsRollup starts a loop and arms the closing
 * clip, and SkipDealRollupSound ends the loop and plays that clip.
 */
#include "poker/games/crandish/CrandishAudioManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Crandish {

namespace {
using R = HandResultType;
using Manager = GameStateManagerBehaviour;
}  // namespace

CrandishAudioManager* CrandishAudioManager::Current() { return dynamic_cast<CrandishAudioManager*>(Instance()); }

float CrandishAudioManager::WinVolumeOf(int level) {
  switch (level) {
    case 0: return 0;
    case 1: return 0.3f;
    case 2: return 0.6f;
    case 3: return 1.0f;
    default: return 0.4f;
  }
}

void CrandishAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  const float volume = WinVolumeOf(level);
  // Source is not in this list, so its volume is left to the base call above. A source the scene
  // leaves unset is skipped.
  for (const Engine::Ref<Engine::AudioSource>& source : {winSource, allHeldSource, coinShowerSource, betMaxSource}) {
    if (source) source->SetVolume(volume);
  }
}

// Checks both the clip and the source, so callers can pass an empty clip and get silence.
void CrandishAudioManager::Once(const Engine::AudioClip& clip) {
  if (clip && Source) Source->PlayOneShot(clip);
}

void CrandishAudioManager::PlayBetMaxSound() {
  if (!betMaxSource || !BetMaxSound) return;
  betMaxSource->clip = BetMaxSound;
  betMaxSource->Play();
}

void CrandishAudioManager::PlayDealCard(int cardIndex) {
  if (bSkipDealSoundsIfFastestSpeed && Manager::IsTurboSpeed()) return;
  // A position without a clip of its own is silent.
  if (cardIndex < 0 || cardIndex >= static_cast<int>(dealCardSounds.size())) return;
  Once(dealCardSounds[static_cast<size_t>(cardIndex)]);
}

bool CrandishAudioManager::WaitToEvaluateNextHand() const { return winSource && winSource->isPlaying(); }

bool CrandishAudioManager::IsAllHeldSourcePlaying() const { return allHeldSource && allHeldSource->isPlaying(); }

Engine::AudioClip CrandishAudioManager::WinClipOf(HandResultType result) const {
  switch (result) {
    case R::RoyalFlush:
    case R::RoyalFlush_NoWild: return resultRoyalFlush;
    // A royal made with wild cards shares the straight flush clip; only the natural royals above
    // get the royal one.
    case R::RoyalFlush_Wild:
    case R::StraightFlush: return resultStraightFlush;
    case R::FourTwoPlusAce:
    case R::FourW:
    case R::FiveOfAKind_Aces:
    case R::FiveOfAKind_3Thru5:
    case R::FiveOfAKind_6ThruK:
    case R::FiveK:
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_Aces:
    case R::FourOfAKind_234:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind_2ThruT:
    case R::FourOfAKind: return resultFourKind;
    case R::FullHouse: return resultFullHouse;
    case R::Flush: return resultFlush;
    case R::Straight: return resultStraight;
    case R::ThreeOfAKind: return resultThreeKind;
    case R::TwoPair: return resultTwoPair;
    case R::JacksOrBetter: return resultJacks;
    case R::Nothing: return looseSound;
    default: return {};
  }
}

void CrandishAudioManager::PlayWinSoundFromResult(HandResultType result, int handIndex) {
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  const Engine::AudioClip clip = WinClipOf(result);
  // An empty clip means either an unlisted category or a clip the scene did not set. Both go to
  // the base manager, the only place handIndex is used.
  if (!clip) {
    PlayWinSound(handIndex);
    return;
  }
  if (!winSource) return;
  // With looping off, isPlaying turns false when the clip ends, which is what
  // WaitToEvaluateNextHand reports.
  winSource->loop = false;
  winSource->clip = clip;
  winSource->Play();
}

void CrandishAudioManager::PlayCoinShower() {
  if (!coinShowerSource) return;
  coinShowerSource->clip = coinShower;
  coinShowerSource->Play();
}

void CrandishAudioManager::StopCoinShower() {
  if (coinShowerSource) coinShowerSource->Stop();
}

void CrandishAudioManager::PlayDealtWinAllHeld() {
  if (!allHeldSource) return;
  allHeldSource->clip = dealtWinAllHeld;
  allHeldSource->Play();
}

void CrandishAudioManager::PlayInitialCrandish() { Once(initialSwap); }

void CrandishAudioManager::PlayCrandishSwap() { Once(swapClicked); }

Engine::AudioClip CrandishAudioManager::BetClipFor(int b0, int b1, int b2) const {
  const auto at = [](const std::vector<Engine::AudioClip>& clips, int i) {
    return i >= 0 && i < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(i)] : Engine::AudioClip{};
  };
  // Later matches overwrite earlier ones, so the highest hand with a one-credit bet decides: (1,
  // 1, 0) gives lowBets[1]. Two to five credits on hand 0 override them all: (3, 1, 1) gives
  // highBets[1].
  Engine::AudioClip clip;
  if (b0 == 1) clip = at(lowBets, 0);
  if (b1 == 1) clip = at(lowBets, 1);
  if (b2 == 1) clip = at(lowBets, 2);
  if (b0 >= 2 && b0 <= 5) clip = at(highBets, b0 - 2);
  return clip;
}

void CrandishAudioManager::PlayBetSound() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  Once(BetClipFor(bets->GetCurrentBetWithoutBonus(0), bets->GetCurrentBetWithoutBonus(1),
                  bets->GetCurrentBetWithoutBonus(2)));
}

void CrandishAudioManager::PlayDealCreditsRollup(float duration) {
  const float length = dealCredits.length;
  // Adding one half before rounding lifts a part loop to a whole one: 2.5 s over a 1 s clip gives
  // 3. A clip of zero length gives 0 instead of a division by zero.
  const int count = static_cast<int>(std::nearbyint((length > 0 ? duration / length : 0.0f) + 0.5f));
  PlayCreditsRollup(count);
  if (Source) {
    Source->clip = dealCredits;
    Source->loop = true;
    Source->Play();
  }
  playDealRollupEnd = true;
}

void CrandishAudioManager::SkipDealRollupSound() {
  // Acts only while Source still carries the roll-up clip, so other sounds are left alone.
  // Clearing the clip below makes a second call stop here.
  if (!Source || !dealCredits || !(Source->clip == dealCredits)) return;
  StopCreditsRollup();
  Source->Stop();
  Source->loop = false;
  Source->clip = {};
  if (playDealRollupEnd) {
    Once(dealCreditsEnd);
    playDealRollupEnd = false;
  }
}

// Unlike PlayDealtWinAllHeld, this plays on the shared Source and lets a caller wait out the
// clip's length; IsAllHeldSourcePlaying does not see it.
Engine::Routine CrandishAudioManager::PlayDealtWinAllHeldSound() {
  Once(dealtWinAllHeld);
  co_await Engine::Seconds(dealtWinAllHeld.length);
}

}  // namespace Poker::Crandish
