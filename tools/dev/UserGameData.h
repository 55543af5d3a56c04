#pragma once
// UserGameData: the record of the last poker hand a developer account played, which the testing panel posts to
// the developers' game-data channel as text. The round engine fills it at four moments of every hand (through
// RoundServices, for developer accounts only): before the deal, after the deal, after the draw and after the
// win roll-up. One record, overwritten by each hand, never stored on the device.
//
// GetData while a hand is dealt but not yet drawn shows empty held and drawn lines: the draw has not happened.
#include <string>
#include <vector>

#include "foundation/catalogue/Game.h"
#include "poker/core/cards/Card.h"

namespace Poker {
class Paytable;
}

namespace Common {

class UserGameData {
 public:
  static void Clear();
  static void OnDeal(int startCredits);
  static void OnDealt(const std::vector<Poker::Card>& cards, int totalBet, Common::Core::Game game,
                      const Poker::Paytable* paytable, bool isTrackingMode);
  static void OnDrawn(const std::vector<Poker::Card>& cards, const std::vector<bool>& held);
  static void OnRollupComplete(int win, int endCredits);
  // A hand has been dealt since the last OnDeal.
  static bool DataValid();
  // Thirteen lines; each but the last ends with a blank and a line break.
  static std::string GetData();
};

}  // namespace Common
