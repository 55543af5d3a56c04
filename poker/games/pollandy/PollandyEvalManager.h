#pragma once
// PollandyEvalManager: the six-card game's evaluator, the engine's own. Five codes never make a six-card
// category and six codes make nothing else, so the seven readings of a hand are answered from one table.
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Pollandy {

class PollandyEvalManager : public EvalManagerBehaviour {};

}  // namespace Poker::Pollandy
