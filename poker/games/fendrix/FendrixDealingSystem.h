#pragma once
// FendrixDealingSystem: the wheel-bonus game's dealer. After the draw, every hand whose final cards hold a natural
// four of a kind (four cards of one rank, no card counted as wild) and that carries the full bet (the maximum plus
// the bonus bet) wins one spin of the prize wheel. The draw stops at that hand (dealingPaused): the hand's spin
// buttons light up and wait for a tap (or 120 s); the tap calls SpinPressed, which draws the amount by weight and
// sends the wheel through its sequence; the wheel pays the amount into the round's game-specific winnings and
// calls SpinCompleted, and the draw goes on 0.5 s later with the next hand.
//
// While paused the draw does not advance and the request for the collect-winnings state is dropped; the state
// stays Drawing. So a spin won by the last hand moves the round on only after the spin: the timed draw announces
// the final card before the spin and again after it, the instant draw (turbo) only after it.
//
// The amounts (credits, added unchanged, never multiplied by the bet) and their weights out of 153:
//   400 x26, 2000 x3, 100 x5, 500 x22, 200 x18, 1000 x9, 150 x8, 800 x9, 250 x26, 600 x7, 300 x20.
// The 11-segment face, segment to amount: 500 200 1000 150 800 250 600 300 400 2000 100.
//
// The progressive wheel game and the multiplier wheel game derive their dealers from this one: the virtual
// operations keep their order.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Fendrix {

class FendrixHand;
class FendrixPlayScreen;
class FendrixWheel;

class FendrixDealingSystem : public DealingSystem {
 public:
  static constexpr float kResumeDelaySeconds = 0.5f;
  static constexpr int kSegments = 11;

  // ---- state, and the scene's references
  int32_t evalCount = 0;       // final evaluations received in this draw: the index of the hand evaluated next
  bool dealingPaused = false;  // a spin is pending or running
  Engine::Ref<FendrixWheel> Wheel;              // set in the scene
  int32_t currentSpinValue = 0;
  Engine::Ref<FendrixPlayScreen> playScreen;    // the play screen, taken at start
  Engine::AudioClip WaitSound;                  // set in the scene: looped while the wheel waits for the player
  float delayTimeStart = 0;                     // when the last spin completed

  void BeginDealing() override;
  void SetStateCollectWinnings() override;
  void UpdateDraw() override;
  void FinishDrawingInstantly() override;
  void OnStart() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;

  // ================================================================ own virtual operations, in slot order
  virtual void onEvalBegins(bool value);
  virtual void onEvalReceived(HandResultType result);
  virtual bool WheelBonusBetActive(FendrixHand& hand);
  virtual bool WheelBonusBetActive(int32_t handIndex);
  // Ignores its argument: asks whether the hand at evalCount (hand 0 past the last hand) holds a natural four of a
  // kind.
  virtual bool ResultActivatesWheel(HandResultType result);
  virtual void SpinPressed();
  virtual void SpinCompleted();
  // The segment of an amount; -1 (logged as an error) for an amount the face does not carry.
  virtual int32_t getSegmentFromAmount(int32_t amount);
  virtual int32_t pickSegmentAmount();

  // ================================================================ plain operations
  // Called by the wheel once it has gone: the winning hand's label shows the amount.
  void SpinRollupStart();
  // The scene's dealer when it is this kind (or a subclass); nullptr otherwise.
  static FendrixDealingSystem* GetInstance();
  // The amount of a draw r in 0 .. 152, by the weight table.
  static int32_t AmountForRoll(int32_t roll);

 private:
  void Wire(bool add);
};

}  // namespace Poker::Fendrix
