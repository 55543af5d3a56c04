#pragma once
// DealingSystem: the scene component that puts the cards into the hands, one per poker game scene and the base of
// every variant's dealing system. So far it is the face the round states call (the begin, per-frame and finish
// steps of the deal and the draw, the look-ahead, the skips and the win-sound tests) with the fields they read;
// the deal and draw sequencing, the packs, the payouts and the roll-up fill these steps in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/Hand.h"

namespace Poker {

class DealingSystem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool bDealToAllHands = false;      // every bet hand is dealt its own cards, not only hand 0
  std::vector<Engine::Ref<Hand>> Hands;  // every hand of the game, index = hand index; hand 0 is the player's

  // The scene's dealing system, set when it wakes; nullptr in a scene without one.
  static DealingSystem* GetInstance();
  // Hand i, or nullptr when the scene has no such hand.
  Hand* GetHand(int index) const;

  virtual void BeginDealing() {}
  virtual void BeginDrawing() {}
  virtual void UpdateDeal() {}
  virtual void UpdateDraw() {}
  // False while the draw is being finished in one frame.
  virtual bool CanWePlayWinSounds() const { return !bFinishingEarly; }
  virtual void FinishDealing() {}
  virtual void FinishDrawing() {}
  // The round's winnings over the bet hands and the variant's own.
  virtual int GetGameWinnings(bool isRollupCheck) { return (void)isRollupCheck, 0; }

  // The normal end of the deal (enable Draw, go on to waiting for the draw) is skipped.
  void SkipDrawing() { bSkipEnd = true; }
  // The next draw step comes on the next frame.
  void SkipNextDrawnCard() {}
  // False while the deal is being finished in one frame.
  bool CanPlayWinSounds() const { return !bFinishingInstantly; }
  // Look-ahead for reel displays: hand 0's next five cards, and the bet hands' next cards.
  void PeekDeal() {}
  void PeekDraw() {}

 protected:
  void Awake() override;
  void OnDestroy() override;

  bool bSkipEnd = false;             // the deal's normal end is skipped
  bool bFinishingEarly = false;      // the draw is being finished in one frame
  bool bFinishingInstantly = false;  // the deal is being finished in one frame
};

}  // namespace Poker
