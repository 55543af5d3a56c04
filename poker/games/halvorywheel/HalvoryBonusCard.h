#pragma once
// HalvoryBonusCard: the card that reveals the deal's feature outcome over one of hand 0's dealt cards. The dealer
// loads it at the deal start (a multiplier, a wheel, or nothing) and asks it after every dealt card; on the
// card's position it answers true, stands over that card, cycles its symbols like a reel, settles on the outcome
// (a multiplier glows CardWaitTime seconds, a wheel flashes), slides into the bonus box and calls the dealer back,
// which has held the deal meanwhile. The symbol stays in the box until the next deal start hides the card.
//
// Objects: the card (its image, canvas group and rect), a child carrying the cycler (HalvoryWheelFrameAnimator)
// and the symbol (HalvoryWheelMultiplier); the card itself is the symbol's parent that slides to the box.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelFrameAnimator;
class HalvoryWheelMultiplier;

class HalvoryBonusCard : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<HalvoryWheelFrameAnimator> animator;
  float CardWaitTime = 1;
  float MultiplierMoveSpeed = 900;  // canvas units per second

  // ---- state
  Engine::Ref<HalvoryWheelMultiplier> _multiplierController;
  Engine::Ref<Engine::GameObject> _animatorParent;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::Image> _cardImage;
  int32_t Multiplier = 1;
  bool WheelWin = false;
  int32_t CardIndex = 0;
  bool revealing = false;  // from the trigger until the dealer is called back

  static HalvoryBonusCard* _instance();

  void SetMultiplierWin(int32_t multiplier);
  void SetWheelWin();
  void SetNoWin();
  void SetCardIndex();
  void Hide();
  bool Trigger(int cardPosition);

  Engine::Routine AnimateBonusCard();
  Engine::Routine MoveMultiplierToBox();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlaceOver(int cardPosition);
  Engine::Routine MoveXBeforeArrival(float seconds);
};

}  // namespace Poker::HalvoryWheel
