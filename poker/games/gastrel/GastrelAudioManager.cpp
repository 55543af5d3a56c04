/*
 * Turns bets and hand results into one-shot sounds on the scene's audio manager. The static entry
 * points look the manager up on every call and do nothing when it is absent or of another class. A
 * hand result becomes a clip number through one of two tables, picked by the active paytable, and
 * that number minus one indexes winClips.
 */
#include "poker/games/gastrel/GastrelAudioManager.h"

#include <utility>

#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Gastrel {

namespace {
using R = HandResultType;

// Clip n is entry n - 1.
constexpr std::array<R, 14> kStandardTable = {
    R::RoyalFlush,       R::StraightFlush,    R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
    R::FourOfAKind_234,  R::FourOfAKind_5ThruK, R::FourOfAKind,         R::FullHouse,             R::Flush,
    R::Straight,         R::ThreeOfAKind,     R::TwoPair,               R::JacksOrBetter};
// Both tables number into the same winClips array, so one result can have two clips: FullHouse is
// clip 9 in the standard table and clip 7 here. Reordering entries changes which sound plays.
constexpr std::array<R, 10> kDeucesTable = {R::RoyalFlush_NoWild, R::FourW,    R::RoyalFlush_Wild, R::FiveK,
                                            R::StraightFlush,     R::FourOfAKind, R::FullHouse,    R::Flush,
                                            R::Straight,          R::ThreeOfAKind};

template <size_t N>
int Find(const std::array<R, N>& table, R result) {
  for (size_t i = 0; i < N; ++i) {
    if (table[i] == result) return static_cast<int>(i) + 1;
  }
  // Zero means the table has no such result, so a caller must test for it before subtracting one.
  return 0;
}

bool PlaysDeuces() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // Without an active paytable the standard table is used.
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}
}  // namespace

GastrelAudioManager* GastrelAudioManager::GastrelInstance() { return dynamic_cast<GastrelAudioManager*>(Instance()); }

void GastrelAudioManager::PlayOnce(const Engine::AudioClip& clip) {
  GastrelAudioManager* audio = GastrelInstance();
  if (audio != nullptr && clip) audio->PlayClip(clip);
}

void GastrelAudioManager::PlayDealPeekActiveSound() {
  if (GastrelAudioManager* audio = GastrelInstance()) PlayOnce(audio->DealPeekActiveClip);
}

void GastrelAudioManager::PlayBetSound(int bet) {
  GastrelAudioManager* audio = GastrelInstance();
  // The lower bound is tested before the cast, because a negative bet would turn into a huge
  // size_t.
  if (audio == nullptr || bet < 1 || static_cast<size_t>(bet) > audio->betSounds.size()) return;
  PlayOnce(audio->betSounds[static_cast<size_t>(bet - 1)]);
}

void GastrelAudioManager::PlayLooseSound() {
  if (GastrelAudioManager* audio = GastrelInstance()) PlayOnce(audio->looseClip);
}

int GastrelAudioManager::WinClipNumber(HandResultType result, bool deuces) {
  return deuces ? Find(kDeucesTable, result) : Find(kStandardTable, result);
}

void GastrelAudioManager::PlayWinSoundFromResult(HandResultType result) {
  GastrelAudioManager* audio = GastrelInstance();
  if (audio == nullptr) return;
  const int clip = WinClipNumber(result, PlaysDeuces());
  if (clip > 0) PlayOnce(audio->winClips[static_cast<size_t>(clip - 1)]);
}

}  // namespace Poker::Gastrel
