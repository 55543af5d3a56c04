#pragma once
// The win clips of the games that give every pay category of the standard tables its own clip: fourteen entries
// in the order of the Jacks and Bonus families' rows, ten for the deuces tables, whose rows read differently.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

// The clip entry of a category; -1 for a category without a clip. deuces: the active table's game type is Deuces.
int CategoryWinSoundEntry(HandResultType result, bool deuces);

// Plays the result's clip out of clips under the active paytable; a category without a clip, or past the end of
// clips, or an empty clip stays silent.
void PlayCategoryWinSound(Common::Core::Audio::AudioManagerBehaviour& audio, const std::vector<Engine::AudioClip>& clips,
                          HandResultType result);

}  // namespace Poker
