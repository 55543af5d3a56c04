#pragma once
// YorrelCardInfo: a card's replacement and its row, kept on a card object for the scene's designers; the game
// reads neither.
#include "engine/core/Component.h"
#include "poker/core/cards/Card.h"

namespace Poker::Yorrel {

class YorrelCardInfo : public Engine::Component {
 public:
  Card replacementCard;
  int cardRow = 0;
};

}  // namespace Poker::Yorrel
