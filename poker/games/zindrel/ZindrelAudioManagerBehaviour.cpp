/*
 * Chooses clips for multipliers, fast draws and winning hands, and starts them on the manager's
 * audio sources. The static methods reach the live manager through Current() and do nothing when
 * it is absent or of another kind. Multiplier sounds share one static threshold, which each
 * sounded multiplier raises. Win sounds take the active paytable's family to a game type, the type
 * to a column of categories, and the category's place in that column to an index in evalWinSounds.
 */
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Zindrel {

namespace {
using R = HandResultType;
// The holes keep shared categories at one index across columns: a full house is entry 7 in the
// jacks, bonus and double double columns alike.
constexpr R N = R::Nothing;  // no clip at this index
using Column = std::array<R, 13>;

// The clip list by index, per group of game types.
constexpr Column kJacks = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, N, N, N, N, R::FullHouse, R::Flush,
                           R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter};
constexpr Column kBonus = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234,
                           R::FourOfAKind_5ThruK, N, N, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind,
                           R::TwoPair, R::JacksOrBetter};
// The kicker hands take entries 2 and 3 here, which moves plain four aces to 4, where kBonus has
// them at 2.
constexpr Column kDoubleDouble = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker,
                                  R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FullHouse,
                                  R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter};
constexpr Column kDeuces = {R::RoyalFlush_NoWild, R::FourW, R::RoyalFlush_Wild, R::FiveK, R::StraightFlush, N, N, N,
                            R::FourOfAKind, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind};
// Four wild cards sit at entry 5 here but at 1 in kDeuces, so an index means nothing without its
// game type.
constexpr Column kDeucesBonus = {R::RoyalFlush_NoWild, R::FourTwoPlusAce, R::RoyalFlush_Wild, R::FiveOfAKind_6ThruK,
                                 R::StraightFlush, R::FourW, R::FiveOfAKind_Aces, R::FiveOfAKind_3Thru5,
                                 R::FourOfAKind, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind};

const Column* ColumnOf(GameType type) {
  switch (type) {
    case GameType::Jacks:
    case GameType::BonusDeluxe: return &kJacks;
    case GameType::Bonus:
    case GameType::DoubleBonus: return &kBonus;
    case GameType::DoubleDoubleBonus: return &kDoubleDouble;
    case GameType::Deuces: return &kDeuces;
    case GameType::DeucesWildBonus: return &kDeucesBonus;
    default: return nullptr;
  }
}

ZindrelAudioManagerBehaviour* Current() { return dynamic_cast<ZindrelAudioManagerBehaviour*>(Common::Core::Audio::AudioManagerBehaviour::Instance()); }
}  // namespace

// Starting at 1 keeps times 1 silent, as a multiplier must be greater than this to sound. Being
// static, the value outlives any one manager.
int ZindrelAudioManagerBehaviour::lastMultiplier = 1;

void ZindrelAudioManagerBehaviour::PlayHighestMultiplier(int m) {
  ZindrelAudioManagerBehaviour* audio = Current();
  if (audio == nullptr || m < 0 || m >= static_cast<int>(audio->multiplierSounds.size())) return;
  const Engine::AudioClip& clip = audio->multiplierSounds[static_cast<size_t>(m)];
  // Leaving here keeps the threshold as it was: if 5 has no clip, the run 2, 5, 3 sounds 2 and
  // then 3.
  if (!clip || m <= lastMultiplier) return;
  if (Engine::AudioSource* source = audio->Source.Get()) {
    // Cuts off the lower multiplier's sound, so that the higher one replaces it instead of playing
    // over it.
    source->Stop();
    source->PlayOneShot(clip);
  }
  lastMultiplier = m;
}

void ZindrelAudioManagerBehaviour::PlayFastDrawSound(float delay) {
  if (ZindrelAudioManagerBehaviour* audio = Current()) audio->PlayClip(audio->fastDrawSound, delay);
}

int ZindrelAudioManagerBehaviour::WinClipIndex(GameType type, HandResultType category) {
  const Column* column = ColumnOf(type);
  // Nothing has to be turned away before the search, or it would match the first hole, entry 3 in
  // kJacks.
  if (column == nullptr || category == N) return -1;
  for (size_t i = 0; i < column->size(); ++i) {
    if ((*column)[i] == category) return static_cast<int>(i);
  }
  return -1;
}

void ZindrelAudioManagerBehaviour::PlayEvalWinSound(HandResultType category) {
  if (category == N) {
    PlayEvalNoWinSound();
    return;
  }
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return;
  const int index = WinClipIndex(PokerFamilies::GetGameType(paytable->family), category);
  // A category without an entry is simply silent; an entry whose clip is missing from the list is
  // logged as an error below.
  if (index < 0) return;
  if (index >= static_cast<int>(evalWinSounds.size()) || !evalWinSounds[static_cast<size_t>(index)]) {
    Engine::Log::Error("Clip not found @ index ", index);
    return;
  }
  if (Engine::AudioSource* source = evalWinSource.Get()) {
    source->clip = evalWinSounds[static_cast<size_t>(index)];
    source->Play();
  }
}

}  // namespace Poker::Zindrel
