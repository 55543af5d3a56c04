/*
 * Chooses a clip from the game's lists and plays it on one of three sources: the main one for
 * joker and bet sounds, winSource for results, allHeldSource for the all-held, royal and
 * turbo-draw clips. The static entry points look the manager up and do nothing when the scene has
 * another kind. The joker landings share cardCount and lastTirwellLand, so ResetCardCount must run
 * before a new run of landings. Volume changes on the main source are copied to the other two.
 */
#include "poker/games/tirwell/TirwellAudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/views/TableSounds.h"

namespace Poker::Tirwell {

namespace {
using R = HandResultType;
}  // namespace

TirwellAudioManager* TirwellAudioManager::GetInstance() {
  return dynamic_cast<TirwellAudioManager*>(AudioManagerBehaviour::Instance());
}

void TirwellAudioManager::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  // An unset clip returns before the source is touched, so whatever it was playing goes on.
  // Otherwise the new clip replaces the old one on the source, and IsPlayingAllHeld relies on that
  // to tell which clip is there.
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

void TirwellAudioManager::PlayFrom(const std::vector<Engine::AudioClip>& clips, int index) {
  // The negative test matters: PlayBetSound passes -1 when no hand has a bet.
  if (index < 0 || index >= static_cast<int>(clips.size())) return;
  OneShot(clips[static_cast<size_t>(index)]);
}

// ---- the jokers

void TirwellAudioManager::PlayMagicCardDeal() {
  if (TirwellAudioManager* audio = GetInstance()) audio->OneShot(audio->magicCardDeal);
}

void TirwellAudioManager::ResetCardCount() {
  if (TirwellAudioManager* audio = GetInstance()) audio->cardCount = 0;
}

void TirwellAudioManager::PlayMagicCardLand() {
  TirwellAudioManager* audio = GetInstance();
  if (audio == nullptr) return;
  const float now = Engine::Time::unscaledTime();
  // Exact equality of floats is enough here, since landings in the same frame read the same time
  // value.
  if (audio->lastTirwellLand == now) return;
  audio->lastTirwellLand = now;
  // With three clips, landings one to three play entries 0, 1 and 2, and a fourth is silent until
  // ResetCardCount.
  if (audio->cardCount >= static_cast<int>(audio->magicCardLand.size())) return;
  audio->PlayFrom(audio->magicCardLand, audio->cardCount);
  ++audio->cardCount;
}

// ---- wins

int TirwellAudioManager::CategoryIndex(HandResultType result) { return WildWinClipEntry(result); }

void TirwellAudioManager::PlayWinSoundFromResult(HandResultType result) {
  // The losing clip goes on winSource too, so it holds the draw just as a win clip does.
  if (result == R::Nothing) {
    PlayOn(winSource.Get(), loserSound);
    return;
  }
  const int index = CategoryIndex(result);
  if (index < 0 || index >= static_cast<int>(categorySounds.size())) return;
  PlayOn(winSource.Get(), categorySounds[static_cast<size_t>(index)]);
}

bool TirwellAudioManager::IsWinSourcePlaying() const { return winSource && winSource->isPlaying(); }

void TirwellAudioManager::PlayAllHeldWinSound() { PlayOn(allHeldSource.Get(), allHeldClip); }

bool TirwellAudioManager::IsPlayingAllHeld() const {
  // The clip names are compared because the royal and turbo-draw clips use the same source;
  // isPlaying alone would make the collect step wait on those as well.
  return allHeldSource && allHeldSource->isPlaying() && allHeldClip && allHeldSource->clip.name == allHeldClip.name;
}

void TirwellAudioManager::PlayRoyalFlush() { PlayOn(allHeldSource.Get(), RoyalFlushSound); }

// ---- bets and the turbo draw

void TirwellAudioManager::PlayBetSound() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  int running = 1, atOne = 0;
  for (int hand = 0; hand < bets->GetNumberOfHandsAvailable(); ++hand) {
    const int bet = bets->GetCurrentBet(hand);
    // Hands that match the running value change nothing, so three hands whose bets all read 3 give
    // 3 and play highBets[1]. Four hands at 1 leave the value at 1 with a count of 4 and play
    // lowBets[3].
    if (bet > running) {
      running = bets->GetCurrentBetWithoutBonus(hand);
    } else if (bet == 1) {
      ++atOne;
    }
  }
  if (running >= 2) {
    Engine::Log::Info("High Bet: ", running - 2);
    PlayFrom(highBets, running - 2);
  } else {
    Engine::Log::Info("Low Bet: ", atOne - 1);
    PlayFrom(lowBets, atOne - 1);
  }
}

int TirwellAudioManager::TurboDrawIndex(int cardsToDraw, int numHands) {
  // Few cards on many hands miss this test: 8 cards on 10 hands give 1, while 8 cards on 5 hands
  // give 0.
  if (cardsToDraw <= 9 && numHands < 6) return 0;
  if (cardsToDraw < 16) return 1;
  if (cardsToDraw < 26) return 2;
  if (cardsToDraw < 36) return 3;
  if (cardsToDraw <= 40) return 4;
  return 5;
}

void TirwellAudioManager::PlayTurboDraw(int cardsToDraw, int numHands) {
  const int index = TurboDrawIndex(cardsToDraw, numHands);
  // The index is 0 to 5, so just the upper end needs a test against the list.
  if (index >= static_cast<int>(turboDraws.size())) return;
  PlayOn(allHeldSource.Get(), turboDraws[static_cast<size_t>(index)]);
}

// ---- volume

void TirwellAudioManager::OnVolumeChanged() {
  AudioManagerBehaviour::OnVolumeChanged();
  // Read after the base call, so a volume the base has just changed is the one passed on.
  const float volume = Source ? Source->volume : currentVolume;
  if (winSource) winSource->SetVolume(volume);
  if (allHeldSource) allHeldSource->SetVolume(volume);
}

void TirwellAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  OnVolumeChanged();
}

}  // namespace Poker::Tirwell
