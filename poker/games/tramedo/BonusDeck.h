#pragma once
// BonusDeck: the 53 card templates of the pick board (the 52 cards and a joker). A template's name carries its
// rank ("Joker", "Ace", "Two", "Three", "Four", ...), which is what the board's amounts go by.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Poker::Tramedo {

class BonusDeck : public Engine::Behaviour {
 public:
  std::vector<Engine::Prefab> Deck;  // set in the scene
};

}  // namespace Poker::Tramedo
