/*
 * Turns game events into sound through static calls that look up the scene's audio manager afresh,
 * so callers hold no pointer to it. A call picks a clip from the manager's fields and hands it to
 * one shared helper, which plays it if it is set. Win sounds take two steps: the active paytable's
 * game type selects a category list, and the category's position in that list selects the clip.
 */
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

#include "engine/core/Log.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"

namespace Games::Poker::Morvane {

namespace {
using R = ::Poker::HandResultType;

// The win clips in order: entry k is clip k + 1.
constexpr R kDeucesClips[] = {R::RoyalFlush_NoWild, R::FourW,        R::RoyalFlush_Wild, R::FiveK,
                              R::StraightFlush,     R::FourOfAKind,  R::FullHouse,       R::Flush,
                              R::Straight,          R::ThreeOfAKind};
// Order matters here: moving an entry changes which clip its category plays. The fourteen entries
// fill the clips array exactly, so a longer list could index past its end.
constexpr R kOtherClips[] = {R::RoyalFlush,          R::StraightFlush,         R::FourOfAKind_AceKicker,
                             R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,    R::FourOfAKind_234,
                             R::FourOfAKind_5ThruK,  R::FourOfAKind,           R::FullHouse,
                             R::Flush,               R::Straight,              R::ThreeOfAKind,
                             R::TwoPair,             R::JacksOrBetter};

void Play(const Engine::AudioClip& clip) {
  if (Morvane_AudioManagerBehaviour* audio = Morvane_AudioManagerBehaviour::Get(); audio != nullptr && clip) {
    audio->PlayClip(clip);
  }
}
}  // namespace

Morvane_AudioManagerBehaviour* Morvane_AudioManagerBehaviour::Get() {
  return dynamic_cast<Morvane_AudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

// A linear search of the chosen list, one-based so that 0 can mean no clip. FullHouse gives 7 in a
// deuces game and 9 elsewhere; TwoPair gives 0 with deuces and 13 without.
int Morvane_AudioManagerBehaviour::ClipNumber(R result, bool deuces) {
  const auto find = [result](const auto& list) {
    for (size_t i = 0; i < std::size(list); ++i) {
      if (list[i] == result) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  return deuces ? find(kDeucesClips) : find(kOtherClips);
}

void Morvane_AudioManagerBehaviour::PlayBetPerHand(int bet) {
  Engine::Log::Info("PlayBetPerHand:", bet);
  Morvane_AudioManagerBehaviour* audio = Get();
  // A bet of 0 would pass the size test and then wrap to a huge index, so it is stopped first.
  if (audio == nullptr || bet < 1 || static_cast<size_t>(bet) > audio->BetPerHandClips.size()) return;
  Play(audio->BetPerHandClips[static_cast<size_t>(bet) - 1]);
}

void Morvane_AudioManagerBehaviour::PlaySelectHands(int hands) {
  if (Morvane_AudioManagerBehaviour* audio = Get()) Play(hands == 1 ? audio->HandsOneClip : audio->HandsOtherClip);
}

void Morvane_AudioManagerBehaviour::PlayLooseSound() {
  if (Morvane_AudioManagerBehaviour* audio = Get()) Play(audio->looseClip);
}

void Morvane_AudioManagerBehaviour::PlayFastDealSound() {
  if (Morvane_AudioManagerBehaviour* audio = Get()) Play(audio->fastDealClip);
}

void Morvane_AudioManagerBehaviour::PlayWinSoundFromResult(R result) {
  Morvane_AudioManagerBehaviour* audio = Get();
  ::Poker::Paytable* paytable = ::Poker::GameStateManagerBehaviour::GetActivePaytable();
  if (audio == nullptr || paytable == nullptr) return;
  const ::Poker::GameType type = paytable->GetGameType(::Poker::Paytable::PaytableType::Standard);
  const bool deuces = type == ::Poker::GameType::Deuces || type == ::Poker::GameType::DeucesWildBonus;
  if (const int number = ClipNumber(result, deuces); number > 0) Play(audio->clips[static_cast<size_t>(number) - 1]);
}

}  // namespace Games::Poker::Morvane
