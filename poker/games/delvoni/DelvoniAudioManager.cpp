/*
 * Chooses and plays the sounds for bets, wins, lost hands and multipliers. The static play methods
 * find the running manager through Current and do nothing without one. Two messages keep its
 * state: a new paytable selects the map from winning hand to sound, and a new deal clears
 * playingResult, which the win methods consult at turbo speed. Multiplier sounds use a second
 * source, so they do not cut off a sound on the main one.
 */
#include "poker/games/delvoni/DelvoniAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Delvoni {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// Null when the running audio manager is of another type, which silences the static methods below.
DelvoniAudioManager* DelvoniAudioManager::Current() { return dynamic_cast<DelvoniAudioManager*>(Instance()); }

void DelvoniAudioManager::OnEnable() {
  AudioManagerBehaviour::OnEnable();
  Listen(true);
}

void DelvoniAudioManager::OnDisable() {
  Listen(false);
  AudioManagerBehaviour::OnDisable();
}

// Adding and removing go through the same two lines, so a message added here is also removed on
// disable.
void DelvoniAudioManager::Listen(bool add) {
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { OnGameStateBegins(state); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void DelvoniAudioManager::OnGameStateBegins(GameState* state) {
  // Forgets the last round's win when dealing begins, so that it does not hold back sounds in the
  // new round.
  if (state != nullptr && state->GetState() == GameStateType::Dealing) playingResult = HandResultType::Nothing;
}

void DelvoniAudioManager::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  // Other game types keep the table they had.
  if (static_cast<int>(type) <= static_cast<int>(GameType::DeucesWildBonus)) activeMapType = type;
}

// A game type without a case of its own falls back to the Jacks or Better map.
const std::vector<DelvoniAudioMap>& DelvoniAudioManager::activeAudioMap() const {
  switch (activeMapType) {
    case GameType::BonusDeluxe: return AudioMapBonusPokerDeluxe;
    case GameType::Bonus: return AudioMapBonusPoker;
    case GameType::DoubleBonus: return AudioMapDoubleBonus;
    case GameType::DoubleDoubleBonus: return AudioMapDoubleDoubleBonus;
    case GameType::TripleDoubleBonus: return AudioMapTripleDoubleBonus;
    case GameType::Deuces: return AudioMapDeuces;
    case GameType::DeucesWildBonus: return AudioMapDeucesWildBonus;
    default: return AudioMapJacksOrBetter;
  }
}

// Replaces whatever the source was playing. A missing source or an empty clip leaves the source
// untouched.
void DelvoniAudioManager::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

void DelvoniAudioManager::PlayBetSound(int totalBet) {
  DelvoniAudioManager* self = Current();
  if (self == nullptr) return;
  // The first total comes from the scene setting its opening bet, which the player did not make.
  if (self->initBetSound) {
    self->initBetSound = false;
    return;
  }
  for (size_t i = 0; i < std::size(kBetSoundTotals); ++i) {
    // A total and its sound share one index; a total that is not in the list plays nothing.
    if (kBetSoundTotals[i] != totalBet) continue;
    // The sound list may be shorter than the list of totals, so the index is checked.
    if (i < self->BetSounds.size()) self->PlayOn(self->Source.Get(), self->BetSounds[i]);
    return;
  }
}

void DelvoniAudioManager::PlayWinCategory(HandResultType category) {
  DelvoniAudioManager* self = Current();
  if (self == nullptr) return;
  if (Manager::IsTurboSpeed() && self->playingResult < category) return;
  // This general sound stays when the active map has no entry for the hand. With several entries
  // the first one counts.
  Engine::AudioClip clip = self->AnyWinSound;
  for (const DelvoniAudioMap& entry : self->activeAudioMap()) {
    if (entry.Hand == category) {
      clip = entry.winSound;
      break;
    }
  }
  self->PlayOn(self->Source.Get(), clip);
  self->playingResult = category;
}

void DelvoniAudioManager::PlayWinCategory(DelvoniExtendedVerticalHandTypes type) {
  DelvoniAudioManager* self = Current();
  if (self == nullptr) return;
  // At turbo speed these special hands give way to a win category already recorded since the deal.
  // This overload records nothing in playingResult itself.
  if (Manager::IsTurboSpeed() && self->playingResult != HandResultType::Nothing) return;
  switch (type) {
    case DelvoniExtendedVerticalHandTypes::FourDeuces: self->PlayOn(self->Source.Get(), self->FourDeucesWinSound); break;
    case DelvoniExtendedVerticalHandTypes::FiveDeuces: self->PlayOn(self->Source.Get(), self->FiveDeucesWinSound); break;
    case DelvoniExtendedVerticalHandTypes::SixesOrBetter:
      self->PlayOn(self->Source.Get(), self->SixesOrBetterWinSound);
      break;
    default: break;
  }
}

void DelvoniAudioManager::PlayNoWinSound() {
  if (DelvoniAudioManager* self = Current()) self->PlayOn(self->Source.Get(), self->noWinSound);
}

void DelvoniAudioManager::PlayMultiplierSound(int multiplier) {
  DelvoniAudioManager* self = Current();
  if (self == nullptr) return;
  Engine::Log::Warning("Play Multiplier Sound");
  // A multiplier of 5 has its own sound; the other values share one.
  self->PlayOn(self->Source2.Get(), multiplier == 5 ? self->MultiplierFiveSound : self->MultiplierSound);
}

void DelvoniAudioManager::SetActualVolume(int level) {
  AudioManagerBehaviour::SetActualVolume(level);
  Engine::AudioSource* main = Source.Get();
  // The second source copies the volume that the main source has after the base call, so the copy
  // has to come last. If either source is missing, nothing is copied.
  if (Engine::AudioSource* second = Source2.Get(); main != nullptr && second != nullptr) second->volume = main->volume;
}

}  // namespace Poker::Delvoni
