#pragma once
// HobrennHand: a hand of the rack game. Each hand drawn reports its category to the rack, mapped onto the rack's
// categories by the paytable's game type (the kinds of four of a kind, four deuces with an ace, five of a kind);
// a click on a card previews the hold on the rack while the rack bet is on.
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/Hand.h"

namespace Poker {
class Paytable;
}

namespace Poker::Hobrenn {

class HobrennHand : public Hand {
 public:
  GameType Game = GameType::None;

  void ReceiveEvaluation(HandResultType result) override;
  void playDealCardSound(int slot, bool instant, bool draw) override;
  void Click(int slot) override;

  // The rack category of a result for the hand's game type.
  HandResultType RackCategory(HandResultType result) const;
  // The same for a hand of that game type holding `aces` aces, wherever the hand is.
  static HandResultType RackCategory(GameType game, HandResultType result, int aces);
  HandResultType CheckJacks(HandResultType result) const { return CheckJacks(result, CountAces()); }
  static HandResultType CheckJacks(HandResultType result, int aces);
  HandResultType CheckBonusDeluxe(HandResultType result) const { return CheckJacks(result); }
  static HandResultType CheckBonus(HandResultType result);
  static HandResultType CheckDoubleBonus(HandResultType result) { return CheckBonus(result); }
  static HandResultType CheckDoubleDoubleBonus(HandResultType result);
  static HandResultType CheckTripleDoubleBonus(HandResultType result) { return CheckDoubleDoubleBonus(result); }
  static HandResultType CheckDeuces(HandResultType result) { return result; }
  static HandResultType CheckDeucesWildBonus(HandResultType result);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void OnPaytableSet(Paytable* paytable);
};

}  // namespace Poker::Hobrenn
