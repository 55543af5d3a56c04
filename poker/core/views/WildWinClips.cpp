/*
 * Maps a pay category to a fixed clip position with one stateless switch. Several categories share
 * a position, so a clip list must keep this numbering from 0 to 13, and a caller must test for -1
 * before it uses the answer as an index.
 */
#include "poker/core/views/WildWinClips.h"

namespace Poker {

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
    default: return -1;
  }
}

}  // namespace Poker
