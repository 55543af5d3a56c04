/*
 * Serves colour lookups through a static call that reads the component held in an instance slot,
 * which Awake fills and OnDestroy releases, so a lookup outside that span logs an error and falls
 * back to white.
 */
#include "poker/games/halvory/HalvoryWheelColours.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"

namespace Games::Poker::Halvory {

HalvoryWheelColours* HalvoryWheelColours::_instance() { return Engine::InstanceSlot<HalvoryWheelColours>::Get(); }

void HalvoryWheelColours::Awake() { Engine::InstanceSlot<HalvoryWheelColours>::Set(this); }

void HalvoryWheelColours::OnDestroy() { Engine::InstanceSlot<HalvoryWheelColours>::Release(this); }

Engine::Color HalvoryWheelColours::GetColour(::Poker::HandResultType category) {
  const HalvoryWheelColours* colours = _instance();
  if (colours == nullptr) {
    Engine::Log::Error("HalvoryColors not found.");
    return Engine::Color::white();
  }
  for (const ColourPair& pair : colours->colourPairs) {
    if (std::find(pair.evals.begin(), pair.evals.end(), category) != pair.evals.end()) {
      // The alpha is forced on a copy, leaving the listed pair as it was set.
      Engine::Color colour = pair.colour;
      colour.a = 1;
      return colour;
    }
  }
  return Engine::Color::white();
}

}  // namespace Games::Poker::Halvory
