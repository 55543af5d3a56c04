#pragma once
// TazzeriDealingSystem: the Tazzeri game's dealing system. With the bonus bet on, a dealt royal flush is not paid
// on the deal: it waits (the hands show its name without an amount) until the listener has opened the three
// multipliers drawn on that deal, and is then paid on every bet hand times that hand's own multiplier, credited
// at once without a roll-up. TazzeriHand: the hand whose top award also shows every bet hand's winnings.
#include "engine/core/Ref.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Tazzeri {

class TazzeriListener;

class TazzeriDealingSystem : public DealingSystem {
 public:
  Engine::Ref<TazzeriListener> listener;
  bool isWaitingToResumeRoyalFlushDealt = false;
  HandResultType royalFlushResult = HandResultType::Nothing;

  // The scene's dealing system when it is this game's; nullptr otherwise.
  static TazzeriDealingSystem* Instance();

  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  // Pays the waiting royal on every bet hand with its multiplier and ends the collect step.
  void ResumeRoyalFlushDealt();

 protected:
  void Awake() override;

 private:
  TazzeriListener* Listener();
};

class TazzeriHand : public Hand {
 public:
  void HandleTopAward() override;
};

}  // namespace Poker::Tazzeri
