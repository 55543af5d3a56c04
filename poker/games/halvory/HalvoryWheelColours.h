#pragma once
// HalvoryWheelColours: the colour of each pay category for the pay-multiplier games' hand indicators: the first
// listed pair that holds a category gives its colour, always opaque; a category no pair holds is white.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "poker/core/cards/HandResultType.h"

namespace Games::Poker::Halvory {

class HalvoryWheelColours : public Engine::Behaviour {
 public:
  struct ColourPair {
    std::vector<::Poker::HandResultType> evals;
    Engine::Color colour = Engine::Color::white();
  };
  std::vector<ColourPair> colourPairs;

  static HalvoryWheelColours* _instance();
  // White (and the error "HalvoryColors not found.") without a colours component in the scene.
  static Engine::Color GetColour(::Poker::HandResultType category);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Games::Poker::Halvory
