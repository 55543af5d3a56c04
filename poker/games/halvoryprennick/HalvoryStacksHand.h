#pragma once
// HalvoryStacksHand: a hand of the stacks game, base or bonus. Its evaluation plays the miss sound for every
// losing result, dealt or drawn, and logs what it won; a click on one of its cards also mirrors hand 0's holds
// into the bonus hands in play.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksHandInterface;

class HalvoryStacksHand : public Hand {
 public:
  void ReceiveEvaluation(HandResultType result) override;
  void Click(int slot) override;

  HalvoryStacksHandInterface* Interface();
  float GetYPos();

 private:
  Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Poker::HalvoryPrennick
