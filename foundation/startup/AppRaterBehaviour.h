#pragma once
// AppRaterBehaviour: a component that scenes carry; it has no behaviour.
#include "engine/core/Behaviour.h"

namespace Common::Core::iOS {

class AppRaterBehaviour : public Engine::Behaviour {};

}  // namespace Common::Core::iOS
