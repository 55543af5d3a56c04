#pragma once
// HandGuidesPollandy: the scene's lists of the six-card guide rows and their pay texts; no behaviour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/games/pollandy/PollandyHandGuideBehaviour.h"

namespace Poker::Pollandy {

class HandGuidesPollandy : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<PollandyHandGuideBehaviour>> guides;
  std::vector<Engine::Ref<Engine::Text>> values;
};

}  // namespace Poker::Pollandy
