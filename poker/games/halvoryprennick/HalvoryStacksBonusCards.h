#pragma once
// HalvoryStacksBonusCard (the multiplier card) and HalvoryStacksBonusHandCard (the bonus-hands card): the two cards
// that appear over hand 0 in a feature game, the multiplier over the card the dealer drew (0..3), the bonus-hand
// count over the card right of it. Each cycles its values, stops on its award, glows, flies to its box and hands
// the award to the dealer: the multiplier to every hand, the count to the bonus-hand reveal, which ends the pause.
//
// The dealer arms both (Multiplier / BonusHands and CardIndex) before the deal and calls the multiplier card's
// Trigger after each card of hand 0; the multiplier card passes the next index to the bonus-hands card first, so
// both start in the same frame. A card whose award is 1 or less never fires.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksFrameAnimator;
class HalvoryStacksMultiplier;
class HalvoryStacksBox;

// The parts both cards share: the card, its value image and the flight to its box.
class HalvoryStacksCard : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<HalvoryStacksFrameAnimator> animator;
  float cardWaitTime = 1;
  int CardIndex = 0;

  // ---- taken at creation
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::CanvasGroup> canvasGrp;
  Engine::Ref<Engine::Image> cardImage;
  Engine::Ref<HalvoryStacksMultiplier> multiplierController;
  Engine::Ref<Engine::GameObject> animatorParent;

  void PositionCard(int index);
  void Show();
  void SetCardImage(bool active);

 protected:
  void Awake() override;
  // Moves the flying part to the box's x over distance / speed seconds; the box hears MoveX 0.1 s before.
  Engine::Routine FlyTo(HalvoryStacksBox* box, float speed);
  Engine::Routine CallMoveXAfter(HalvoryStacksBox* box, float seconds);
  // The card's value cycle, glow and flight, shared by both cards; `award` is the value it stops on.
  Engine::Routine CycleAndFly(int award, HalvoryStacksBox* box, float speed, bool sound);
  void HideBase();
  // Whether the card fires after hand 0's card `index` (its own index, an award above 1); when it does, the card
  // stands over that card with its value plain and its flying part home.
  bool Arm(int index, int award);
};

class HalvoryStacksBonusCard : public HalvoryStacksCard {
 public:
  // ---- set in the scene
  float multiplierMoveSpeed = 800;

  // ---- state
  int Multiplier = 1;
  bool isFlashing = false;

  static HalvoryStacksBonusCard* Instance();

  bool Trigger(int index);
  void Hide();
  void HideCard();
  void AnimationComplete();
  void SetNoWin() { Multiplier = 1; }
  void SetMultiplierWin(int m);
  void SetCardIndex();
  void StopFlashingMultiplier() { isFlashing = false; }
  int GetMultiplier() const { return Multiplier; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine CardAnimation();
  Engine::Routine Flashing();
};

class HalvoryStacksBonusHandCard : public HalvoryStacksCard {
 public:
  // ---- set in the scene
  float bonusHandsMoveSpeed = 800;

  // ---- state
  int BonusHands = 1;

  static HalvoryStacksBonusHandCard* Instance();

  bool Trigger(int index);
  void Hide();
  void AnimationComplete();
  void SetCardIndex();
  void SetBonusHandsWin(int h);
  void SetNoWin() { BonusHands = 1; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine CardAnimation();
};

}  // namespace Poker::HalvoryPrennick
