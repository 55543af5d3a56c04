#pragma once
// BettingSystem: the bet model of a poker game scene, an abstract component of which every scene holds exactly one
// concrete model. So far it is the face the round engine calls (the hands to deal and draw to, the bonus-bet test
// of a hand, the total bet) with the fields those read; the bet models, their buttons and the bet collection
// fill in the rest.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Poker {

class BettingSystem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int32_t MaximumBetPerHand = 5;  // the highest ordinary bet on one hand (or pay line)
  int32_t BonusBetPerHand = 0;    // the extra bet on one hand that switches on the bonus pays; 0 without one

  // The game's bet model, set when it wakes; nullptr in a scene without one.
  static BettingSystem* GetInstance();

  // What the hand costs, bonus bet included.
  virtual int GetCurrentBetIncludingBonus(int hand) = 0;
  // The hand plays at the full bet with the bonus bet: its bet including bonus is exactly the maximum plus the bonus.
  virtual bool IsBonusBetActive(int hand);
  virtual int GetHandsToDrawTo() { return GetHandsBet(); }
  // The deal hands, at least 1.
  virtual int GetHandsToDealTo();
  virtual int GetDealHandsBet() { return 1; }
  virtual int GetHandsBet() { return 0; }
  // The bets including bonus of hands 0 to NumberOfHandsAvailable - 1.
  virtual int GetTotalBet();

  int GetNumberOfHandsAvailable() const { return NumberOfHandsAvailable; }

 protected:
  void Awake() override;
  void OnDestroy() override;

  int32_t NumberOfHandsAvailable = 0;  // how many bet slots (hands, or hand groups in line games) the game has
};

}  // namespace Poker
