#pragma once
// The win clip of a category on the tables whose fourteen category clips rank the wild and five-of-a-kind hands
// with the royals (the joker-mapping and jackpot tables share one clip list): 0 the royals, 1 five kings or five
// aces, 2 the wild fours, wild royal, low and high fives and four with an ace kicker, 3 five deuces, 4 straight
// flush, 5 four with a low kicker, 6 four fives to kings, 7 the other fours, 8 full house, 9 flush, 10 straight,
// 11 three of a kind, 12 two pair, 13 jacks or better; -1 for any other category (Nothing included).
#include "poker/core/cards/HandResultType.h"

namespace Poker {

int WildWinClipEntry(HandResultType result);

}  // namespace Poker
