#pragma once
// TirwellBinding: an empty marker on the joker game's objects; it has no fields and no behaviour.
#include "engine/core/Behaviour.h"

namespace Poker::Tirwell {

class TirwellBinding : public Engine::Behaviour {};

}  // namespace Poker::Tirwell
