#pragma once
// TableSounds: the round's standard clips on a poker table's audio manager, so every table builder names them
// once. The clips are named for the desktop's tone synthesiser (or a sound file of that name): the button press,
// the deal, the card click, Bet Max, the count-up and its end, the royal, the dealt win and the miss; then one
// rising win sound per hand of the count ("hand_win_1" .. "hand_win_<winSounds>") and the miss for the empty hand.
// Two sources are added beside the manager, the second for sounds that overlap the first.
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker {

void AddTableSounds(Engine::GameObject& game, Common::Core::Audio::AudioManagerBehaviour& audio, int winSounds);

}  // namespace Poker
