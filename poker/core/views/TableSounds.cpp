/*
 * Fills an audio manager with named clips and maps hand categories to entry numbers in a win clip
 * list. AddTableSounds appends to Trans, so a second call on the same manager would add the run
 * again. The two mapping functions keep no state and do not touch the manager. They rank some
 * categories differently, so a table must use the one that fits its clip order: a straight flush
 * is entry 1 in the first and 4 in the second.
 */
#include "poker/core/views/TableSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Poker {

void AddTableSounds(Engine::GameObject& game, Common::Core::Audio::AudioManagerBehaviour& audio, int winSounds) {
  using Engine::AudioClip;
  audio.Source = game.AddComponent<Engine::AudioSource>();
  audio.Source2 = game.AddComponent<Engine::AudioSource>();
  audio.sound_press = AudioClip::Named("button_press");
  audio.DealCardSound = AudioClip::Named("card_deal");
  audio.CardClickSound = AudioClip::Named("card_click");
  audio.BetMaxSound = AudioClip::Named("bet_max_press");
  audio.RollupSound = AudioClip::Named("credits_rollup");
  audio.RollUpEndSound = AudioClip::Named("rollup_end_click");
  audio.RoyalFlushSound = AudioClip::Named("royal_win");
  audio.DealWinSound = AudioClip::Named("deal_win");
  audio.MissSound = AudioClip::Named("miss");
  // Names count from 1 and entries from 0: with winSounds 3 and an empty Trans, entries 0 to 2
  // hold hand_win_1 to hand_win_3 and the miss lands at 3. A count of zero leaves just the miss.
  for (int i = 0; i < winSounds; ++i) audio.Trans.push_back(AudioClip::Named("hand_win_" + std::to_string(i + 1)));
  audio.Trans.push_back(AudioClip::Named("miss"));
}

int EvalWinClipEntry(HandResultType result) {
  using R = HandResultType;
  switch (result) {
    case R::Nothing: return -1;
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourW:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FiveK:
    case R::FourOfAKind_234Kicker:
    case R::FiveDeuces: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourTwoPlusAce:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind: return 6;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::FiveOfAKind_Aces:
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    // A category without a case of its own gets entry 5 here, whereas WildWinClipEntry answers -1
    // for it.
    default: return 5;
  }
}

int WildWinClipEntry(HandResultType result) {
  using R = HandResultType;
  switch (result) {
    case R::RoyalFlush:
    case R::RoyalFlush_NoWild: return 0;
    case R::FiveOfAKind_Aces:
    case R::FiveK: return 1;
    case R::FourTwoPlusAce:
    case R::FourW:
    case R::RoyalFlush_Wild:
    case R::FiveOfAKind_3Thru5:
    case R::FiveOfAKind_6ThruK:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FiveDeuces: return 3;
    case R::StraightFlush: return 4;
    case R::FourOfAKind_234Kicker: return 5;
    case R::FourOfAKind_5ThruK: return 6;
    case R::FourOfAKind_Aces:
    case R::FourOfAKind_234:
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    // This is no index, so a caller must test for it before looking up a clip.
    default: return -1;
  }
}

}  // namespace Poker
