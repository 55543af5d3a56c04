/*
 * Turns a hand result into an index into a game's clip list and plays that clip. The active
 * paytable's Standard game type picks one of two index orders, so the same result can mean
 * different clips: FourOfAKind is entry 5 under Deuces and entry 7 otherwise.
 */
#include "poker/core/round/CategoryWinSounds.h"

#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker {

namespace {
using R = HandResultType;
}  // namespace

int CategoryWinSoundEntry(HandResultType result, bool deuces) {
  // Under Deuces the plain RoyalFlush has no entry; only its NoWild and Wild forms do, at 0 and 2.
  if (deuces) {
    switch (result) {
      case R::RoyalFlush_NoWild: return 0;
      case R::FourW: return 1;
      case R::RoyalFlush_Wild: return 2;
      case R::FiveK: return 3;
      case R::StraightFlush: return 4;
      case R::FourOfAKind: return 5;
      case R::FullHouse: return 6;
      case R::Flush: return 7;
      case R::Straight: return 8;
      case R::ThreeOfAKind: return 9;
      default: return -1;
    }
  }
  // Some categories share an entry here, so the returned number does not identify the result:
  // FourOfAKind_AceKicker and FourW both give 2.
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourOfAKind_AceKicker:
    case R::FourW: return 2;
    case R::FourOfAKind_234Kicker: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourOfAKind_234: return 5;
    case R::FourOfAKind_5ThruK:
    case R::FourTwoPlusAce: return 6;
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::ThreeOfAKind:
    case R::FiveOfAKind_Aces: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    default: return -1;
  }
}

void PlayCategoryWinSound(Common::Core::Audio::AudioManagerBehaviour& audio, const std::vector<Engine::AudioClip>& clips,
                          HandResultType result) {
  // Without an active paytable the non-deuces order applies.
  bool deuces = false;
  if (Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable()) {
    deuces = paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::Deuces;
  }
  const int entry = CategoryWinSoundEntry(result, deuces);
  // Tested before the cast below, since -1 as a size_t would index far past the end.
  if (entry < 0 || entry >= static_cast<int>(clips.size())) return;
  const Engine::AudioClip& clip = clips[static_cast<size_t>(entry)];
  if (clip) audio.PlayClip(clip);
}

}  // namespace Poker
