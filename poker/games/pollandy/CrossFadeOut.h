#pragma once
// CrossFadeOut: a marker the six-card game's scene carries on its fading backgrounds; it does nothing itself.
#include "engine/core/Behaviour.h"

namespace Poker::Pollandy {

class CrossFadeOut : public Engine::Behaviour {};

}  // namespace Poker::Pollandy
