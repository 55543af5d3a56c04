#pragma once
// GrevasseDealingSystem: the card-turn game's dealing system. The draw and a paid royal let go of hand 0's card
// picture that is not showing; a royal made by turning a card is paid on every bet hand at once and ends the
// round through the collect step (FlippedHandIsUnbeatable); a second Draw finishes the draw at once (JamDraw).
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Grevasse {

class GrevasseDealingSystem : public DealingSystem {
 public:
  bool resetLastGame = false;  // the turn's displays are reset when the next deal begins

  void BeginDealing() override;
  void BeginDrawing() override;
  void RoyalFlushDealt(HandResultType result) override;

  void JamDraw();
  // The turned hand is a royal: hand 0 takes the result, every bet hand is paid once, and the collect step ends
  // the round (the round never asks for waiting-for-deal itself, so the pay cannot be skipped or doubled).
  void FlippedHandIsUnbeatable(HandResultType result);

  static GrevasseDealingSystem* Instance();
};

}  // namespace Poker::Grevasse
