/*
 * Picks clips for bets, hand results and bonus events and plays them on the main source, or on the
 * bonus loop, roll-up and fast draw sources. A bet becomes an index first and a clip second; a win
 * is looked up by its row in the active paytable. Absent sources, empty clips and indexes past the
 * end of a list are silent. The all-held flag stays set between calls and overrides the win sound
 * until SetAllHeld or NewHand clears it.
 */
#include "poker/games/brunkeel/BrunkeelAudioManager.h"

#include <algorithm>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Brunkeel {

namespace {
using Manager = GameStateManagerBehaviour;
}  // namespace

BrunkeelAudioManager* BrunkeelAudioManager::Instance() {
  return dynamic_cast<BrunkeelAudioManager*>(AudioManagerBehaviour::Instance());
}

void BrunkeelAudioManager::SetActualVolume(int level) {
  // The base goes first, since the volume for the extra sources is read back from the main source
  // afterwards.
  AudioManagerBehaviour::SetActualVolume(level);
  const float volume = Source ? Source->volume : currentVolume;
  for (Engine::AudioSource* source : {BonusBg.Get(), BonusRollUpSource.Get(), FastDrawSource.Get()}) {
    if (source != nullptr) source->SetVolume(volume);
  }
}

void BrunkeelAudioManager::PlayClip(const Engine::AudioClip& clip) {
  if (clip && Source) Source->PlayOneShot(clip);
}

// With 3 hands a bet of 2 gives entry 1, 6 gives 3 + 2 - 2 = 3, 15 gives 6 and 18 gives -1. The
// division drops the remainder, so 7 sounds like 6. Fewer than one hand counts as one, and a bet
// below 1 gives entry 0.
int BrunkeelAudioManager::BetSoundIndex(int bet, int hands) {
  const int n = std::max(hands, 1);
  if (bet <= n) return std::max(bet, 1) - 1;
  const int perHand = bet / n;
  return perHand >= 6 ? -1 : n + perHand - 2;
}

void BrunkeelAudioManager::PlaySoundsForBet(int bet) {
  const int index = BetSoundIndex(bet, Manager::GetHandsAvailable());
  if (index < 0) {
    PlayBetMaxSound();
    return;
  }
  if (index < static_cast<int>(BetSounds.size())) PlayClip(BetSounds[static_cast<size_t>(index)]);
}

void BrunkeelAudioManager::PlayWinSoundFromResult(HandResultType result) {
  // Tested before the result, so a losing hand with all cards held also gets the all-held clip.
  if (_isAllHeld) {
    PlayAllHeld();
    return;
  }
  if (result == HandResultType::Nothing) {
    PlayMissSound();
    return;
  }
  // Without a paytable the first win clip plays. A result missing from the table leaves the index
  // one past the last row, which is silent unless the clip list is longer than the table.
  size_t index = 0;
  if (Paytable* paytable = Manager::GetActivePaytable()) {
    const std::vector<PaytableValue>& rows = paytable->GetValues(Paytable::PaytableType::Standard);
    index = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].eval == result) {
        index = i;
        break;
      }
    }
  }
  if (index < evalWinSounds.size()) PlayClip(evalWinSounds[index]);
}

void BrunkeelAudioManager::StartBgLoop() {
  if (!BonusBg) return;
  BonusBg->loop = true;
  BonusBg->Play();
}

void BrunkeelAudioManager::StopBgLoop() {
  if (BonusBg) BonusBg->Stop();
}

void BrunkeelAudioManager::BonusRollUpStart() {
  if (BonusRollUpSource) BonusRollUpSource->Play();
}

void BrunkeelAudioManager::StopBonusRollUp() {
  if (BonusRollUpSource) BonusRollUpSource->Stop();
  PlayClip(BonusRollUpEnd);
}

void BrunkeelAudioManager::PlayFastDraw() {
  if (FastDrawSource) FastDrawSource->Play();
}

void BrunkeelAudioManager::StopFastDraw() {
  if (FastDrawSource) FastDrawSource->Stop();
}

void BrunkeelAudioManager::PlayCountUpSound(int i) {
  if (i >= 0 && i < static_cast<int>(MultiplierCountUpSounds.size())) PlayClip(MultiplierCountUpSounds[static_cast<size_t>(i)]);
}

}  // namespace Poker::Brunkeel
