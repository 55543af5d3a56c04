#pragma once
// VornicReturns: what the next-hand multiplier game returns at the full bet (5 + 5 coins a hand), computed exactly
// from its rules for a player who holds for the multipliers as well as the pays.
//
// A hand's multiplier in a game is the one its own result earned in the game before, never one of the cards it
// plays, and every hand draws from a pack of its own: each hand is a place that earns a multiplier for the next game
// (by game type, hand count and category, VornicEventListener::TableMultiplier), whose holds and exact return
// EarnedMultiplierHolds finds. The hands share one hold, which the same holds serve: each hand's long run is alike.
// Holding by the pays alone earns less: a flush earns x10 or x11 on most tables where a pair of jacks earns x2,
// so three to a flush with a jack are held where the paytable holds the jack alone. The stated figures
// (ExactFigures, VornicScenes.h) are these.
//
// The later multiplier games change what a result earns (VornicWheelReturns, VornicBonusStreakReturns): each replaces
// Holds and keeps the rest.
#include <optional>

#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/trainer/returns/ClassifiedFamilies.h"
#include "poker/trainer/returns/EarnedMultiplierHolds.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace Poker::Vornic {

class VornicReturns {
 public:
  virtual ~VornicReturns() = default;

  // A paytable's holds for the multipliers at a hand count (its pays in credits at five coins); nothing for a
  // family the engine can't price or the game has no multipliers for. The object keeps what the next paytable
  // shares (the classified hands, the dealt classes).
  virtual std::optional<Common::Stoplight::EarnedMultiplierHolds> Holds(GameType type, GameFamily family, int hands);
  // Their return in percent of the ten coins a hand stakes (it is paid at five).
  static double Percent(const Common::Stoplight::EarnedMultiplierHolds& holds);

 protected:
  Common::Stoplight::ClassifiedFamilies families_;
  Common::Stoplight::OptimalReturn returns_;
};

}  // namespace Poker::Vornic
