#pragma once
// StoplightInterface: marks the object that holds the trainer's light panel; it has no members of its own.
#include "engine/core/Behaviour.h"

namespace Common::Stoplight {

class StoplightInterface : public Engine::Behaviour {};

}  // namespace Common::Stoplight
