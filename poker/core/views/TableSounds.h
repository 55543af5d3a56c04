#pragma once
// TableSounds: the round's standard clips on a poker table's audio manager, so every table builder names them
// once. The clips are named for the desktop's tone synthesiser (or a sound file of that name): the button press,
// the deal, the card click, Bet Max, the count-up and its end, the royal, the dealt win and the miss; then one
// rising win sound per hand of the count ("hand_win_1" .. "hand_win_<winSounds>") and the miss for the empty hand.
// Two sources are added beside the manager, the second for sounds that overlap the first.
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

void AddTableSounds(Engine::GameObject& game, Common::Core::Audio::AudioManagerBehaviour& audio, int winSounds);

// The evaluation-win clip entry of the cabinets that share one fourteen-clip table: 0 royal, 1 straight flush, 2
// four wild / four with an ace kicker, 3 five of a kind / four with a low kicker / five deuces, 4 four aces, 6 the
// other fours, 8 full house, 9 flush, 10 straight, 11 three of a kind (and five aces), 12 two pair, 13 jacks or
// better, 5 any other category; entry 7 is never played. -1 for Nothing (the no-win sound plays instead).
int EvalWinClipEntry(HandResultType result);

// The win clip of a category on the tables whose fourteen category clips rank the wild and five-of-a-kind hands
// with the royals (the joker-mapping and jackpot tables share one clip list): 0 the royals, 1 five kings or five
// aces, 2 the wild fours, wild royal, low and high fives and four with an ace kicker, 3 five deuces, 4 straight
// flush, 5 four with a low kicker, 6 four fives to kings, 7 the other fours, 8 full house, 9 flush, 10 straight,
// 11 three of a kind, 12 two pair, 13 jacks or better; -1 for any other category (Nothing included).
int WildWinClipEntry(HandResultType result);

}  // namespace Poker
